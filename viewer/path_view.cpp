// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "path_view.h"

#include "path_columns.h"
#include "path_copy.h"
#include "path_reach.h"
#include "path_table_model.h"
#include "user_grid.h"
#include "user_list.h"

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// What the view says of "closest": how the entries nest, and no more.
const char* const kClosest =
    "A user reaches the folder through an entry for that folder, or for a folder above it marked "
    "\"Recursive?\" (its rights apply to subdirectories). Each row shows the user's closest such "
    "entry, the one with the longest path, "
    "and its rights; the user's other entries that reach the folder are listed in the last "
    "column. That is how the entries nest, not how a particular server resolves them. An empty "
    "box lists every path of every user. Enter or a double click shows the user in the main "
    "window; Ctrl+C copies the selected rows, or all of them when none is selected.";

// Whether the box asks for no folder, and so for every path of every user, as BuildPathTable
// reads it.
bool AsksEveryPath(const FindQuery& query) {
    // The path is cut and judged by its parts, so text that names no folder counts as empty too.
    PathParts parts;
    CutPath(query.path, parts);
    return !NamesFolder(parts);
}

QString Summary(const FindQuery& query, const std::vector<PathRow>& rows) {
    // Has to come first: BuildTable looks nothing up for such a path, and the empty rows would
    // otherwise read as a folder that nobody reaches.
    if (query.pathUnwritable)
        return QStringLiteral("No user reaches it: the path holds a character that no report "
                              "holds, as War-ftpd writes its reports in the Windows-1252 code "
                              "page.");
    const QString rightsNamed =
        query.rights.empty() ? QString() : QStringLiteral(", with the rights named");
    if (AsksEveryPath(query)) {
        // The rows of one user follow each other.
        const auto users = std::ranges::count_if(
            rows, [&, previous = std::int16_t{0}](const PathRow& row) mutable {
                // Counts the rows where the user changes. `previous` starts at 0, which is no
                // user's number, so the first row counts: rows of users 1, 1 and 3 give 2.
                return std::exchange(previous, row.user) != row.user;
            });
        return QStringLiteral("Every path of every user%1: %2 paths of %3 users.")
            .arg(rightsNamed, QString::number(rows.size()), QString::number(users));
    }
    if (rows.empty())
        return QStringLiteral("No user reaches this folder%1.").arg(rightsNamed);
    // With a folder asked for, a user has one row however many entries reach it, so the number of
    // rows is the number of users.
    if (rows.size() == 1)
        return QStringLiteral("1 user reaches this folder%1.").arg(rightsNamed);
    return QStringLiteral("%1 users reach this folder%2.")
        .arg(QString::number(rows.size()), rightsNamed);
}

// The note the main window's name tells while the row's entry is framed there.
QString FramedNote(const PathRow& row, const QString& typed) {
    // Both values go in with one call, so a "%1" in the typed text stays as it is. The additions
    // below fill in their own pieces for the same reason, not the whole note.
    QString note = QStringLiteral("Path %1 is this user's closest to \"%2\" in the path view")
                       .arg(QString::number(row.entry), typed);
    // Entries count from 1 and the grid shows them up to kRows - 1, so entry kRows is the first
    // that has no row to frame.
    if (row.entry >= UserGrid::kRows)
        note += QStringLiteral(", past the %1 rows shown").arg(UserGrid::kRows - 1);
    if (row.others.size() == 1)
        note += QStringLiteral("; 1 more reaches it");
    else if (!row.others.empty())
        note += QStringLiteral("; %1 more reach it").arg(row.others.size());
    return note + QStringLiteral(". Escape ends the mark.");
}

} // namespace

