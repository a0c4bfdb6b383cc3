// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The start-up no Qt Widgets program can beat: one empty window of Permora's size, caption and
// frame.
#include "window_frame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(WindowCaption());
    window.setWindowFlags(kWindowFrame);
    window.setFixedSize(804, 508); // the grid's 12060 by 7620 twips
    window.show();
    return QApplication::exec();
}
