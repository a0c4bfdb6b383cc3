// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Writes the manual page from its template, with the keys from the program's own table, while
// Permora is built: manual_page TEMPLATE OUTPUT
#include "key_table.h"
#include "manual_keys.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: manual_page TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "manual_page: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto written = WithKeys(page, ManualKeys(KeyTable()));
    if (!written) {
        std::cerr << "manual_page: " << argv[1] << ": " << written.error() << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << *written;
    if (!out.flush()) {
        std::cerr << "manual_page: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
