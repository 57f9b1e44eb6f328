#pragma once
// The 80x25 cell grid and what the display needs to show it: the part of the console state that a
// display reads.
#include <array>
#include <cstdint>

namespace torvex {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
inline constexpr int kTextRows = 24; // printing and scrolling act on rows 1..24 only

struct Cell {
    std::uint8_t ch = ' '; // code page 437
    std::uint8_t fg = 7;   // colour number: mode 9 0..15; mode 0 0..31 (16..31 blink)
    std::uint8_t bg = 0;   // colour number: mode 9 always 0; mode 0 0..15 (8..15 show as 0..7)
    friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape : std::uint8_t { Block, Underline };

struct Frame {
    // -1 while the console is as the program found it (before the first set_screen_mode)
    int mode = -1;
    std::array<std::uint8_t, 16> slots{}; // mode 9: the EGA colour value (0..63) of each colour number
    std::array<Cell, kColumns * kRows> cells{};
    bool cursor_visible = false;
    CursorShape cursor_shape = CursorShape::Block;
    int cursor_row = 1; // 1..25
    int cursor_col = 1; // 1..80 (a full row shows the cursor at column 80)

    Cell& at(int row, int col) { return cells[(row - 1) * kColumns + (col - 1)]; }
    const Cell& at(int row, int col) const { return cells[(row - 1) * kColumns + (col - 1)]; }
};

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The 6-bit EGA colour value: bits 0,1,2 add 170 to blue, green, red; bits 3,4,5 add 85.
constexpr Rgb ega_rgb(std::uint8_t v) {
    auto level = [v](int hi, int lo) {
        return static_cast<std::uint8_t>(((v >> hi) & 1) * 170 + ((v >> lo) & 1) * 85);
    };
    return {level(2, 5), level(1, 4), level(0, 3)};
}

// Default slot values of mode 9; also the 16 colours of mode 0.
inline constexpr std::array<std::uint8_t, 16> kDefaultSlots = {0,  1,  2,  3,  4,  5,  20, 7,
                                                               56, 57, 58, 59, 60, 61, 62, 63};

// The colours a cell is shown in.
inline Rgb cell_fg_rgb(const Frame& f, const Cell& c) {
    if (f.mode == 9) return ega_rgb(f.slots[c.fg & 15]);
    return ega_rgb(kDefaultSlots[c.fg & 15]);
}
inline Rgb cell_bg_rgb(const Frame& f, const Cell& c) {
    if (f.mode == 9) return ega_rgb(f.slots[0]);
    return ega_rgb(kDefaultSlots[c.bg & 7]);
}
inline bool cell_blinks(const Frame& f, const Cell& c) { return f.mode == 0 && c.fg >= 16; }

} // namespace torvex
