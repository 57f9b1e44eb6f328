#pragma once
// What the program makes of the terminal on standard output: a screen to draw on, with the abilities
// its description declares, or (when it cannot place the cursor) a transcript of plain text.
#include <optional>

#include "terminal/posix/locale_charset.h"
#include "terminal/posix/terminfo_db.h"
#include "terminal/terminal_caps.h"

namespace torvex {

struct TerminalChoice {
    bool transcript = false;
    TerminalCaps caps;
};

// From TERM, COLORTERM and NO_COLOR (each may be null) and the database's entry for TERM:
// - TERM unset, empty or "dumb", or an entry that cannot address the cursor in the ECMA-48 form:
//   a transcript;
// - an entry: what it declares; 24-bit colour when COLORTERM says so and the entry has colours;
// - no entry: the xterm-like set, colours as TERM's name and COLORTERM suggest;
// - NO_COLOR set and not empty: no colour, whatever the rest says.
TerminalChoice choose_terminal(const char* term, const char* colorterm, const char* no_color,
                               const std::optional<TerminfoEntry>& entry);

// The glyphs sent in the locale's character set: UTF-8 as they are; in another set its own bytes, the
// alternate character set the caps declare, or ASCII stand-ins.
void use_charset(TerminalCaps& caps, const LocaleCharset& set);

// The same for this process: its environment and the database, limited to what the multiplexers it
// runs in (TMUX, STY) draw right, in the character set of its locale.
TerminalChoice choose_terminal_from_environment();

} // namespace torvex
