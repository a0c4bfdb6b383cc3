// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "change_rows.h"
#include "clipboard_copy.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

class QLabel;
class QSortFilterProxyModel;
class QTableView;

// The changes as a table of four columns: user, path, what it was, what it is.
class ChangeListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetRows(std::vector<ChangeRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<ChangeRow> m_rows;
};

// The rows of `model` given, in that order, as the clipboard takes them: text with tabs
// between the columns, and an HTML table, each headed by the column titles.
ClipboardCopy CopyChangeRows(const QAbstractItemModel& model, const QList<int>& rows);

// The window of every change since Permora started, sortable by any column; Ctrl+C copies the
// rows selected, or all of them when none is.
class ChangeListWindow : public QDialog {
    Q_OBJECT

public:
    explicit ChangeListWindow(QWidget* parent);
    void SetChanges(std::vector<ChangeRow> rows, const QString& summary);
    QTableView* Table() const { return m_table; }

protected:
    // The table copies its current cell on Ctrl+C by itself; here Ctrl+C copies the rows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void CopyRows();

private:
    ChangeListModel* m_model;
    QSortFilterProxyModel* m_sorted;
    QTableView* m_table;
    QLabel* m_summary;
};
