// What a terminal can do, as data, and the xterm-like set for the rest (terminal_caps.h).
#include "terminal/terminal_caps.h"

namespace torvex {

std::string entering_bytes(const TerminalCaps& caps) {
    std::string out = caps.enter_screen;
    if (caps.uses_alternate()) out += caps.acs_enable;
    if (caps.cursor_visibility) out += seq::kHideCursor;
    out += seq::kAutowrapOff;
    return out;
}

std::string leaving_bytes(const TerminalCaps& caps, const Leaving& how) {
    std::string out;
    if (caps.cursor_shape && how.shape_changed) out += caps.cursor_shape_reset;
    if (caps.uses_sgr()) out += seq::kResetAttributes;
    if (caps.uses_alternate()) out += caps.acs_off;
    if (how.clear) out += caps.clear;
    out += seq::kAutowrapOn;
    if (caps.cursor_visibility) out += seq::kShowCursor;
    out += caps.leave_screen;
    return out;
}

} // namespace torvex
