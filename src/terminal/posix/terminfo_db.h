#pragma once
// The terminal database: what the entry that TERM names declares, in the few capabilities the display
// uses, read from the compiled entry itself (terminfo_file.h) and expanded by the program's own
// evaluator of the integer parameter forms (terminfo_params.h).
#include <optional>
#include <string>

namespace torvex {

class CompiledEntry;

struct TerminfoEntry {
    bool hardcopy = false;
    bool generic = false; // a name for a kind of line (a network, a modem), not a terminal
    bool bce = false;
    int colours = -1; // -1: not declared
    // The strings, padding removed; the parameterised ones expanded for a sample: the cursor to row
    // 12, column 40 and to the top left, to column 40, erase 5 characters, cursor shape 2, "x" five
    // times; the cursor's shape given back (Se). Absent also when the string uses a parameter form
    // that is not evaluated.
    std::optional<std::string> cup_12_40, cup_1_1, hpa_40, ech_5, el, clear, smcup, rmcup, civis, ss_2, se,
        blink, rep_x_5;
    // The alternate character set: its line-drawing pairs, switching to it and back, making it ready.
    std::optional<std::string> acsc, smacs, rmacs, enacs;
};

// What the compiled entry declares.
TerminfoEntry terminfo_entry_of(const CompiledEntry& compiled);

// The entry for term along the search path of this process's environment; nullopt when the database
// has none.
std::optional<TerminfoEntry> read_terminfo(const char* term);

} // namespace torvex
