#pragma once
// A frame as the page receives it: for each of the 80x25 cells, row by row, three words. Pure, so that
// it is tested on every build.
#include <array>
#include <cstdint>

#include "terminal/frame.h"

namespace torvex {

// What the page receives for one cell: the character its code page 437 code shows (a Unicode code
// point, all in the basic plane) with the blink bit, the foreground and the background as 0xRRGGBB.
inline constexpr int kWordsPerCell = 3;
inline constexpr std::uint32_t kBlinkBit = 1U << 24;
using PageCells = std::array<std::uint32_t, kColumns * kRows * kWordsPerCell>;

// The cells of a frame as the page shows them. A blank does not blink; its foreground is kept for
// the cursor, which shows in the colours of its cell the other way round.
void page_cells_of(const Frame& frame, PageCells& out);

} // namespace torvex
