// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "change_list.h"

#include "code_page_text.h"
#include "copy_writers.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// The order is that of the column cases in data(), and headerData() and CopyChangeRows() index
// this by column up to kColumns, so a new column has to change all three together.
const char* const kTitles[] = {"User", "Path", "Was", "Is"};
constexpr int kColumns = 4;

// Tabs and line ends inside a text would break a copy's rows and columns apart.
QString OnOneCell(QString text) {
    // The text is a copy of the caller's, changed in place one character for one, so its length
    // stays: "a", tab, "b" becomes "a b".
    for (QChar& c : text)
        c = QChar(copy_out::OnOneCell(c.unicode()));
    return text;
}

} // namespace

void ChangeListModel::SetRows(std::vector<ChangeRow> rows) {
    // The rows change only between these two calls, which make the sorting proxy and the table
    // drop their indexes and selection; without them both would go on using rows that are gone.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ChangeListModel::rowCount(const QModelIndex& parent) const {
    // Rows hang from the invisible root alone: a cell as parent has no children, as a flat table
    // must answer.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ChangeListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ChangeListModel::data(const QModelIndex& index, int role) const {
    // The tooltip gives the cell's own text, so that a value cut off by a narrow column can be
    // read whole. Other roles get an empty value, which leaves the view to its defaults.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // The row is not checked against m_rows, so an index must come from the rows the model holds
    // now.
    const ChangeRow& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case 0:
        return FromWindows1252(row.user);
    case 1:
        return FromWindows1252(row.path);
    case 2:
        return QString::fromLatin1(row.was);
    case 3:
        return QString::fromLatin1(row.is);
    default:
        return {};
    }
}

QVariant ChangeListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers, other roles and sections without a title go to the base class, which also keeps
    // kTitles from being read past its end.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(kTitles[section]);
}

// Both forms are built in one pass over the same cells, so they cannot differ in rows or order.
// The numbers in `rows` are places in `model` itself, and with no rows the copy is the titles
// alone.
ClipboardCopy CopyChangeRows(const QAbstractItemModel& model, const QList<int>& rows) {
    ClipboardCopy copy;
    copy.html = QStringLiteral("<table><tr>");
    for (int c = 0; c < kColumns; ++c) {
        const QString title = QString::fromLatin1(kTitles[c]);
        copy.text += (c > 0 ? QStringLiteral("\t") : QString()) + title;
        copy.html += QStringLiteral("<th>%1</th>").arg(title);
    }
    copy.text += QStringLiteral("\n");
    copy.html += QStringLiteral("</tr>");
    for (const int row : rows) {
        copy.html += QStringLiteral("<tr>");
        for (int c = 0; c < kColumns; ++c) {
            // The cell is flattened before either form takes it, and escaped for HTML alone:
            // "R&D", tab, "x" goes out as "R&D x" in the text and as "R&amp;D x" in the HTML.
            const QString cell = OnOneCell(model.index(row, c).data().toString());
            copy.text += (c > 0 ? QStringLiteral("\t") : QString()) + cell;
            copy.html += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
        }
        copy.text += QStringLiteral("\n");
        copy.html += QStringLiteral("</tr>");
    }
    copy.html += QStringLiteral("</table>");
    return copy;
}

ChangeListWindow::ChangeListWindow(QWidget* parent)
    : QDialog(parent), m_model(new ChangeListModel(this)),
      m_sorted(new QSortFilterProxyModel(this)), m_table(new QTableView(this)),
      m_summary(new QLabel(this)) {
    setObjectName(QStringLiteral("ChangeList"));
    setWindowTitle(QStringLiteral("What changed - Permora"));
    m_summary->setObjectName(QStringLiteral("ChangeSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_table->setObjectName(QStringLiteral("ChangeTable"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // Has to follow setSortingEnabled, which sorts at once by the header's current column; column
    // -1 puts the proxy back in the model's own order.
    m_table->sortByColumn(-1, Qt::AscendingOrder); // as CompareReports gives them, until asked
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(QStringLiteral("Changes"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    // From here the window sees the table's events before the table does, which is what lets
    // eventFilter take the copy key.
    m_table->installEventFilter(this);
    resize(760, 360);
}

void ChangeListWindow::SetChanges(std::vector<ChangeRow> rows, const QString& summary) {
    m_summary->setText(summary);
    // Counted before the move below, which empties `rows`. 500 rows are still measured; at 501 the
    // columns keep the widths they have.
    const bool few = rows.size() <= 500; // measuring each row of a long list would take long
    m_model->SetRows(std::move(rows));
    if (few)
        m_table->resizeColumnsToContents();
}

bool ChangeListWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched == m_table && key && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Taken as the table's own key, before any shortcut of the main window can be.
        event->accept();
        // Qt asks with ShortcutOverride first, and once that is accepted sends the same key as a
        // KeyPress. Copying on the second alone makes one copy for each press.
        if (event->type() == QEvent::KeyPress)
            CopyRows();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ChangeListWindow::CopyRows() {
    // RowsToCopy gives places in the sorted proxy, so the cells must be read from m_sorted too:
    // after a sort the same number in m_model may be another change.
    PutOnClipboard(CopyChangeRows(*m_sorted, RowsToCopy(*m_table)));
}
