#pragma once
// Terminal multiplexers: the program's output is read first by the multiplexer it runs in, whatever
// TERM says about the terminal behind it, so the abilities used are only those that the multiplexer
// itself draws right.
#include <cstdint>

#include "terminal/terminal_caps.h"

namespace torvex {

// The multiplexers found between the program and the terminal; both when one runs inside the other.
struct Multiplexers {
    bool tmux = false;
    bool screen = false;
    friend constexpr bool operator==(const Multiplexers&, const Multiplexers&) = default;
};

// From the values of TMUX, STY and TERM (each may be null): TMUX set names tmux, STY set names GNU
// screen, and a TERM beginning with "tmux" or "screen" names the one it is the entry of; but with TMUX
// set a TERM of "screen" is tmux's own default entry.
Multiplexers detect_multiplexers(const char* tmux, const char* sty, const char* term);

// Takes away what the multiplexers do not draw right. tmux repeats only printable ASCII, which the
// renderer never asks more of; GNU screen repeats nothing, erases in its default colours (its
// background colour erase is off unless its user turns it on) and shows at most 256 colours.
void limit_to_multiplexers(TerminalCaps& caps, Multiplexers found);

} // namespace torvex
