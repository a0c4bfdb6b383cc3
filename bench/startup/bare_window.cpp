// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The start-up no Qt Widgets program can beat: one empty window of Permora's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(804, 508);
    window.show();
    return QApplication::exec();
}
