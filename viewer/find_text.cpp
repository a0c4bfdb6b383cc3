// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "find_text.h"

#include "code_page_text.h"
#include "grid_columns.h"

#include <QStringList>
#include <algorithm>

namespace {

// The rights asked for, by their column titles without the "?", in the grid's order, whatever
// order they were typed in.
QString RightsOf(const FindQuery& query) {
    QStringList titles;
    // Walking the grid's columns, not the query's rights, is what gives the grid's order; columns
    // without a flag stand for no right and are passed over.
    for (const GridColumn& column : kGridColumns)
        if (column.flag != nullptr &&
            std::ranges::find(query.rights, column.flag) != query.rights.end()) {
            QString title = QString::fromLatin1(column.title);
            if (title.endsWith(QLatin1Char('?')))
                title.chop(1);
            titles << title;
        }
    // No rights give an empty string, which NothingFound takes as none asked for, and one gives
    // its title alone. Three titles A, B and C become "A, B and C".
    if (titles.size() < 2)
        return titles.join(QString());
    const QString last = titles.takeLast();
    return titles.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

QString ShownSearch(const QString& text) {
    // The cut comes first and the ellipsis is added after it, so a cut search shows kShownSearch
    // characters and the mark. Tabs are swapped one for one, for an arrow that can be seen.
    QString shown = text.left(kShownSearch);
    shown.replace(QLatin1Char('\t'), QChar(0x21E5));
    if (IsCutWhenShown(text))
        shown += QChar(0x2026);
    // Quotes around a search that holds its own would read as doubled ones.
    return text.contains(QLatin1Char('"')) ? shown : QLatin1Char('"') + shown + QLatin1Char('"');
}

// FindAgain asks this too, so the whole search goes into the details exactly when the message
// shows it cut.
bool IsCutWhenShown(const QString& text) {
    return text.size() > kShownSearch;
}

QString MatchNote(const FindQuery& query, const FindMatch& match) {
    // An entry equal to `shown` still counts as on show: with 20 rows shown, entry 20 is on show
    // and 21 is past. Five matches with two past read "5 paths match, 2 of them past the 20 rows
    // shown".
    constexpr int shown = UserGrid::kRows - 1;
    const auto count = static_cast<int>(match.entries.size());
    const auto past = static_cast<int>(
        std::ranges::count_if(match.entries, [](std::int16_t entry) { return entry > shown; }));
    QString paths =
        count == 1 ? QStringLiteral("1 path matches") : QStringLiteral("%1 paths match").arg(count);
    if (past > 0 && past == count)
        paths += count == 1 ? QStringLiteral(", past the %1 rows shown").arg(shown)
                            : QStringLiteral(", all past the %1 rows shown").arg(shown);
    else if (past > 0)
        paths += QStringLiteral(", %1 of them past the %2 rows shown").arg(past).arg(shown);
    const QString users =
        match.total == 1 ? QStringLiteral("1 user") : QStringLiteral("%1 users").arg(match.total);
    // All four values go in by one arg call, which does not look for place markers inside them. In
    // a chain of calls, a search typed as "%4" would be filled in with the paths.
    return QStringLiteral("Match %1 of %2 for %3: %4. F3 shows the next match, Shift+F3 the one "
                          "before, Escape ends the search.")
        .arg(QString::number(match.ordinal), users, ShownSearch(query.typed), paths);
}

QString MatchedRowWords() {
    return QStringLiteral("matches the search");
}

QString NothingFound(const FindQuery& query) {
    const QString typed = QStringLiteral("Nothing matches %1: ").arg(ShownSearch(query.typed));
    if (query.pathUnwritable)
        return typed + QStringLiteral("it holds a character that no report holds, as War-ftpd "
                                      "writes its reports in the Windows-1252 code page.");
    // The path text as it was searched for, in lower case as case is ignored.
    const QString path = ShownSearch(FromWindows1252(query.path));
    // The answer names only what was asked for: the path, the rights, or both. In each, arg works
    // on the literal alone and `typed` is joined on afterwards, so a "%1" in the search stays as
    // typed.
    const QString rights = RightsOf(query);
    if (rights.isEmpty())
        return typed + QStringLiteral("no user has a path that holds %1, in any case.").arg(path);
    if (query.path.empty())
        return typed + QStringLiteral("no user has a path marked %1.").arg(rights);
    return typed +
           QStringLiteral("no user has a path that holds %1, in any case, and is marked %2.")
               .arg(path, rights);
}
