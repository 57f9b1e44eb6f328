#include "terminal/web/web_display.h"

#include "terminal/web/page_bridge.h"

namespace torvex {
namespace {
// Cursor hidden, autowrap off (a glyph drawn in the last column must not scroll the screen).
constexpr std::string_view kEnter = "\x1b[?25l\x1b[?7l";
} // namespace

WebDisplay::WebDisplay() : renderer_(ColourDepth::TrueColour) { out_ = kEnter; }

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
