// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "clipboard_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMimeData>
#include <QTableView>
#include <algorithm>

// Holds the steps that copies to the clipboard share: choosing the table rows, handing the
// finished text and HTML to the clipboard, and wording the refusal of a copy that is too big.
LoadFailure TooBigToCopy(const QString& tooBig, const QString& it, qsizetype bytes) {
    constexpr qsizetype kMiB = qsizetype{1} << 20;
    const QLocale locale;
    // The size is rounded up, so that one just past the bound never reads as equal to it: 64 MiB
    // and 2 bytes is told as 65 MiB.
    return {LoadFailure::Kind::IndexOutOfRange,
            QStringLiteral("%1: as text and as HTML %2 would take %3 MiB, and Ctrl+C copies at "
                           "most %4 MiB. Nothing was copied; the clipboard holds what it held "
                           "before.")
                .arg(tooBig, it, locale.toString((bytes + kMiB - 1) / kMiB),
                     locale.toString(kMostCopiedBytes / kMiB))
                .toStdString()};
}

void PutOnClipboard(const ClipboardCopy& copy) {
    auto* mime = new QMimeData;
    mime->setText(copy.text);
    mime->setHtml(copy.html);
    QGuiApplication::clipboard()->setMimeData(mime); // which owns it from here
}

QList<int> RowsToCopy(const QTableView& table) {
    QList<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty())
        for (int row = 0; row < table.model()->rowCount(); ++row)
            rows.append(row);
    // The selection model promises no order for its rows, so they are sorted into the table's.
    std::ranges::sort(rows);
    return rows;
}
