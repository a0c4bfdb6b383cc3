#include "user_view.h"

#include "form_main.h"
#include "grid_columns.h"
#include "load_report.h"
#include "user_list.h"
#include "windows1252.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

// The mark for a right that is granted.
const QString kMark = QString(QChar(0x00A4));

// Report text as shown in a cell. No cell shows more than a few dozen characters, but laying
// out a text costs time for all of it, and a report line may be megabytes long: beyond this
// length the text is cut, and its tooltip ends in an ellipsis.
constexpr std::size_t kLongestShown = 1000;

QString CellText(std::string_view bytes) {
    if (bytes.size() <= kLongestShown)
        return FromWindows1252(bytes);
    return FromWindows1252(bytes.substr(0, kLongestShown)) + QChar(0x2026);
}

} // namespace

void SetCellText(QLabel* cell, const QString& text) {
    cell->setText(text);
    // Measuring shapes the text, which costs more than setting it; a text short enough to fit
    // even in the font's widest characters needs no measuring.
    const QFontMetrics metrics = cell->fontMetrics();
    const int room = cell->contentsRect().width();
    const bool clipped =
        text.size() * metrics.maxWidth() > room && metrics.horizontalAdvance(text) > room;
    // A text too wide for its cell keeps its beginning in sight, and shows whole as a tooltip.
    // Tooltips guess at markup, so the text goes in escaped.
    cell->setAlignment(clipped ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (clipped)
        cell->setToolTip(
            QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped()));
    else if (!cell->toolTip().isEmpty())
        cell->setToolTip(QString());
}

std::expected<void, LoadFailure> ShowUser(FormMain& form) {
    auto found = FindUser(form.CurrentUser);
    if (!found)
        return std::unexpected(std::move(found.error()));
    const UserRecord& user = **found;
    SetCellText(form.LabelUser, CellText(user.Name));

    // Each row is written once: an entry's texts and marks, or empty past the last entry.
    const int entries = EntryCount(user);
    for (int k = 1; k < FormMain::kRows; ++k) {
        const auto row = static_cast<std::size_t>(k);
        const PathEntry* entry = k <= entries ? &user.Entries[row] : nullptr;
        SetCellText(form.LabelLevel[row], entry ? CellText(entry->Level) : QString());
        SetCellText(form.LabelPath[row], entry ? CellText(user.Paths[row]) : QString());
        for (const GridColumn& column : kGridColumns)
            if (column.flag != nullptr)
                (form.*column.labels)[row]->setText(entry && entry->*column.flag ? kMark
                                                                                 : QString());
    }
    if (entries >= FormMain::kRows)
        return std::unexpected(
            LoadFailure{LoadFailure::Kind::NoSuchRow,
                        // One pass over all three: a name holding "%2" stays as it is.
                        QStringLiteral("User %1 has %2 paths, but the window has rows for the "
                                       "first %3 only.")
                            .arg(CellText(user.Name), QString::number(entries),
                                 QString::number(FormMain::kRows - 1))
                            .toStdString()});
    return {};
}

void HandleLoad(FormMain& form) {
    auto loaded = LoadReport();
    if (!loaded) {
        form.ReportFailure(loaded.error());
        return;
    }
    if (auto shown = ShowUser(form); !shown)
        form.ReportFailure(shown.error());
}

void HandleClick(FormMain& form) {
    // Without a user there is nothing to step to; the load has already said why.
    if (UserCount() == 0)
        return;
    form.CurrentUser = form.CurrentUser >= UserCount() ? 1 : form.CurrentUser + 1;
    if (auto shown = ShowUser(form); !shown)
        form.ReportFailure(shown.error());
}
