#include "terminal/web/web_display.h"

#include "terminal/web/page_bridge.h"

namespace torvex {
namespace {
// The page's terminal takes the whole xterm-like set, in 24-bit colour, and repeats a glyph (REP).
TerminalCaps page_terminal_caps() {
    TerminalCaps caps = xterm_caps(ColourDepth::TrueColour);
    caps.repeat = true;
    return caps;
}

// Cursor hidden, autowrap off (a glyph drawn in the last column must not scroll the screen).
constexpr std::string_view kEnter = "\x1b[?25l\x1b[?7l";
} // namespace

WebDisplay::WebDisplay() : renderer_(page_terminal_caps()) {
    out_ = kEnter;
    renderer_.invalidate(true);
}

void WebDisplay::present(const Frame& frame) {
    if (left_) return;
    renderer_.render(frame, TermSize{}, out_);
    cursor_row_ = frame.cursor_row;
    cursor_col_ = frame.cursor_col;
    page::write(out_);
    out_.clear();
}

void WebDisplay::bell() {
    if (!left_) page::write("\a");
}

void WebDisplay::screen_changed(bool /*resumed*/) { renderer_.invalidate(); }

void WebDisplay::restore() {
    if (left_) return;
    left_ = true;
    out_ += "\x1b[0m\x1b[0 q\x1b[" + std::to_string(cursor_row_) + ';' + std::to_string(cursor_col_) + "H\x1b[?25h";
    page::write(out_);
    out_.clear();
}

} // namespace torvex
