// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The cost of one click: showing a user of 28 entries after another of 28, and the repaint it
// causes, beside the floor of a plain window holding as many plain labels at the same places
// whose row texts are set and repainted the same way.

#include "form_main.h"
#include "grid_columns.h"
#include "plain_label_grid.h"
#include "ratio_reporter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

QByteArray TwoFullUsers() {
    QByteArray report = "USERS AND THEIR ASSIGNED PATHS\r\n";
    for (const char* user : {"alice", "bob"}) {
        report += QByteArray(user) + "\r\n";
        for (int k = 1; k <= 28; ++k)
            report += QByteArray(k % 2 ? "RH" : "  ") + "[" + QByteArray::number(k % 10) +
                      "] C:\\ftp\\users\\" + user + "\\folder" + QByteArray::number(k) + ": " +
                      (k % 3 ? "Read List + Applies for subdirs"
                             : "Create Delete Execute List Read Remove Write") +
                      "\r\n";
    }
    return report;
}

void BM_Click(benchmark::State& state) {
    QTemporaryDir prefix;
    const QString folder = prefix.path() + "/dosdevices/c:/Online/War-ftpd";
    QDir().mkpath(folder);
    QFile file(folder + "/UserPathsReport.txt");
    file.open(QIODevice::WriteOnly);
    file.write(TwoFullUsers());
    file.close();
    qputenv("WINEPREFIX", prefix.path().toLocal8Bit());

    FormMain window(
        [&](QWidget*, const LoadFailure& f) { state.SkipWithError(f.description.c_str()); });
    window.show();
    // A click as the window receives it: the release of the left button over the name.
    QLabel* name = window.Grid().LabelUser;
    const QPointF middle = QRectF(name->rect()).center();
    for (auto _ : state) {
        QMouseEvent release(QEvent::MouseButtonRelease, middle, name->mapToGlobal(middle),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(name, &release);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_Click)->Unit(benchmark::kMillisecond);

// The floor; with `framed`, its labels also get the grid's grey ground and border, to show how
// much of a click is the look itself.
void PlainLabels(benchmark::State& state, bool framed) {
    QWidget window;
    const std::vector<QLabel*> rows = PlacePlainLabelGrid(window, framed);
    const QString texts[2][2] = {{"C:\\ftp\\users\\alice\\folder1", QString(QChar(0x00A4))},
                                 {"C:\\ftp\\users\\bob\\folder1", QString()}};
    window.show();
    int turn = 0;
    for (auto _ : state) {
        turn ^= 1;
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i]->setText(i < 28 ? texts[turn][0] : texts[(turn + i) % 2][1]);
        benchmark::DoNotOptimize(window.grab());
    }
}
void BM_PlainLabels(benchmark::State& state) {
    PlainLabels(state, false);
}
void BM_FramedLabels(benchmark::State& state) {
    PlainLabels(state, true);
}
BENCHMARK(BM_PlainLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramedLabels)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RunWithRatios(argc, argv, [](const RatioReporter::Times& times) {
        auto time = [&](const char* name) { return times.contains(name) ? times.at(name) : 0.0; };
        const double floor = time("BM_PlainLabels");
        if (floor > 0 && time("BM_Click") > 0)
            std::printf("\nOne click takes %.2fx the floor of 336 plain label texts set and "
                        "repainted (goal: within 1.1x); framed labels alone take %.2fx.\n",
                        time("BM_Click") / floor, time("BM_FramedLabels") / floor);
    });
}
