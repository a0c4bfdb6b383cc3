// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "open_report_file.h"

#include "open_file.h"
#include "quoted_path.h"

#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Gives the bare std::unexpected, which converts to the expected type of whichever function
// returns it.
std::unexpected<LoadFailure> CannotOpen(std::string description) {
    return std::unexpected(LoadFailure{LoadFailure::Kind::OpenFailed, std::move(description)});
}

// Tells a missing folder from a missing file, so that the user knows which part of the path to
// mend.
std::unexpected<LoadFailure> NotFound(const fs::path& path) {
    std::error_code ec;
    const fs::path folder = path.parent_path();
    // A bare name such as "report.txt" has an empty parent and goes straight to the second
    // message. With `ec` passed, a failing look does not throw but counts as no folder.
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return CannotOpen("The report file cannot be found: there is no folder " +
                          QuotedPath(folder) + " to hold " + QuotedPath(path) + ".");
    return CannotOpen("The report file cannot be found: there is no file " + QuotedPath(path) +
                      ".");
}

std::unexpected<LoadFailure> AccessDenied(const fs::path& path) {
    return CannotOpen("The report file cannot be opened: access to " + QuotedPath(path) +
                      " is denied.");
}

} // namespace

LoadFailure ReportInUse(const fs::path& path) {
    return {LoadFailure::Kind::OpenFailed,
            "The report file cannot be read now: another program is using " + QuotedPath(path) +
                " (War-ftpd while it writes the report, perhaps). F5 tries again."};
}

std::expected<std::FILE*, LoadFailure> OpenReportFile(const fs::path& path) {
    // Only a regular file is a report: a folder, a pipe or a device such as /dev/zero would give
    // nothing or never end.
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file passes. It reports failure
    // through `ec` instead of throwing, and the type is judged first, as a missing file may set
    // `ec` too.
    switch (fs::status(path, ec).type()) {
    case fs::file_type::not_found:
        return NotFound(path);
    case fs::file_type::directory:
        return CannotOpen("The report file cannot be opened: " + QuotedPath(path) +
                          " is a folder, not a file.");
    case fs::file_type::regular:
        break;
    default:
        // A failed look lands here with its cause in `ec`. Denied access is picked out before the
        // general message; without an error, the path is something like a pipe or device.
        if (ec == std::errc::permission_denied)
            return AccessDenied(path);
        if (ec)
            return CannotOpen("The report file cannot be opened: " + ec.message() + " (" +
                              QuotedPath(path) + ").");
        return CannotOpen("The report file cannot be opened: " + QuotedPath(path) +
                          " is not a file.");
    }

    const auto file = OpenFileForReading(path);
    if (file)
        return *file;
    // The look above does not settle the opening: the file can be locked, removed or closed to
    // this user in between, so the causes are told apart again.
    const std::error_code error = file.error();
    if (error == std::errc::device_or_resource_busy)
        return std::unexpected(ReportInUse(path));
    // Systems report a refusal under either code, EACCES or EPERM, and both mean the same to the
    // user.
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return AccessDenied(path);
    if (error == std::errc::no_such_file_or_directory)
        return NotFound(path); // gone since it was looked at
    return CannotOpen("The report file cannot be opened: " + error.message() + " (" +
                      QuotedPath(path) + ").");
}
