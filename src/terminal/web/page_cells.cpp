// A frame as the page receives it: three words for each of the 80x25 cells (page_cells.h).
#include "terminal/web/page_cells.h"

#include "text/cp437.h"

namespace torvex {
namespace {
std::uint32_t rgb_word(Rgb c) {
    return (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}
} // namespace

void page_cells_of(const Frame& frame, PageCells& out) {
    for (std::size_t i = 0; i < frame.cells.size(); ++i) {
        const Cell& cell = frame.cells[i];
        const std::uint32_t bg = rgb_word(cell_bg_rgb(frame, cell));
        const bool blank = cell.ch == ' ' || cell.ch == 0;
        std::uint32_t* w = &out[i * kWordsPerCell];
        w[0] = blank ? std::uint32_t{' '}
                     : (static_cast<std::uint32_t>(cp437_to_unicode(cell.ch)) |
                        (cell_blinks(frame, cell) ? kBlinkBit : 0U));
        w[1] = rgb_word(cell_fg_rgb(frame, cell));
        w[2] = bg;
    }
}

} // namespace torvex
