#pragma once
// The terminal database: what the entry that TERM names declares, in the few capabilities the display
// uses. Only terminfo_db.cpp knows the database library, which it opens at run time.
#include <optional>
#include <string>

namespace torvex {

struct TerminfoEntry {
    bool hardcopy = false;
    bool bce = false;
    int colours = -1; // -1: not declared
    // The strings, padding removed; the parameterised ones expanded for a sample: the cursor to row
    // 12, column 40 and to the top left, to column 40, erase 5 characters, cursor shape 2, "x" five
    // times.
    std::optional<std::string> cup_12_40, cup_1_1, hpa_40, ech_5, el, clear, smcup, rmcup, civis, ss_2, blink,
        rep_x_5;
};

// The entry for term; nullopt when the database has none (or the program was built without it).
std::optional<TerminfoEntry> read_terminfo(const char* term);

} // namespace torvex
