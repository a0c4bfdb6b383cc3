// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "box_text.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A path as failure descriptions quote it: "C:\…", "C:/…" or "/…", with the stop or comma
// right after it, which stays on its line.
const QRegularExpression kQuotedPath(QStringLiteral(R"("(?:[A-Za-z]:[\\/]|/)[^"\n]*"[.,;:]?)"));

// One block of text: a paragraph's lines, or a path on its own line that never wraps, as a
// line break in a path splits what the user wants to copy (text layout breaks at hyphens).
QString Block(const QString& text, bool path, bool startsParagraph) {
    QString style;
    if (path)
        style += QStringLiteral("white-space:pre;");
    if (startsParagraph)
        style += QStringLiteral("margin-top:10px;");
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<div style='%1'>%2</div>").arg(style, escaped);
}

} // namespace

QString BoxText(const QString& plain) {
    QString html;
    const QStringList paragraphs = plain.split(QStringLiteral("\n\n"));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const QString& paragraph = paragraphs[p];
        bool first = p > 0;
        auto add = [&](const QString& text, bool path) {
            const QString trimmed = path ? text : text.trimmed();
            if (trimmed.isEmpty())
                return;
            html += Block(trimmed, path, first);
            first = false;
        };
        qsizetype from = 0;
        for (const QRegularExpressionMatch& path : kQuotedPath.globalMatch(paragraph)) {
            add(paragraph.mid(from, path.capturedStart() - from), false);
            add(path.captured(), true);
            from = path.capturedEnd();
        }
        add(paragraph.mid(from), false);
    }
    return html;
}

void SetBoxText(QMessageBox& box, const QString& plain) {
    SetBoxHtml(box, BoxText(plain));
}

void SetBoxHtml(QMessageBox& box, const QString& html) {
    box.setTextFormat(Qt::RichText);
    box.setText(html);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}
