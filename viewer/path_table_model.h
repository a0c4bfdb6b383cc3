// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "path_table.h"

#include <QAbstractTableModel>
#include <vector>

// The rows of the path view as a table for Qt's views: one row of BuildPathTable each, its
// cells read from the user list whenever they are shown, in the columns of path_columns.h.
// Report text is shown as text, never as markup; a granted right shows the grid's mark, and a
// screen reader hears its cell as "granted" or "not granted".
class PathTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // What a view sorts a column by: names and paths in any case, levels as numbers where
    // they are, marks granted after not, and the others by how many there are.
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<PathRow> rows);
    const std::vector<PathRow>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<PathRow> m_rows;
};
