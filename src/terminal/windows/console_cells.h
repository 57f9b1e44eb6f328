#pragma once
// Drawing on a console that does not process terminal sequences (the legacy console, and wine's): the
// frame written as cells with the console's own attributes, the rows that changed in one call, the
// cursor through the console's cursor calls.
#include <array>
#include <optional>

#include "terminal/frame.h"
#include "terminal/screen_renderer.h"
#include "terminal/windows/win32.h"

namespace torvex {

// The console attribute of a cell: the 16 PC colours, which the console numbers as the PC does.
WORD cell_attributes(const Frame& frame, const Cell& cell);

class ConsoleCells {
public:
    // Without colour (NO_COLOR) every cell takes the attributes the console had at start.
    ConsoleCells(HANDLE out, bool without_colour);
    // Draws the frame on a window of this size: all 25 rows, rows 1 to 24 on a window of 24 rows, or
    // the notice on a smaller one, as on a terminal. A larger window is blank beyond the screen.
    void draw(const Frame& frame, TermSize size);
    // What the console shows is unknown (the window changed): the next draw writes every row.
    void invalidate() { valid_ = notice_ = false; }
    // The last draw showed the notice: the console is too small.
    bool shows_notice() const { return notice_; }

private:
    void draw_notice(TermSize size);
    void clear_beyond(TermSize size, int rows, COORD origin);
    void place_cursor(const Frame& frame, int rows);

    HANDLE out_;
    WORD own_ = 0x07;           // the console's attributes at start, for what the screen leaves blank
    std::optional<WORD> plain_; // the one attribute of every cell, without colour
    std::array<CHAR_INFO, kColumns * kRows> shown_{};
    bool valid_ = false;  // shown_ is what the window shows
    bool notice_ = false; // the notice is shown instead
    bool cursor_known_ = false;
    CONSOLE_CURSOR_INFO cursor_{};
};

} // namespace torvex
