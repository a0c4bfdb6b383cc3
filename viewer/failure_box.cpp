// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "failure_box.h"

#include "box_text.h"

#include <QMessageBox>

void ShowFailureBox(QWidget* window, const LoadFailure& failure) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Permora"), QString(), QMessageBox::Ok,
                    window);
    SetBoxText(box, QString::fromStdString(failure.description)); // it may quote report text
    box.exec();
}