// The main window is the parent, so it owns this view and destroys it, while Qt::Window still
// makes it a window of its own. The parts are made before the signals that use them are connected,
// and the table is built last.
PathView::PathView(QWidget* mainWindow, ShowEntry showEntry, FailureReport reportFailure)
    : QWidget(mainWindow, Qt::Window), m_mainWindow(mainWindow), m_showEntry(std::move(showEntry)),
      m_reportFailure(std::move(reportFailure)) {
    setObjectName(QStringLiteral("PathView"));
    setWindowTitle(QStringLiteral("Who reaches a path - Permora"));

    auto* boxLabel = new QLabel(QStringLiteral("&Path:"), this);
    m_pathBox = new QLineEdit(this);
    m_pathBox->setObjectName(QStringLiteral("PathBox"));
    m_pathBox->setPlaceholderText(QStringLiteral("C:\\ftp\\pub, and rights after it: write"));
    m_pathBox->setClearButtonEnabled(true);
    m_pathBox->installEventFilter(this);
    boxLabel->setBuddy(m_pathBox);
    auto* boxRow = new QHBoxLayout;
    boxRow->addWidget(boxLabel);
    boxRow->addWidget(m_pathBox, 1);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("PathSummary"));
    m_summary->setTextFormat(Qt::PlainText);

    m_model = new PathTableModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    // The proxy does the sorting and the model keeps the report's order. Row numbers of the table
    // are therefore the proxy's, and have to go through mapToSource before they index the model's
    // rows.
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(PathTableModel::SortRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("PathTable"));
    m_table->setAccessibleName(QStringLiteral("Who reaches the path"));
    m_table->setModel(m_sorted);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // Rows as high as a line of text, so that a long list is quick to lay out and to scroll.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Switching sorting on sorts at once by the header's current column, so the indicator is
    // cleared after it, not before; column -1 brings the proxy back to the order of the model.
    m_table->setSortingEnabled(true);
    // Report order until a title is clicked.
    m_table->horizontalHeader()->setSortIndicatorClearable(true);
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Each column as wide as its title, the name and the path as a few dozen characters, so
    // that every column is in sight without scrolling in a window as wide as the grid's.
    const QFontMetrics metrics = m_table->horizontalHeader()->fontMetrics();
    int tableWidth = 0;
    for (int column = 0; column < path_columns::kCount; ++column) {
        const GridColumn* grid = path_columns::GridColumnAt(column);
        const bool wide = column == path_columns::kUser ||
                          (grid != nullptr && grid->labels == &UserGrid::LabelPath);
        const int title = metrics.horizontalAdvance(path_columns::Title(column)) + 14;
        // With an average character of 7 pixels the name gets 112 and the path 196, or the width
        // of the title where that is more.
        const int width =
            wide ? std::max(title, metrics.averageCharWidth() * (column == 0 ? 16 : 28)) : title;
        m_table->setColumnWidth(column, width);
        tableWidth += width;
    }
    connect(m_table, &QAbstractItemView::activated, this, &PathView::ShowRow);

    auto* closest = new QLabel(QString::fromLatin1(kClosest), this);
    closest->setObjectName(QStringLiteral("PathClosest"));
    closest->setTextFormat(Qt::PlainText);
    closest->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxRow);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addWidget(closest);

    // The view's own keys, on its window alone.
    auto* copy = new QAction(QStringLiteral("Copy rows"), m_table);
    // Bound to the table alone, so that Ctrl+C in the path box still copies the text selected
    // there.
    copy->setShortcuts(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &PathView::CopyRows);
    m_table->addAction(copy);
    auto* toBox = new QAction(QStringLiteral("Go to the path box"), this);
    toBox->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_L));
    connect(toBox, &QAction::triggered, this, &PathView::GoToPathBox);
    addAction(toBox);
    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    // Closing merely hides the window, as it is not set to be deleted on close; the box's text and
    // the window's place are there at the next Open.
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    connect(m_pathBox, &QLineEdit::textChanged, this, &PathView::BuildTable);
    // Enter works from the box, without going to the table first.
    connect(m_pathBox, &QLineEdit::returnPressed, this, &PathView::ShowCurrentRow);

    const QMargins margins = layout->contentsMargins();
    // The columns and what surrounds them, so that they fit without a horizontal scroll bar:
    // columns of 900, a frame of 1, a scroll bar of 17 and margins of 11 make 900 + 2 + 17 + 22 =
    // 941. A narrower screen limits it.
    const int width = tableWidth + 2 * m_table->frameWidth() +
                      m_table->verticalScrollBar()->sizeHint().width() + margins.left() +
                      margins.right();
    const QScreen* screen = mainWindow->screen();
    resize(screen != nullptr ? std::min(width, screen->availableGeometry().width()) : width,
           mainWindow->height());
    // The box is still empty and has sent no signal, so the first table, every path of every user,
    // is asked for here.
    BuildTable();
}

