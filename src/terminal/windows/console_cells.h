#pragma once
// Drawing on a console that does not process terminal sequences (the legacy console, and wine's): the
// frame written as cells with the console's own attributes, the rows that changed in one call, the
// cursor through the console's cursor calls.
#include <array>

#include "terminal/frame.h"
#include "terminal/windows/win32.h"

namespace torvex {

// The console attribute of a cell: the 16 PC colours, which the console numbers as the PC does.
WORD cell_attributes(const Frame& frame, const Cell& cell);

class ConsoleCells {
public:
    explicit ConsoleCells(HANDLE out) : out_(out) {}
    void draw(const Frame& frame);
    // What the console shows is unknown (the window changed): the next draw writes every row.
    void invalidate() { valid_ = false; }

private:
    HANDLE out_;
    std::array<CHAR_INFO, kColumns * kRows> shown_{};
    bool valid_ = false;
    bool cursor_known_ = false;
    CONSOLE_CURSOR_INFO cursor_{};
};

} // namespace torvex
