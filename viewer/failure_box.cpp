// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "failure_box.h"

#include <QMessageBox>

void ShowFailureBox(QWidget* window, const LoadFailure& failure) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Permora"),
                    QString::fromStdString(failure.description), QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText); // the description may quote report text
    box.exec();
}
