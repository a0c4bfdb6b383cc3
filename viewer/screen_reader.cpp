// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include "form_main.h"
#include "grid_columns.h"
#include "row_marks.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <span>

namespace {

// Qt's accessibility is a set of interfaces a program implements, so what a reader sees of the
// window is said by a few small implementations of them: the window holds "User:", the name
// and a table; the table holds the column titles as its headers, then the cells of the rows
// that show an entry, row by row, as Qt's own tables hold theirs.

constexpr int kColumns = static_cast<int>(kGridColumns.size());

const UserGrid* GridOf(const QWidget* window) {
    const auto* form = qobject_cast<const FormMain*>(window);
    return form != nullptr ? &form->Grid() : nullptr;
}

// The rows that show an entry: those from row 1 on that are not hidden. The table counts them
// from 0, as Qt and screen readers do: table row r is the grid's row r + 1.
int FilledRows(const UserGrid& grid) {
    int rows = 0;
    for (const QLabel* level : std::span(grid.LabelLevel).subspan(1)) {
        if (level == nullptr || level->isHidden()) // none yet while the window is made
            break;
        ++rows;
    }
    return rows;
}

QLabel* TitleOf(const UserGrid& grid, int column) {
    return grid.LabelTitle[static_cast<std::size_t>(
        kGridColumns[static_cast<std::size_t>(column)].titleIndex)];
}
QLabel* CellOf(const UserGrid& grid, int row, int column) {
    return (
        grid.*
        kGridColumns[static_cast<std::size_t>(column)].labels)[static_cast<std::size_t>(row + 1)];
}

// Where a label stands in the table: the title of a column (row -1) or a cell of a grid row.
struct Place {
    int row = -1; // of the table, from 0; -1 for a title
    int column = 0;
};
// Read from the label's name ("LabelTitle_3", "LabelPath_5"), which it has from the moment it
// is made: Qt may ask for a label's reading before the grid holds it, and keeps the first it
// gets.
std::optional<Place> PlaceOf(const QObject* label) {
    const QString name = label->objectName();
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    bool number = false;
    const int index = name.mid(cut + 1).toInt(&number);
    if (cut < 0 || !number)
        return std::nullopt;
    const QStringView kind = QStringView(name).left(cut);
    for (int column = 0; column < kColumns; ++column) {
        const GridColumn& at = kGridColumns[static_cast<std::size_t>(column)];
        if (kind == QLatin1StringView("LabelTitle") && index == at.titleIndex)
            return Place{-1, column};
        // Row 0 is never written, and never in the table.
        if (kind == QLatin1StringView(at.name) && index > 0 && index < UserGrid::kRows)
            return Place{index - 1, column};
    }
    return std::nullopt;
}

// The table over the grid. The grid has no widget of its own (its labels are the window's), so
// the table is an interface with no object, which the window's interface owns.
struct TableReading : QAccessibleInterface, QAccessibleTableInterface {
    explicit TableReading(QWidget* window) : m_window(window) {}

    const UserGrid* Grid() const { return m_window ? GridOf(m_window) : nullptr; }
    int Rows() const {
        const UserGrid* grid = Grid();
        return grid != nullptr ? FilledRows(*grid) : 0;
    }

