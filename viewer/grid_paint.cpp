// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "grid_paint.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

using Span = std::pair<int, int>; // first and last pixel along a line

// Spans on one line, with those that overlap or touch joined into one.
std::vector<Span> Joined(std::vector<Span> spans) {
    std::ranges::sort(spans);
    std::vector<Span> joined;
    for (const Span& span : spans) {
        if (!joined.empty() && span.first <= joined.back().second + 1)
            joined.back().second = std::max(joined.back().second, span.second);
        else
            joined.push_back(span);
    }
    return joined;
}

} // namespace

GridPaint PlanGridPaint(const std::vector<QRect>& cells) {
    std::map<int, std::vector<Span>> rows;    // horizontal border lines, by y
    std::map<int, std::vector<Span>> columns; // vertical border lines, by x
    std::map<Span, std::vector<Span>> stacks; // cells of the same left and right, by their tops
    for (const QRect& cell : cells) {
        rows[cell.top()].emplace_back(cell.left(), cell.right());
        rows[cell.bottom()].emplace_back(cell.left(), cell.right());
        columns[cell.left()].emplace_back(cell.top(), cell.bottom());
        columns[cell.right()].emplace_back(cell.top(), cell.bottom());
        stacks[{cell.left(), cell.right()}].emplace_back(cell.top(), cell.bottom());
    }

    GridPaint plan;
    for (auto& [y, spans] : rows)
        for (const auto& [left, right] : Joined(std::move(spans)))
            plan.lines.emplace_back(QPoint(left, y), QPoint(right, y));
    for (auto& [x, spans] : columns)
        for (const auto& [top, bottom] : Joined(std::move(spans)))
            plan.lines.emplace_back(QPoint(x, top), QPoint(x, bottom));
    for (auto& [across, spans] : stacks)
        for (const auto& [top, bottom] : Joined(std::move(spans)))
            plan.grounds.emplace_back(QPoint(across.first, top), QPoint(across.second, bottom));
    return plan;
}
