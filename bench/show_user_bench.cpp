// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The cost of one click: showing a user of 28 entries after another of 28, and the repaint it
// causes, beside the floor of a plain window holding as many plain labels at the same places
// whose row texts are set and repainted the same way.

#include "callgrind_count.h"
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
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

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

// The window showing the report of TwoFullUsers, and one click on its name as the window
// receives it: the release of the left button over the name, and the repaint.
struct ClickScene {
    QTemporaryDir prefix;
    std::unique_ptr<FormMain> window;
    QLabel* name = nullptr;

    explicit ClickScene(std::function<void(const LoadFailure&)> failed) {
        const QString folder = prefix.path() + "/dosdevices/c:/Online/War-ftpd";
        QDir().mkpath(folder);
        QFile file(folder + "/UserPathsReport.txt");
        file.open(QIODevice::WriteOnly);
        file.write(TwoFullUsers());
        file.close();
        qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
        window =
            std::make_unique<FormMain>([failed](QWidget*, const LoadFailure& f) { failed(f); });
        window->show();
        name = window->Grid().LabelUser;
    }
    void Click() const {
        const QPointF middle = QRectF(name->rect()).center();
        QMouseEvent release(QEvent::MouseButtonRelease, middle, name->mapToGlobal(middle),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(name, &release);
        benchmark::DoNotOptimize(window->grab());
    }
};

// The floor: a plain window whose 336 row labels get the texts of the other user and are
// repainted. With `framed`, its labels also get the grid's grey ground and border, to show how
// much of a click is the look itself.
struct PlainScene {
    QWidget window;
    std::vector<QLabel*> rows;
    int turn = 0;

    explicit PlainScene(bool framed) : rows(PlacePlainLabelGrid(window, framed)) { window.show(); }
    void Step() {
        static const QString texts[2][2] = {
            {"C:\\ftp\\users\\alice\\folder1", QString(QChar(0x00A4))},
            {"C:\\ftp\\users\\bob\\folder1", QString()}};
        turn ^= 1;
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i]->setText(i < 28 ? texts[turn][0] : texts[(turn + i) % 2][1]);
        benchmark::DoNotOptimize(window.grab());
    }
};

void BM_Click(benchmark::State& state) {
    const ClickScene scene(
        [&](const LoadFailure& f) { state.SkipWithError(f.description.c_str()); });
    for (auto _ : state)
        scene.Click();
}
BENCHMARK(BM_Click)->Unit(benchmark::kMillisecond);

void BM_PlainLabels(benchmark::State& state) {
    PlainScene scene(false);
    for (auto _ : state)
        scene.Step();
}
void BM_FramedLabels(benchmark::State& state) {
    PlainScene scene(true);
    for (auto _ : state)
        scene.Step();
}
BENCHMARK(BM_PlainLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramedLabels)->Unit(benchmark::kMillisecond);

ClickScene* countedClick = nullptr;
PlainScene* countedPlain = nullptr;

} // namespace

// What callgrind counts (see callgrind_count.h): two clicks, from one user to the other and
// back, and two turns of the floor.
extern "C" {
[[gnu::noinline]] void CountedClicks() {
    countedClick->Click();
    countedClick->Click();
}
[[gnu::noinline]] void CountedPlainLabels() {
    countedPlain->Step();
    countedPlain->Step();
}
}

namespace {

// Does the work of the function `name` counts, once uncounted and once counted.
int RunCounted(std::string_view name) {
    if (name == "CountedClicks") {
        ClickScene scene([](const LoadFailure&) { std::exit(1); });
        countedClick = &scene;
        scene.Click();
        scene.Click();
        CountedClicks();
    } else if (name == "CountedPlainLabels") {
        PlainScene scene(false);
        countedPlain = &scene;
        scene.Step();
        scene.Step();
        CountedPlainLabels();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string_view counted = CountedName(argc, argv);
    QApplication app(argc, argv);
    if (!counted.empty())
        return RunCounted(counted);
    const char* const self = argv[0];
    RunWithRatios(argc, argv, [self](const RatioReporter::Times& times) {
        auto time = [&](const char* name) { return times.contains(name) ? times.at(name) : 0.0; };
        const double floor = time("BM_PlainLabels");
        if (floor > 0 && time("BM_Click") > 0)
            std::printf("\nOne click takes %.2fx the floor of 336 plain label texts set and "
                        "repainted in wall time (goal: within 1.1x); framed labels alone take "
                        "%.2fx.\n",
                        time("BM_Click") / floor, time("BM_FramedLabels") / floor);
        const double clicks = CountedInstructions(self, "CountedClicks");
        const double plain = CountedInstructions(self, "CountedPlainLabels");
        if (clicks > 0 && plain > 0)
            std::printf("In instructions, a click costs %.0f, its floor %.0f: %.2fx (goal: "
                        "within 1.1x).\n",
                        clicks / 2, plain / 2, clicks / plain);
        else
            std::printf("(no instruction counts: valgrind is not installed)\n");
    });
}
