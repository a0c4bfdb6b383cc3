// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The installer's own action, run before it looks at which files are in use: every Permora
// running from where the installer puts it, or from where an installed Permora that it
// replaces lies, is asked to quit (the message the program answers, quit_request_message.h)
// and waited for. A Permora that does not end in time is named in a message offering Retry
// and Cancel; with no one to answer it (msiexec /qn), the installation ends there, having
// changed nothing. Windows Installer would otherwise replace or remove the files of a running
// program only at the next restart, leaving the old program running, or its files with no
// entry to remove them.
#include "quit_request_message.h"

#include <string>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// These need windows.h before them.
#include <msi.h>
#include <msiquery.h>
#include <tlhelp32.h>

namespace {

// Long enough for a Permora on a busy machine to close its windows and end.
constexpr DWORD kQuitMilliseconds = 15000;

struct Running {
    DWORD id;
    HANDLE process;
};

// What the installer holds as NAME, or nothing.
std::wstring Property(MSIHANDLE install, const wchar_t* name) {
    wchar_t none[1] = L"";
    DWORD size = 0;
    if (MsiGetPropertyW(install, name, none, &size) != ERROR_MORE_DATA)
        return {};
    std::wstring value(size, L'\0');
    ++size; // room for the terminating zero, which the string keeps beyond its end
    if (MsiGetPropertyW(install, name, value.data(), &size) != ERROR_SUCCESS)
        return {};
    value.resize(size);
    return value;
}

// Where an installed product lies, as its entry among the installed programs says.
std::wstring InstallLocation(const std::wstring& product) {
    wchar_t none[1] = L"";
    DWORD size = 0;
    if (MsiGetProductInfoW(product.c_str(), L"InstallLocation", none, &size) != ERROR_MORE_DATA)
        return {};
    std::wstring value(size, L'\0');
    ++size;
    if (MsiGetProductInfoW(product.c_str(), L"InstallLocation", value.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    value.resize(size);
    return value;
}

// The permora.exe paths this installation replaces or removes: in the folder it installs
// into or removes from, and in the folder of each Permora it replaces (REPLACED_PERMORA, the
// product codes that the Upgrade table found, separated by semicolons).
std::vector<std::wstring> ProgramPaths(MSIHANDLE install) {
    std::vector<std::wstring> folders{Property(install, L"INSTALLDIR")};
    const std::wstring replaced = Property(install, L"REPLACED_PERMORA");
    for (std::size_t start = 0; start < replaced.size();) {
        std::size_t end = replaced.find(L';', start);
        if (end == std::wstring::npos)
            end = replaced.size();
        folders.push_back(InstallLocation(replaced.substr(start, end - start)));
        start = end + 1;
    }
    std::vector<std::wstring> paths;
    for (std::wstring& folder : folders) {
        if (folder.empty())
            continue;
        if (folder.back() != L'\\')
            folder += L'\\';
        paths.push_back(folder + L"permora.exe");
    }
    return paths;
}

bool SameText(const wchar_t* a, const wchar_t* b) {
    return CompareStringOrdinal(a, -1, b, -1, TRUE) == CSTR_EQUAL;
}

// The processes whose program is one of PATHS, each opened to be waited for.
std::vector<Running> FindRunning(const std::vector<std::wstring>& paths) {
    std::vector<Running> found;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (!SameText(entry.szExeFile, L"permora.exe"))
            continue;
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE,
                                     entry.th32ProcessID);
        if (process == nullptr)
            continue;
        wchar_t image[MAX_PATH * 4];
        DWORD size = MAX_PATH * 4;
        bool ours = false;
        if (QueryFullProcessImageNameW(process, 0, image, &size))
            for (const std::wstring& path : paths)
                ours = ours || SameText(image, path.c_str());
        if (ours)
            found.push_back({entry.th32ProcessID, process});
        else
            CloseHandle(process);
    }
    CloseHandle(snapshot);
    return found;
}

struct Request {
    const std::vector<Running>* running;
    UINT message;
};

// Posted rather than sent: the message waits in the queue of a Permora that is busy, and no
// window of one that hangs can hold the installer up.
BOOL CALLBACK AskToQuit(HWND window, LPARAM context) {
    const auto* request = reinterpret_cast<const Request*>(context);
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    for (const Running& running : *request->running)
        if (running.id == id)
            PostMessageW(window, request->message, 0, 0);
    return TRUE;
}

// Whether every one ended within the time given to them all.
bool AllEnded(const std::vector<Running>& running) {
    const ULONGLONG deadline = GetTickCount64() + kQuitMilliseconds;
    bool ended = true;
    for (const Running& one : running) {
        const ULONGLONG now = GetTickCount64();
        const DWORD left = now < deadline ? static_cast<DWORD>(deadline - now) : 0;
        ended = WaitForSingleObject(one.process, left) == WAIT_OBJECT_0 && ended;
    }
    return ended;
}

// Writes TEXT into the installation's log, or shows it as a message of KIND with its buttons,
// and gives the answer.
int Tell(MSIHANDLE install, INSTALLMESSAGE kind, const wchar_t* text) {
    const MSIHANDLE record = MsiCreateRecord(0);
    MsiRecordSetStringW(record, 0, text);
    const int answer = MsiProcessMessage(install, kind, record);
    MsiCloseHandle(record);
    return answer;
}

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall ClosePermora(MSIHANDLE install) {
    const UINT message = RegisterWindowMessageW(kQuitRequestMessage);
    const std::vector<std::wstring> paths = ProgramPaths(install);
    for (;;) {
        const std::vector<Running> running = FindRunning(paths);
        if (running.empty())
            return ERROR_SUCCESS;
        Tell(install, INSTALLMESSAGE_INFO, L"ClosePermora: asking Permora to quit");
        const Request request{&running, message};
        EnumWindows(AskToQuit, reinterpret_cast<LPARAM>(&request));
        const bool ended = AllEnded(running);
        for (const Running& one : running)
            CloseHandle(one.process);
        if (ended)
            continue; // and look again, for one started meanwhile
        const int answer =
            Tell(install, INSTALLMESSAGE(INSTALLMESSAGE_ERROR | MB_RETRYCANCEL | MB_ICONWARNING),
                 L"Permora is running and did not quit when asked. Close Permora, then choose "
                 L"Retry; Cancel leaves Permora as it is.");
        if (answer == IDRETRY)
            continue;
        return answer == IDCANCEL ? ERROR_INSTALL_USEREXIT : ERROR_INSTALL_FAILURE;
    }
}
