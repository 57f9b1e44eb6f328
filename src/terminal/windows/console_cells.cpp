#include "terminal/windows/console_cells.h"

#include <algorithm>

#include "terminal/colour_depth.h"
#include "terminal/cp437.h"

namespace torvex {

namespace {

// The ANSI numbering has red and blue the other way round from the PC's.
WORD pc_colour(Rgb rgb) {
    const int ansi = nearest_ansi16(rgb);
    return static_cast<WORD>((ansi & 8) | ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2));
}

bool same(const CHAR_INFO& a, const CHAR_INFO& b) {
    return a.Char.UnicodeChar == b.Char.UnicodeChar && a.Attributes == b.Attributes;
}

// The top left corner of the window in the console's buffer, which may be larger than the window.
COORD window_origin(HANDLE out) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(out, &info)) return {0, 0};
    return {info.srWindow.Left, info.srWindow.Top};
}

} // namespace

WORD cell_attributes(const Frame& frame, const Cell& cell) {
    return static_cast<WORD>(pc_colour(cell_fg_rgb(frame, cell)) | (pc_colour(cell_bg_rgb(frame, cell)) << 4));
}

void ConsoleCells::draw(const Frame& frame) {
    std::array<CHAR_INFO, kColumns * kRows> want{};
    for (std::size_t i = 0; i < want.size(); ++i) {
        const Cell& c = frame.cells[i];
        // Every code has a glyph, so no control character reaches the console.
        want[i].Char.UnicodeChar = static_cast<wchar_t>(cp437_to_unicode(c.ch));
        want[i].Attributes = cell_attributes(frame, c);
    }
    int first = kRows, last = -1;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const std::size_t i = static_cast<std::size_t>(row * kColumns + col);
            if (!valid_ || !same(want[i], shown_[i])) {
                first = std::min(first, row);
                last = std::max(last, row);
                break;
            }
        }
    }
    const COORD origin = window_origin(out_);
    if (last >= 0) {
        SMALL_RECT area{origin.X, static_cast<SHORT>(origin.Y + first), static_cast<SHORT>(origin.X + kColumns - 1),
                        static_cast<SHORT>(origin.Y + last)};
        WriteConsoleOutputW(out_, want.data(), COORD{kColumns, kRows}, COORD{0, static_cast<SHORT>(first)}, &area);
        shown_ = want;
        valid_ = true;
    }
    const CONSOLE_CURSOR_INFO cursor{frame.cursor_shape == CursorShape::Underline ? 25u : 100u,
                                     frame.cursor_visible ? TRUE : FALSE};
    if (!cursor_known_ || cursor.dwSize != cursor_.dwSize || cursor.bVisible != cursor_.bVisible) {
        SetConsoleCursorInfo(out_, &cursor);
        cursor_ = cursor;
        cursor_known_ = true;
    }
    if (frame.cursor_visible)
        SetConsoleCursorPosition(out_, COORD{static_cast<SHORT>(origin.X + frame.cursor_col - 1),
                                             static_cast<SHORT>(origin.Y + frame.cursor_row - 1)});
}

} // namespace torvex
