#pragma once
// Where the program leaves the cursor on a terminal without an alternate screen, so that the shell's
// prompt comes below what was drawn and not over it: at the start of the line after the last row in
// use, a line scrolled in when that row is the terminal's last.
#include <string>

#include "terminal/frame.h"
#include "terminal/screen_renderer.h"

namespace torvex {

// The bytes that put the cursor there, for the frame as shown on a terminal of this size: a row is
// in use when it shows a glyph, or a background other than black where colours are shown.
std::string leaving_place(const Frame& frame, TermSize size, const TerminalCaps& caps);

} // namespace torvex
