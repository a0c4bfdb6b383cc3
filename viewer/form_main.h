// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "grid_paint.h"
#include "load_failure.h"
#include "navigation.h"

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;

// The program's only window: the name of the user on show above a fixed grid of labels, a title
// row over twelve columns of 29 rows each. Row 0 of every column stays empty under the titles;
// rows 1 to 28 show a user's entries 1 to 28.
class FormMain : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRows = 29;
    using Column = std::array<QLabel*, kRows>;

    // How a failure reaches the user. The program shows a message box; tests catch the text.
    using FailureReport = std::function<void(QWidget* window, const LoadFailure& failure)>;

    // Builds the window and runs the load handling before the caller first shows it.
    explicit FormMain(FailureReport reportFailure);

    void ReportFailure(const LoadFailure& failure) { m_reportFailure(this, failure); }

    // The labels, by the names the rest of the program and the tests know them by.
    QLabel* LabelUser = nullptr;
    std::array<QLabel*, 13> LabelTitle{}; // 0 to 11 over the columns, 12 reads "User:"
    Column LabelLevel{}, LabelPath{}, LabelRoot{}, LabelHome{}, LabelCreate{}, LabelRemove{},
        LabelRead{}, LabelWrite{}, LabelDelete{}, LabelList{}, LabelExecute{}, LabelRecurse{};

    // The number of the user on show; 1 at start and never reset by loading.
    std::int16_t CurrentUser = 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FailureReport m_reportFailure;
    GridPaint m_paint;     // the labels' grounds and borders
    TypeAhead m_typeAhead; // what has been typed towards a user's name
    QElapsedTimer m_clock; // when it was typed
};
