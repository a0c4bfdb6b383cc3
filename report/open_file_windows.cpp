// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Windows opens the file itself rather than through _wfopen: the C runtime folds a sharing or
// lock violation, a file that another program holds, into EACCES, and the user would be told
// that access is denied where waiting a moment and trying again is all it takes.
#include "open_file.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

std::expected<std::FILE*, std::error_code> OpenFileForReading(const std::filesystem::path& path) {
    // Others may go on reading, writing, renaming or deleting it meanwhile, as with _wfopen and
    // more: the report's writer is never kept from its work by the reader.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        switch (error) {
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return std::unexpected(std::make_error_code(std::errc::device_or_resource_busy));
        case ERROR_ACCESS_DENIED:
            return std::unexpected(std::make_error_code(std::errc::permission_denied));
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return std::unexpected(std::make_error_code(std::errc::no_such_file_or_directory));
        default:
            return std::unexpected(
                std::error_code(static_cast<int>(error), std::system_category()));
        }
    }
    const int descriptor =
        _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor == -1) {
        const int error = errno;
        CloseHandle(handle);
        return std::unexpected(std::error_code(error, std::generic_category()));
    }
    std::FILE* const file = _fdopen(descriptor, "rb");
    if (file == nullptr) {
        const int error = errno;
        _close(descriptor); // and the handle with it
        return std::unexpected(std::error_code(error, std::generic_category()));
    }
    return file;
}
