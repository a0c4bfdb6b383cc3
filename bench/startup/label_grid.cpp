// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The start-up of the toolkit's own labels: Permora's window, with its caption and frame,
// holding 362 plain labels at the grid's places, with the texts of a user set: a path in the
// first two columns, marks in the rest.
#include "plain_label_grid.h"
#include "window_frame.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(WindowCaption());
    window.setWindowFlags(kWindowFrame);
    const std::vector<QLabel*> rows = PlacePlainLabelGrid(window);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->setText(i < 2 * 28 ? QStringLiteral("C:\\ftp\\pub") : QString(QChar(0x00A4)));
    window.show();
    return QApplication::exec();
}
