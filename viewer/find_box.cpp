// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "find_box.h"

#include <QInputDialog>

std::optional<QString> AskFind(QWidget* window, const QString& last) {
    QInputDialog box(window);
    box.setObjectName(QStringLiteral("FindBox"));
    box.setWindowTitle(QStringLiteral("Find a user"));
    box.setInputMode(QInputDialog::TextInput);
    // The example stands without quotes, as quotes make what they hold path text alone.
    box.setLabelText(QStringLiteral("Text in a path, and the rights it must grant after it,\n"
                                    "as in: pub write. Words in quotes are path text alone."));
    box.setOkButtonText(QStringLiteral("Find"));
    box.setTextValue(last);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
