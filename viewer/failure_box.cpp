// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "failure_box.h"

#include "box_text.h"

#include <QMessageBox>
#include <QTextEdit>

namespace {

// `details`, when there are any, stand behind the box's "Show Details…" button, in a field
// that wraps anything and scrolls, to be read and copied whole.
void ShowBox(QWidget* window, const QString& text, const QString& details = QString()) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Permora"), QString(), QMessageBox::Ok,
                    window);
    SetBoxText(box, text); // it may quote report text
    if (!details.isEmpty()) {
        box.setDetailedText(details);
        if (auto* field = box.findChild<QTextEdit*>())
            field->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    }
    box.exec();
}

} // namespace

void ShowFailureBox(QWidget* window, const LoadFailure& failure) {
    ShowBox(window, QString::fromStdString(failure.description));
}

void ShowNoMatchBox(QWidget* window, const NoMatch& none) {
    // A long search is cut in the message, and stands whole among the details.
    ShowBox(window, none.message, none.wholeSearch);
}
