// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "about_box.h"

#include "box_text.h"
#include "key_table.h"
#include "licence_texts.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>

namespace {

// A text of the key table as the box shows it: what is typed in double quotes, as in the find
// box's own prompt, where the table has Markdown's code spans.
QString KeyText(std::string_view markdown) {
    QString text = QString::fromUtf8(markdown.data(), static_cast<qsizetype>(markdown.size()));
    text.replace(QLatin1Char('`'), QLatin1Char('"'));
    return text.toHtmlEscaped();
}

// The keys as a table of two columns, the keys on the left.
QString KeysHtml() {
    QString rows;
    for (const KeyRow& row : KeyTable())
        rows += QStringLiteral("<tr><td style='padding-right:12px;'>%1</td><td>%2</td></tr>")
                    .arg(KeyText(row.keys), KeyText(row.shows));
    // The keys take a little over a third, so that the longest rows take few lines.
    return QStringLiteral("<table cellspacing='0' cellpadding='1' style='margin-top:10px;'><tr>"
                          "<th align='left' width='38%'>Key</th><th align='left'>Shows</th>"
                          "</tr>%1</table>")
        .arg(rows);
}

// A path as BoxText sets it, on a line of its own.
QString Quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

// The licences, and where their texts are when this copy of the program has them: a leading
// paragraph break, as the text follows the table.
QString LicencesText(const LicenceTexts& texts) {
    QString text = QStringLiteral("\n\nPermora is free software under the MIT licence");
    text += texts.permora.isEmpty()
                ? QStringLiteral(".")
                : QStringLiteral(", whose text is in\n%1.").arg(Quoted(texts.permora));
    // The Qt named is the one the program runs on: on Windows its libraries lie beside the
    // program and may be replaced, as the LGPL allows.
    text += QStringLiteral("\n\nIt uses Qt %1, under the GNU Lesser General Public License, "
                           "version 3 (LGPL-3.0)")
                .arg(QString::fromLatin1(qVersion()));
    if (!texts.qt.isEmpty() && !texts.lgpl.isEmpty())
        text += QStringLiteral(", as Debian's record of Qt tells in\n%1\nwith the licence's text "
                               "in\n%2.")
                    .arg(Quoted(texts.qt), Quoted(texts.lgpl));
    else if (!texts.qt.isEmpty() || !texts.lgpl.isEmpty())
        text += QStringLiteral(", whose text is in\n%1.")
                    .arg(Quoted(texts.qt.isEmpty() ? texts.lgpl : texts.qt));
    else
        text += QLatin1Char('.');
    return text;
}

} // namespace

QString AboutText(const LicenceTexts& texts) {
    return BoxText(QStringLiteral("Permora %1\n\n%2.")
                       .arg(QStringLiteral(PERMORA_VERSION), QStringLiteral(PERMORA_DESCRIPTION))) +
           KeysHtml() + BoxText(LicencesText(texts));
}

void ShowAboutBox(QWidget* window) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About Permora"), QString(),
                    QMessageBox::Ok, window);
    // A message box keeps its text to about 500 pixels, in which the key table's rows would wrap
    // into a box taller than a small screen: the text takes 50 ems of its font, which with the
    // icon is about the window's width. Set before the text: a change of style resets what of
    // the text may be selected.
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: 50em; }"));
    SetBoxHtml(box, AboutText(ThisProgramsLicenceTexts()));
    box.setIconPixmap(QApplication::windowIcon().pixmap(48));
    box.exec();
}
