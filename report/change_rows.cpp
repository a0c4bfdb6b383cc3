// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "change_rows.h"

#include <utility>

namespace {

// The rights in the grid's order and by its titles, less their question marks.
const std::pair<bool PathEntry::*, const char*> kRights[] = {
    {&PathEntry::Root, "Root"},          {&PathEntry::Home, "Home"},
    {&PathEntry::Create, "Create Dirs"}, {&PathEntry::Remove, "Remove Dirs"},
    {&PathEntry::Read, "Read Files"},    {&PathEntry::Write, "Write Files"},
    {&PathEntry::Delete, "Del Files"},   {&PathEntry::List, "List"},
    {&PathEntry::Execute, "Execute"},    {&PathEntry::Recurse, "Recursive"},
};

// Only exactly 1 takes the singular, so a zero count reads "0 paths".
std::string Counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string InTheReport(int paths) {
    return "in the report, " + Counted(paths, "path", "paths");
}

} // namespace

std::string PathStateText(const std::optional<PathState>& state) {
    // An absent state must be answered before anything below reads its level or flags.
    if (!state)
        return "not assigned";
    std::string text = state->level.empty() ? "no level" : "level " + state->level;
    // The separator doubles as a flag: it turns from ": " into ", " once a right is written, so a
    // colon still in it after the loop means that no right was set. Level "2" with Home and List
    // gives "level 2: Home, List"; an empty level with no rights gives "no level: no rights".
    const char* between = ": ";
    for (const auto& [flag, name] : kRights)
        if (state->flags.*flag) {
            text += between;
            text += name;
            between = ", ";
        }
    if (between[0] == ':')
        text += ": no rights";
    return text;
}

std::vector<ChangeRow> ChangeRowsOf(const ReportChanges& changes) {
    std::vector<ChangeRow> rows;
    for (const UserChange& user : changes.users) {
        switch (user.kind) {
        case UserChange::Kind::Added:
            // The path stays empty because the row stands for the whole user, of whose paths only
            // the number is told.
            rows.push_back({user.name, {}, "not in the report", InTheReport(user.paths)});
            break;
        case UserChange::Kind::Removed:
            rows.push_back({user.name, {}, InTheReport(user.paths), "not in the report"});
            break;
        case UserChange::Kind::Changed:
            // A path that came or went has no state on one side, which PathStateText words as "not
            // assigned".
            for (const PathChange& path : user.changes)
                rows.push_back(
                    {user.name, path.path, PathStateText(path.was), PathStateText(path.is)});
            break;
        }
    }
    return rows;
}

std::string ChangeCounts(const ReportChanges& changes) {
    std::string counts;
    auto add = [&](std::string part) {
        counts += counts.empty() ? "" : ", ";
        counts += part;
    };
    if (changes.added > 0)
        add(Counted(changes.added, "user added", "users added"));
    // The noun is left out when the added part before it has already said "users"; alone, one
    // removal reads "1 user removed".
    if (changes.removed > 0)
        add(changes.added > 0 ? std::to_string(changes.removed) + " removed"
                              : Counted(changes.removed, "user removed", "users removed"));
    if (changes.changed > 0)
        add("rights of " + Counted(changes.changed, "user", "users") + " changed");
    return counts;
}

std::string PathChangeText(const PathChange& change) {
    if (!change.was)
        return "path added: " + PathStateText(change.is);
    if (!change.is)
        return "path removed: " + PathStateText(change.was);
    // Both states are present here, so neither side can read "not assigned".
    return "changed from " + PathStateText(change.was) + " to " + PathStateText(change.is);
}
