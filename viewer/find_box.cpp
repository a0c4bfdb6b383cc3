// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "find_box.h"

#include <QInputDialog>

std::optional<QString> AskFind(QWidget* window, const QString& last) {
    QInputDialog box(window);
    box.setObjectName(QStringLiteral("FindBox"));
    box.setWindowTitle(QStringLiteral("Find a user"));
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(QStringLiteral("Text in a path, and the rights it must grant after it,\n"
                                    "as in \"pub write\":"));
    box.setOkButtonText(QStringLiteral("Find"));
    box.setTextValue(last);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
