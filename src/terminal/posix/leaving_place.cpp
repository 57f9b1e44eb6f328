// Where the cursor is left on a terminal without an alternate screen (leaving_place.h).
#include "terminal/posix/leaving_place.h"

#include "terminal/fixed_sequences.h"

namespace torvex {

namespace {

bool row_in_use(const Frame& f, int row, bool colours) {
    for (int col = 1; col <= kColumns; ++col) {
        const Cell& c = f.at(row, col);
        if (c.ch != ' ' && c.ch != 0 && c.ch != 255) return true;
        if (colours && !(cell_bg_rgb(f, c) == Rgb{0, 0, 0})) return true;
    }
    return false;
}

} // namespace

std::string leaving_place(const Frame& frame, TermSize size, const TerminalCaps& caps) {
    const ScreenFit fit = screen_fit(size);
    int last = size.rows; // the notice of a terminal too small: below everything
    if (fit != ScreenFit::TooSmall) {
        last = 0;
        const int shown = fit == ScreenFit::Rows25 ? kRows : kRows - 1;
        for (int row = shown; row >= 1 && last == 0; --row)
            if (row_in_use(frame, row, caps.colours != ColourDepth::None)) last = row;
    }
    if (last < size.rows) return std::string(seq::kCsi) + std::to_string(last + 1) + ";1H";
    return std::string(seq::kCsi) + std::to_string(size.rows) + ";1H\n";
}

} // namespace torvex
