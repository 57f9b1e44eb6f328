// Terminal multiplexers, and the abilities that each draws right (multiplexer.h).
#include "terminal/multiplexer.h"

#include <string_view>

namespace torvex {

Multiplexers detect_multiplexers(const char* tmux, const char* sty, const char* term) {
    const std::string_view name = term ? term : "";
    Multiplexers found;
    const bool in_tmux = tmux && *tmux;
    found.tmux = in_tmux || name.starts_with("tmux");
    // tmux's own default entry is "screen": with TMUX set such a TERM names tmux.
    found.screen = (sty && *sty) || (!in_tmux && name.starts_with("screen"));
    return found;
}

void limit_to_multiplexers(TerminalCaps& caps, Multiplexers found) {
    if (!found.screen) return;
    caps.repeat = false;
    caps.bce = false;
    if (caps.colours == ColourDepth::TrueColour) caps.colours = ColourDepth::Indexed256;
}

} // namespace torvex