    // The accessible object.
    bool isValid() const override { return Grid() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* up = parent();
        return up != nullptr ? up->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return m_window ? QAccessible::queryAccessibleInterface(m_window.data()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        const UserGrid* grid = Grid();
        if (grid == nullptr || index < 0 || index >= childCount())
            return nullptr;
        QLabel* label = index < kColumns ? TitleOf(*grid, index)
                                         : CellOf(*grid, index / kColumns - 1, index % kColumns);
        return QAccessible::queryAccessibleInterface(label);
    }
    int childCount() const override { return isValid() ? kColumns * (1 + Rows()) : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const UserGrid* grid = Grid();
        if (grid == nullptr || child == nullptr)
            return -1;
        const std::optional<Place> place =
            child->object() != nullptr ? PlaceOf(child->object()) : std::nullopt;
        if (!place || place->row >= Rows())
            return -1;
        return (place->row + 1) * kColumns + place->column;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < childCount(); ++index)
            if (QAccessibleInterface* cell = child(index); cell && cell->rect().contains(x, y))
                return cell;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Paths") : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The titles and the rows shown, on the screen.
    QRect rect() const override {
        const UserGrid* grid = Grid();
        if (grid == nullptr || !m_window->isVisible())
            return {};
        QRect across;
        for (int index = 0; index < childCount(); ++index) {
            const int row = index / kColumns - 1;
            const int column = index % kColumns;
            across |= (row < 0 ? TitleOf(*grid, column) : CellOf(*grid, row, column))->geometry();
        }
        return {m_window->mapToGlobal(across.topLeft()), across.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (!m_window || !m_window->isVisible())
            state.invisible = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    // The table: rows and columns, no caption, nothing to select.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const UserGrid* grid = Grid();
        if (grid == nullptr || row < 0 || row >= Rows() || column < 0 || column >= kColumns)
            return nullptr;
        return QAccessible::queryAccessibleInterface(CellOf(*grid, row, column));
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    // A marked row says why, as its cells do.
    QString rowDescription(int row) const override {
        const UserGrid* grid = Grid();
        return grid != nullptr && row >= 0 && row < Rows() ? RowMarkWords(*grid, row + 1)
                                                           : QString();
    }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return Rows(); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QPointer<QWidget> m_window;
};

// The window: "User:", the name, and the table of the grid, in reading order, where Qt would
// offer its labels in the order they were made, column by column.
struct WindowReading : QAccessibleWidget {
    explicit WindowReading(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window),
          m_table(QAccessible::registerAccessibleInterface(new TableReading(window))) {}
    ~WindowReading() override { QAccessible::deleteAccessibleInterface(m_table); }
    WindowReading(const WindowReading&) = delete;
    WindowReading& operator=(const WindowReading&) = delete;

    QAccessibleInterface* Table() const { return QAccessible::accessibleInterface(m_table); }
    QWidgetList Labels() const {
        const UserGrid* grid = GridOf(widget());
        QWidgetList labels;
        if (grid != nullptr)
            for (QWidget* label : {static_cast<QWidget*>(grid->LabelTitle[12]),
                                   static_cast<QWidget*>(grid->LabelUser)})
                if (label != nullptr) // none yet while the window is made
                    labels.append(label);
        return labels;
    }
    int childCount() const override { return static_cast<int>(Labels().size()) + 1; }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList labels = Labels();
        if (index >= 0 && index < labels.size())
            return QAccessible::queryAccessibleInterface(labels.at(index));
        return index == labels.size() ? Table() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        if (child == Table())
            return static_cast<int>(Labels().size());
        return static_cast<int>(Labels().indexOf(child->object()));
    }

private:
    QAccessible::Id m_table;
};

QAccessibleInterface* TableOf(const QWidget* label) {
    auto* window =
        dynamic_cast<WindowReading*>(QAccessible::queryAccessibleInterface(label->parentWidget()));
    return window != nullptr ? window->Table() : nullptr;
}

// A column title: the header of its column, read as its text.
struct HeaderReading : QAccessibleWidget {
    explicit HeaderReading(QLabel* title) : QAccessibleWidget(title, QAccessible::ColumnHeader) {}

    QAccessibleInterface* parent() const override { return TableOf(widget()); }
    QString text(QAccessible::Text t) const override {
        const auto* title = static_cast<const QLabel*>(widget());
        if (t == QAccessible::Name && title->accessibleName().isEmpty())
            return title->text();
        return QAccessibleWidget::text(t);
    }
};

// A cell: named with its column and what it shows ("Level: 5", "Create Dirs? granted"),
// described by its row's marks, at its row and column under its title.
struct CellReading : QAccessibleWidget, QAccessibleTableCellInterface {
    CellReading(QLabel* cell, Place place)
        : QAccessibleWidget(cell, QAccessible::Cell), m_place(place) {}

    QAccessibleInterface* parent() const override { return TableOf(widget()); }
    QString text(QAccessible::Text t) const override {
        // Its own words alone: a cut path's tooltip, which QAccessibleWidget would offer for a
        // missing description, is markup, and the name holds the whole path already.
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        const UserGrid* grid = GridOf(widget()->parentWidget());
        if (grid == nullptr)
            return {};
        return {QAccessible::queryAccessibleInterface(TitleOf(*grid, m_place.column))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_place.column; }
    int rowIndex() const override { return m_place.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return TableOf(widget()); }

private:
    Place m_place;
};

// The name: a push button read as its text, pressed as it is clicked, by triggering the action
// the window gave it.
struct NameReading : QAccessibleWidget {
    explicit NameReading(QLabel* name) : QAccessibleWidget(name, QAccessible::Button) {}

    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
    QAction* Pressed() const {
        const QList<QAction*> actions = Label()->actions();
        return actions.isEmpty() ? nullptr : actions.first();
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Label()->accessibleName().isEmpty())
            return Label()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    QString localizedActionDescription(const QString& action) const override {
        if (action == pressAction())
            return QStringLiteral("Shows the next user");
        return QAccessibleWidget::localizedActionDescription(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && Pressed() != nullptr)
            return {Pressed()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (QAction* pressed = Pressed())
            pressed->trigger();
    }
};

QAccessibleInterface* ReadingOf(const QString& className, QObject* object) {
    if (className == QLatin1StringView("FormMain") && object->isWidgetType())
        return new WindowReading(static_cast<QWidget*>(object));
    if (className != QLatin1StringView("QLabel"))
        return nullptr;
    auto* label = static_cast<QLabel*>(object);
    if (object->objectName() == QLatin1StringView("LabelUser"))
        return new NameReading(label);
    if (qobject_cast<const FormMain*>(label->parentWidget()) == nullptr)
        return nullptr;
    const std::optional<Place> place = PlaceOf(label);
    if (!place)
        return nullptr; // "User:", Qt's own label
    if (place->row < 0)
        return new HeaderReading(label);
    return new CellReading(label, *place);
}

} // namespace

void ExposeToScreenReaders() {
    static const bool installed = [] {
        QAccessible::installFactory(ReadingOf);
        return true;
    }();
    (void)installed;
}
