// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The memory Ctrl+C takes at its peak, and keeps, to copy the user on show in the window: a
// user with a 256 MiB name, too big to copy, and one whose name is the largest whole MiB that
// is copied. Prints both beside what the clipboard holds. The peak is Linux's high-water mark
// of the process's resident size, reset right before the key, so that the load does not hide
// it.

#include "form_main.h"
#include "user_copy.h"
#include "user_list.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr double kMiB = 1 << 20;

// A figure of /proc/self/status, in bytes: "VmRSS" now, "VmHWM" the peak.
double StatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) * 1024; // in kB
    return 0;
}

// Makes the peak the process's resident size now (see proc(5), clear_refs).
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    return !clear.fail();
}

// Opens the window on a report of the header and then `mib` MiB of zero bytes, one user with
// that long a name, presses Ctrl+C on it and prints what the copy took.
bool MeasureCopy(std::size_t mib) {
    QTemporaryDir prefix;
    const QString folder = prefix.path() + "/dosdevices/c:/Online/War-ftpd";
    QDir().mkpath(folder);
    {
        std::ofstream out((folder + "/UserPathsReport.txt").toStdString(), std::ios::binary);
        out << "USERS AND THEIR ASSIGNED PATHS\r\n";
        const std::string block(1 << 20, '\0');
        for (std::size_t i = 0; i < mib; ++i)
            out << block;
        out << "\r\n";
    }
    qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
    std::string said;
    auto window = std::make_unique<FormMain>(
        [&](QWidget*, const LoadFailure& failure) { said = failure.description; });
    if (UserCount() != 1 || Users[1].Name.size() != mib << 20) {
        std::printf("the load failed: %s\n", said.empty() ? "not one user" : said.c_str());
        return false;
    }
    said.clear();
    window->show();
    QCoreApplication::processEvents();

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    const double before = StatusBytes("VmRSS");
    if (!ResetPeak()) {
        std::printf("the peak cannot be reset: /proc/self/clear_refs is not writable\n");
        return false;
    }
    QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(window->Grid().LabelUser, &key);
    const double peak = StatusBytes("VmHWM");
    const double kept = StatusBytes("VmRSS") - before;

    const QMimeData* data = clipboard->mimeData();
    const double held =
        data == nullptr
            ? 0
            : static_cast<double>(data->text().size() + data->html().size()) * sizeof(QChar);
    std::printf("Ctrl+C on a user with a %zu MiB name: ", mib);
    if (held > 0)
        std::printf("copied %.0f MiB (text and HTML); peak resident %.0f MiB (before the key "
                    "%.0f MiB), %.0f MiB more: %.2fx what is copied; kept %.0f MiB more: %.2fx\n",
                    held / kMiB, peak / kMiB, before / kMiB, (peak - before) / kMiB,
                    (peak - before) / held, kept / kMiB, kept / held);
    else
        std::printf("nothing copied, %s; peak resident %.0f MiB (before the key %.0f MiB), "
                    "%.0f MiB more; kept %.0f MiB more\n",
                    said.empty() ? "and nothing said" : "and a box says so", peak / kMiB,
                    before / kMiB, (peak - before) / kMiB, kept / kMiB);
    clipboard->clear();
    window.reset();
    ResetUsers();
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A name takes four bytes of the copy a byte: two characters, in the text and in the
    // HTML, of two bytes each.
    const std::size_t largest = kMostCopiedBytes / (4 << 20) - 1;
    return MeasureCopy(256) && MeasureCopy(largest) ? 0 : 1;
}
