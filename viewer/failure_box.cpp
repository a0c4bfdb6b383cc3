// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "failure_box.h"

#include "box_text.h"

#include <QMessageBox>

namespace {

void ShowBox(QWidget* window, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Permora"), QString(), QMessageBox::Ok,
                    window);
    SetBoxText(box, text); // it may quote report text
    box.exec();
}

} // namespace

void ShowFailureBox(QWidget* window, const LoadFailure& failure) {
    ShowBox(window, QString::fromStdString(failure.description));
}

void ShowNoMatchBox(QWidget* window, const NoMatch& none) {
    ShowBox(window, none.message);
}
