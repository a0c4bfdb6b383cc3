// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "manual_keys.h"

namespace {

// One text line for troff: a backslash is its escape character, and a line that starts with a
// dot or an apostrophe would be a request; inside code spans a hyphen is a minus sign, as what
// is typed must be, not a hyphen that may render as a dash.
std::string TextLine(std::string_view markdown) {
    std::string line;
    if (markdown.starts_with('.') || markdown.starts_with('\''))
        line += "\\&";
    bool code = false;
    for (const char c : markdown) {
        if (c == '`') {
            line += code ? "\\fR" : "\\fB";
            code = !code;
        } else if (c == '\\') {
            line += "\\e";
        } else if (c == '-' && code) {
            line += "\\-";
        } else {
            line += c;
        }
    }
    if (code)
        line += "\\fR"; // an open span ends with its text
    return line + '\n';
}

} // namespace

std::string ManualKeys(std::span<const KeyRow> rows) {
    std::string keys;
    for (const KeyRow& row : rows)
        keys += ".TP\n" + TextLine(row.keys) + TextLine(row.shows);
    return keys;
}

std::expected<std::string, std::string> WithKeys(std::string_view page, std::string_view keys) {
    std::string marker = std::string(kKeysMarker) + '\n';
    const std::size_t at = page.find(marker);
    if (at == std::string_view::npos || (at > 0 && page[at - 1] != '\n'))
        return std::unexpected("the template has no line " + std::string(kKeysMarker));
    if (page.find(marker, at + 1) != std::string_view::npos)
        return std::unexpected("the template has more than one line " + std::string(kKeysMarker));
    return std::string(page.substr(0, at)) + std::string(keys) +
           std::string(page.substr(at + marker.size()));
}
