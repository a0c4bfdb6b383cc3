// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

// A message box answered as a person answers it, and the lines its text is laid out in, for
// the tests of the window.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <vector>

// One line of a message box's text as it is laid out, and whether it may wrap.
struct BoxLine {
    QString text;
    bool wraps;
    bool operator==(const BoxLine&) const = default;
};

inline std::vector<BoxLine> LinesOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    std::vector<BoxLine> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.push_back({block.text(), !block.blockFormat().nonBreakableLines()});
    return lines;
}

// What a message box showed, read off it by a person who waits until it is up, then answers OK.
struct AnsweredBox {
    QString title, text; // the text as it reads, whatever its format
    std::vector<BoxLine> lines;
    bool selectable = false;
    bool linesFit = false;   // every line that may not wrap has the room to stand whole
    bool fitsScreen = false; // the box, laid out, is no wider than the screen it stands on
    QString details;         // what stands behind "Show Details…"
    QMessageBox::StandardButtons buttons;
    QTimer answer;

    AnsweredBox() {
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            answer.stop();
            title = box->windowTitle();
            QTextDocument document;
            if (box->textFormat() == Qt::RichText) {
                document.setHtml(box->text());
                lines = LinesOf(box->text());
            } else {
                document.setPlainText(box->text());
            }
            text = document.toPlainText();
            const Qt::TextInteractionFlags flags = box->textInteractionFlags();
            selectable = flags.testFlag(Qt::TextSelectableByMouse) &&
                         flags.testFlag(Qt::TextSelectableByKeyboard);
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            linesFit = label != nullptr;
            for (const BoxLine& line : lines)
                if (label != nullptr && !line.wraps)
                    linesFit = linesFit && label->fontMetrics().horizontalAdvance(line.text) <=
                                               label->contentsRect().width();
            buttons = box->standardButtons();
            details = box->detailedText();
            box->adjustSize();
            fitsScreen = box->screen() != nullptr &&
                         box->sizeHint().width() <= box->screen()->availableGeometry().width();
            box->button(QMessageBox::Ok)->click();
        });
        answer.start();
    }
};
