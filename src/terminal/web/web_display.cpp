// The display in the page: each frame handed to the page as its cells (web_display.h).
#include "terminal/web/web_display.h"

#include "terminal/web/page_bridge.h"
#include "text/cp437.h"

namespace torvex {

void PageLines::put_char(std::uint8_t cp437) { append_utf8(pending_, cp437); }

void PageLines::send() {
    page::lines(pending_);
    pending_.clear();
}

void WebDisplay::present(const Frame& frame) {
    if (left_) return;
    lines_.send();
    page_cells_of(frame, cells_);
    cursor_row_ = frame.cursor_row;
    cursor_col_ = frame.cursor_col;
    page::show(cells_.data(),
               page::CursorState{frame.cursor_row, frame.cursor_col, frame.cursor_visible,
                                 frame.cursor_shape == CursorShape::Underline},
               bells_);
    bells_ = 0;
}

void WebDisplay::bell() {
    if (!left_) ++bells_;
}

void WebDisplay::restore() {
    if (left_) return;
    left_ = true;
    lines_.send();
    page::show(cells_.data(), page::CursorState{cursor_row_, cursor_col_, true, false}, bells_);
    bells_ = 0;
}

} // namespace torvex