void PathView::Open(const QString& path) {
    // An empty path leaves the box as it was. The same path needs no new table, as the one shown
    // was built from it.
    if (!path.isEmpty() && path != m_pathBox->text())
        m_pathBox->setText(path); // which builds the table
    // Placed once, before it is first shown, so that it does not jump, and stays wherever it is
    // moved afterwards.
    if (!m_placed) {
        PlaceBesideMainWindow();
        m_placed = true;
    }
    show();
    // The view may already be open behind another window; it has to come forward and be active for
    // the box to get the keys.
    raise();
    activateWindow();
    GoToPathBox();
}

// The box keeps its text. The old rows cannot be kept, since their numbers may stand for other
// users and entries in the new list.
void PathView::Rebuild() {
    BuildTable();
}

void PathView::BuildTable() {
    // Kept for the notes and copies, which name the question the table answers.
    m_query = ParseFind(m_pathBox->text());
    std::vector<PathRow> rows;
    if (!m_query.pathUnwritable)
        rows = BuildPathTable(m_query.path, m_query.rights);
    // Before SetRows, which takes the rows away.
    m_summary->setText(Summary(m_query, rows));
    m_model->SetRows(std::move(rows));
}

void PathView::ShowRow(const QModelIndex& index) {
    const QModelIndex source = m_sorted->mapToSource(index);
    // Nothing to show: ShowCurrentRow passes an invalid index when the table is empty.
    if (!source.isValid())
        return;
    const PathRow& row = m_model->Rows()[static_cast<std::size_t>(source.row())];
    if (path_columns::UserOf(row) == nullptr)
        return; // the report has been read again since, without it
    m_showEntry(row.user, row.entry, FramedNote(row, m_query.typed));
}

void PathView::ShowCurrentRow() {
    const QModelIndex current = m_table->currentIndex();
    // New rows reset the table and leave it without a current one, so Enter right after typing
    // shows the top row as sorted.
    ShowRow(current.isValid() ? current : m_sorted->index(0, 0));
}

void PathView::CopyRows() {
    // These are rows as the table shows them, mapped back one by one below, so the copy follows
    // the order on screen.
    const QList<int> shown = RowsToCopy(*m_table);
    std::vector<PathRow> rows;
    rows.reserve(static_cast<std::size_t>(shown.size()));
    for (const int row : shown)
        rows.push_back(m_model->Rows()[static_cast<std::size_t>(
            m_sorted->mapToSource(m_sorted->index(row, 0)).row())]);
    const auto copied = CopyPathRows(m_query.typed, rows);
    if (!copied) {
        // The clipboard keeps what it held.
        m_reportFailure(this, copied.error());
        return;
    }
    PutOnClipboard(*copied);
}

void PathView::GoToPathBox() {
    m_pathBox->setFocus(Qt::ShortcutFocusReason);
    // What is typed next replaces the old path.
    m_pathBox->selectAll();
}

bool PathView::eventFilter(QObject* watched, QEvent* event) {
    // Down in the box goes on to the table, as in a browser's address bar.
    if (watched == m_pathBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && m_sorted->rowCount() > 0) {
        m_table->setFocus(Qt::TabFocusReason);
        // A current row is kept, so going back to the box and down again returns to it.
        if (!m_table->currentIndex().isValid())
            m_table->setCurrentIndex(m_sorted->index(0, 0));
        // The key ends here and does not reach the box as well. With no rows in the table it goes
        // to the box as usual.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PathView::PlaceBesideMainWindow() {
    const QRect main = m_mainWindow->frameGeometry();
    const QScreen* screen = m_mainWindow->screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : main;
    // The frame's own size is known once shown; the window manager's frame adds a little.
    const QSize size = frameGeometry().size().expandedTo(this->size());
    constexpr int kGap = 8;
    // QRect's right() is the last pixel inside, hence the + 1. A main window at 100 and 800 wide
    // has right() 899, which puts this one at 908.
    int left = main.right() + 1 + kGap;
    if (left + size.width() > room.right() + 1)
        left = main.left() - kGap - size.width(); // on the left, where the right has no room
    if (left < room.left())
        left = std::max(room.left(), room.right() + 1 - size.width());
    // Level with the main window, but moved up where the bottom would leave the screen. The inner
    // max keeps the upper limit from falling below the lower one, which std::clamp does not allow;
    // a view taller than the screen starts at its top.
    const int top =
        std::clamp(main.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    move(left, top);
}

QString ClosestEntryWords() {
    return QStringLiteral("the closest entry to the path in the path view");
}
