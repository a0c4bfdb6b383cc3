// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// What watching the report costs while it stands still: the processor time and the wake-ups of
// an event loop that runs for a few seconds with no watch, and then with the window's watch on
// a still report and its folder. The watch asks the system to be told of changes and never
// looks by itself, so both should be alike, near nothing.

#include "report_watch.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <sys/resource.h>

namespace {

struct Used {
    double cpuMs;
    long wakeUps; // voluntary context switches: each time the loop slept and was woken
};

Used UsedSoFar() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_nvcsw};
}

Used IdleFor(int ms) {
    const Used before = UsedSoFar();
    QTimer::singleShot(ms, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    const Used after = UsedSoFar();
    return {after.cpuMs - before.cpuMs, after.wakeUps - before.wakeUps};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QTemporaryDir folder;
    const QString report = folder.path() + "/UserPathsReport.txt";
    std::ofstream(report.toStdString()) << "USERS AND THEIR ASSIGNED PATHS\r\nalice\r\n";
    constexpr int kMs = 3000;
    (void)IdleFor(200); // the loop's own start
    const Used alone = IdleFor(kMs);
    ReportWatch watch(report, &app);
    const Used watched = IdleFor(kMs);
    std::printf("Idle for %d ms: no watch %.1f ms of processor time and %ld wake-ups; watching a "
                "still report (%lld paths) %.1f ms and %ld wake-ups\n",
                kMs, alone.cpuMs, alone.wakeUps, static_cast<long long>(watch.Watched().size()),
                watched.cpuMs, watched.wakeUps);
}
