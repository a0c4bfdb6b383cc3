// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "find_user.h"

#include "code_page_folding.h"
#include "user_list.h"

#include <QStringList>
#include <array>
#include <string_view>

namespace {

struct RightName {
    const char* words; // lower case, as typed
    EntryFlag right;
};
// The rights by the names the column titles and the report give them.
constexpr std::array<RightName, 20> kRightNames{{
    {"read", &PathEntry::Read},           {"read files", &PathEntry::Read},
    {"write", &PathEntry::Write},         {"write files", &PathEntry::Write},
    {"delete", &PathEntry::Delete},       {"del files", &PathEntry::Delete},
    {"delete files", &PathEntry::Delete}, {"execute", &PathEntry::Execute},
    {"list", &PathEntry::List},           {"create", &PathEntry::Create},
    {"create dirs", &PathEntry::Create},  {"remove", &PathEntry::Remove},
    {"remove dirs", &PathEntry::Remove},  {"recurse", &PathEntry::Recurse},
    {"recursive", &PathEntry::Recurse},   {"applies for subdirs", &PathEntry::Recurse},
    {"subdirs", &PathEntry::Recurse},     {"root", &PathEntry::Root},
    {"home", &PathEntry::Home},           {"del", &PathEntry::Delete},
}};

// One word of a search: its text, and whether any of it stood in quotes, which makes it path
// text whatever it says.
struct Word {
    QString text;
    bool quoted = false;
};

// What parts the words of a search: blanks and line ends. A tab is text, looked for as it
// is, and so is a no-break space, which a path may hold as well.
bool PartsWords(QChar c) {
    return c.isSpace() && c != QLatin1Char('\t') && c != QChar(0x00A0);
}

// The words of `typed`. A double quote opens text that runs to the next one, or to the end,
// blanks and all; the quotes themselves are no text, so nothing can search for one.
std::vector<Word> WordsOf(const QString& typed) {
    std::vector<Word> words;
    bool inWord = false;
    bool inQuotes = false;
    for (const QChar c : typed) {
        if (c != QLatin1Char('"') && !inQuotes && PartsWords(c)) {
            inWord = false;
            continue;
        }
        if (!inWord)
            words.emplace_back();
        inWord = true;
        if (c == QLatin1Char('"')) {
            words.back().quoted = true;
            inQuotes = !inQuotes;
        } else {
            words.back().text += c;
        }
    }
    return words;
}

// The right that the last words of `words` name, and how many words that takes: one, or a
// title's two ("Create Dirs") or the report's three ("Applies for subdirs"). A right may be
// typed with the "?" its title ends in; a quoted word names none.
std::pair<EntryFlag, int> RightAtEnd(const std::vector<Word>& words) {
    for (int take = 3; take >= 1; --take) {
        const auto taken = static_cast<std::size_t>(take);
        if (words.size() < taken)
            continue;
        QStringList tail;
        for (std::size_t k = words.size() - taken; k < words.size(); ++k) {
            QString word = words[k].text.toLower();
            if (word.endsWith(QLatin1Char('?')) && word.size() > 1)
                word.chop(1);
            tail << (words[k].quoted ? QString() : word);
        }
        const QString joined = tail.join(QLatin1Char(' '));
        for (const RightName& name : kRightNames)
            if (joined == QLatin1StringView(name.words))
                return {name.right, take};
    }
    return {nullptr, 0};
}

// `typed` without the blanks at its ends; a tab there is kept, as it is text.
QString TrimmedSearch(const QString& typed) {
    qsizetype from = 0;
    qsizetype to = typed.size();
    while (from < to && PartsWords(typed[from]))
        ++from;
    while (to > from && PartsWords(typed[to - 1]))
        --to;
    return typed.mid(from, to - from);
}

// Whether the folded `needle` stands anywhere in `path`, folding the path as it is read.
bool Holds(std::string_view path, const std::string& needle) {
    if (needle.empty())
        return true;
    if (path.size() < needle.size())
        return false;
    const auto& fold = kWindows1252Fold;
    const auto first = static_cast<unsigned char>(needle[0]);
    for (std::size_t at = 0; at + needle.size() <= path.size(); ++at) {
        if (fold[static_cast<unsigned char>(path[at])] != first)
            continue;
        std::size_t k = 1;
        while (k < needle.size() && fold[static_cast<unsigned char>(path[at + k])] ==
                                        static_cast<unsigned char>(needle[k]))
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

std::vector<std::int16_t> MatchingEntries(const FindQuery& query, const UserRecord& user) {
    std::vector<std::int16_t> entries;
    const int count = EntryCount(user);
    for (int k = 1; k <= count; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        if (Grants(user.Entries[slot], query.rights) && Holds(user.Paths[slot], query.path))
            entries.push_back(static_cast<std::int16_t>(k));
    }
    return entries;
}

} // namespace

FindQuery ParseFind(const QString& typed) {
    FindQuery query;
    query.typed = TrimmedSearch(typed);
    std::vector<Word> words = WordsOf(query.typed);
    while (true) {
        const auto [right, take] = RightAtEnd(words);
        if (right == nullptr)
            break;
        query.rights.push_back(right);
        words.resize(words.size() - static_cast<std::size_t>(take));
    }
    // The path text as typed, but for the rights after it, its words one blank apart; a quoted
    // word keeps its blanks.
    QStringList pathWords;
    for (const Word& word : words)
        if (!word.text.isEmpty())
            pathWords << word.text;
    const QString pathText = pathWords.join(QLatin1Char(' '));
    for (const QChar c : pathText) {
        const auto byte = Windows1252ByteOf(c.toCaseFolded().unicode());
        if (!byte) {
            query.pathUnwritable = true;
            break;
        }
        query.path.push_back(static_cast<char>(FoldWindows1252(*byte)));
    }
    return query;
}

bool IsEmpty(const FindQuery& query) {
    return query.path.empty() && query.rights.empty() && !query.pathUnwritable;
}

std::optional<FindMatch> NextMatch(const FindQuery& query, std::int16_t current, int step) {
    const int count = UserCount();
    if (count == 0 || query.pathUnwritable || IsEmpty(query))
        return std::nullopt;
    // Every user is looked at, so that the tooltip can say which match of how many this is.
    std::vector<std::int16_t> matching;
    for (int user = 1; user <= count; ++user)
        if (!MatchingEntries(query, Users[static_cast<std::size_t>(user)]).empty())
            matching.push_back(static_cast<std::int16_t>(user));
    if (matching.empty())
        return std::nullopt;
    std::size_t index = 0;
    if (step > 0) {
        while (index < matching.size() && matching[index] <= current)
            ++index;
        index %= matching.size(); // round the end
    } else {
        index = matching.size();
        while (index > 0 && matching[index - 1] >= current)
            --index;
        index = index == 0 ? matching.size() - 1 : index - 1;
    }
    FindMatch match;
    match.user = matching[index];
    match.entries = MatchingEntries(query, Users[static_cast<std::size_t>(match.user)]);
    match.ordinal = static_cast<int>(index) + 1;
    match.total = static_cast<int>(matching.size());
    return match;
}
