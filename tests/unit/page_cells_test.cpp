// The cells the page draws: the glyphs of the code page (the PC's symbols for the control codes), the
// console's colours in 24-bit, mode 9's slots, mode 0's blinking (never a blank's).
#include <gtest/gtest.h>

#include "terminal/web/page_cells.h"

namespace torvex::testing {
namespace {

struct Shown {
    std::uint32_t ch, fg, bg;
    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown shown_at(const Frame& f, int row, int col) {
    PageCells cells{};
    page_cells_of(f, cells);
    const std::size_t i = static_cast<std::size_t>(((row - 1) * kColumns + (col - 1)) * kWordsPerCell);
    return {cells[i], cells[i + 1], cells[i + 2]};
}

TEST(PageCells, ModeNineTakesItsColoursFromTheSlots) {
    Frame f;
    f.mode = 9;
    f.slots = kDefaultSlots;
    f.slots[0] = 17; // the background of every cell: red 0, green 85, blue 170
    f.at(16, 31) = Cell{'M', 11, 0};
    EXPECT_EQ(shown_at(f, 16, 31), (Shown{'M', 0x55FFFF, 0x0055AA}));
    f.slots[11] = 36; // a slot changed: the cells of that colour change with it
    EXPECT_EQ(shown_at(f, 16, 31), (Shown{'M', 0xFF0000, 0x0055AA}));
}

TEST(PageCells, ModeZeroBlinksAndHasItsOwnBackgrounds) {
    Frame f;
    f.mode = 0;
    f.at(1, 1) = Cell{0xDB, 16 + 14, 1}; // blinking yellow on blue
    f.at(1, 2) = Cell{0x16, 7, 9};       // a bright background shows as its dark half
    EXPECT_EQ(shown_at(f, 1, 1), (Shown{0x2588 | kBlinkBit, 0xFFFF55, 0x0000AA}));
    EXPECT_EQ(shown_at(f, 1, 2), (Shown{0x25AC, 0xAAAAAA, 0x0000AA}));
}

TEST(PageCells, BlanksDoNotBlinkAndKeepTheirForegroundForTheCursor) {
    Frame f;
    f.mode = 0;
    f.at(25, 80) = Cell{0, 16 + 15, 4};
    f.at(25, 79) = Cell{' ', 12, 4};
    EXPECT_EQ(shown_at(f, 25, 80), (Shown{' ', 0xFFFFFF, 0xAA0000}));
    EXPECT_EQ(shown_at(f, 25, 79), (Shown{' ', 0xFF5555, 0xAA0000}));
}

} // namespace
} // namespace torvex::testing
