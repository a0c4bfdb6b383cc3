// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

// Instructions as callgrind counts them, beside wall times that a shared machine makes noisy.
// A benchmark program runs itself again under valgrind as `self --counted=NAME`, and its main
// then does the work of NAME once uncounted, so that neither a cold cache nor the first call's
// symbol binding is counted, and once more in the extern "C" function NAME, the one counted.

// The option that asks a benchmark program for the work of one counted function.
inline constexpr std::string_view kCountedOption = "--counted=";

// The function named by `--counted=NAME` in argv, or empty.
inline std::string_view CountedName(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]).starts_with(kCountedOption))
        return std::string_view(argv[1]).substr(kCountedOption.size());
    return {};
}

// The instructions callgrind counts in the function `name` of the program `self`, run as
// above; 0 without valgrind.
inline double CountedInstructions(const char* self, const char* name) {
    const std::string command = "LD_BIND_NOW=1 valgrind --tool=callgrind "
                                "--callgrind-out-file=/dev/null --toggle-collect=" +
                                std::string(name) + " '" + self + "' " +
                                std::string(kCountedOption) + name + " 2>&1";
    std::FILE* out = popen(command.c_str(), "r");
    if (out == nullptr)
        return 0;
    char line[512];
    double instructions = 0;
    while (std::fgets(line, sizeof line, out) != nullptr)
        if (const char* collected = std::strstr(line, "Collected : "))
            instructions = std::strtod(collected + std::strlen("Collected : "), nullptr);
    pclose(out);
    return instructions;
}
