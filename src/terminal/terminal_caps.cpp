#include "terminal/terminal_caps.h"

namespace torvex {

std::string entering_bytes(const TerminalCaps& caps) {
    std::string out = caps.enter_screen;
    if (caps.uses_alternate()) out += caps.acs_enable;
    if (caps.cursor_visibility) out += "\x1b[?25l";
    out += "\x1b[?7l";
    return out;
}

std::string leaving_bytes(const TerminalCaps& caps) {
    std::string out;
    // There is no way to read the shape back, so the terminal's default (0) is what it gets.
    if (caps.cursor_shape) out += "\x1b[0 q";
    if (caps.uses_sgr()) out += "\x1b[0m";
    if (caps.uses_alternate()) out += caps.acs_off;
    out += "\x1b[?7h";
    if (caps.cursor_visibility) out += "\x1b[?25h";
    out += caps.leave_screen;
    return out;
}

} // namespace torvex
