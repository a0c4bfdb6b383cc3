// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "find_user.h"
#include "load_failure.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class PathTableModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QSortFilterProxyModel;
class QTableView;

// The path view: a window of its own beside the main window, with a box for a path (and the
// rights it must grant after it, read as find reads them) and a table of every user who
// reaches that folder, with the user's closest entry and its rights. It updates as the box is
// typed in; Enter or a double click on a row shows that user in the main window, Ctrl+C in the
// table copies rows, Ctrl+L goes back to the box and Escape closes the window.
class PathView : public QWidget {
    Q_OBJECT

public:
    // Shows a user in the main window with one entry framed, and the note its name tells.
    using ShowEntry =
        std::function<void(std::int16_t user, std::int16_t entry, const QString& note)>;
    using FailureReport = std::function<void(QWidget* window, const LoadFailure& failure)>;

    PathView(QWidget* mainWindow, ShowEntry showEntry, FailureReport reportFailure);

    // Shows the window, at `path` when one is given, else at what the box holds; the first
    // time beside the main window.
    void Open(const QString& path);
    // Builds the table again from the user list, which has been read again.
    void Rebuild();

private slots:
    void BuildTable();
    void ShowRow(const QModelIndex& index);
    void ShowCurrentRow();
    void CopyRows();
    void GoToPathBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceBesideMainWindow();

    QWidget* m_mainWindow;
    ShowEntry m_showEntry;
    FailureReport m_reportFailure;
    QLineEdit* m_pathBox = nullptr;
    QLabel* m_summary = nullptr;
    QTableView* m_table = nullptr;
    PathTableModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    FindQuery m_query; // what the table shows
    bool m_placed = false;
};

// What a screen reader hears of the entry the main window frames after Enter in the view.
QString ClosestEntryWords();
