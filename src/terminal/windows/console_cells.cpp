// Drawing on a console that takes no terminal sequences: the frame written as cells (console_cells.h).
#include "terminal/windows/console_cells.h"

#include <algorithm>
#include <vector>

#include "terminal/colour_depth.h"
#include "text/cp437.h"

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
    return static_cast<WORD>(pc_colour(cell_fg_rgb(frame, cell)) |
                             (pc_colour(cell_bg_rgb(frame, cell)) << 4));
}

ConsoleCells::ConsoleCells(HANDLE out, bool without_colour) : out_(out) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(out, &info)) own_ = static_cast<WORD>(info.wAttributes & 0xff);
    if (without_colour) plain_ = own_;
}

void ConsoleCells::draw(const Frame& frame, TermSize size) {
    const ScreenFit fit = screen_fit(size);
    if (fit == ScreenFit::TooSmall) {
        if (!notice_) draw_notice(size);
        return;
    }
    if (notice_) valid_ = false;
    notice_ = false;
    const int rows = fit == ScreenFit::Rows25 ? kRows : kRows - 1;
    std::array<CHAR_INFO, kColumns * kRows> want{};
    for (std::size_t i = 0; i < want.size(); ++i) {
        const Cell& c = frame.cells[i];
        // Every code has a glyph, so no control character reaches the console.
        want[i].Char.UnicodeChar = static_cast<wchar_t>(cp437_to_unicode(c.ch));
        want[i].Attributes = plain_ ? *plain_ : cell_attributes(frame, c);
    }
    int first = rows, last = -1;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const std::size_t i = static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(col);
            if (!valid_ || !same(want[i], shown_[i])) {
                first = std::min(first, row);
                last = std::max(last, row);
                break;
            }
        }
    }
    const COORD origin = window_origin(out_);
    const bool whole = !valid_;
    if (last >= 0) {
        SMALL_RECT area{origin.X, static_cast<SHORT>(origin.Y + first),
                        static_cast<SHORT>(origin.X + kColumns - 1), static_cast<SHORT>(origin.Y + last)};
        WriteConsoleOutputW(out_, want.data(), COORD{kColumns, kRows}, COORD{0, static_cast<SHORT>(first)},
                            &area);
        shown_ = want;
        valid_ = true;
    }
    if (whole) clear_beyond(size, rows, origin);
    place_cursor(frame, rows);
}

// The window beyond the screen's 80 columns and its rows, blank in the console's own colours: a larger
// window shows nothing of what stood there before, as a terminal's clear leaves it.
void ConsoleCells::clear_beyond(TermSize size, int rows, COORD origin) {
    const auto blank_area = [&](int left, int top, int cols, int height) {
        if (cols <= 0 || height <= 0) return;
        CHAR_INFO blank{};
        blank.Char.UnicodeChar = L' ';
        blank.Attributes = own_;
        std::vector<CHAR_INFO> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(height),
                                     blank);
        SMALL_RECT area{static_cast<SHORT>(origin.X + left), static_cast<SHORT>(origin.Y + top),
                        static_cast<SHORT>(origin.X + left + cols - 1),
                        static_cast<SHORT>(origin.Y + top + height - 1)};
        WriteConsoleOutputW(out_, cells.data(), COORD{static_cast<SHORT>(cols), static_cast<SHORT>(height)},
                            COORD{0, 0}, &area);
    };
    blank_area(kColumns, 0, size.cols - kColumns, size.rows);
    blank_area(0, rows, std::min(size.cols, kColumns), size.rows - rows);
}

void ConsoleCells::place_cursor(const Frame& frame, int rows) {
    const bool visible = frame.cursor_visible && frame.cursor_row <= rows;
    const CONSOLE_CURSOR_INFO cursor{frame.cursor_shape == CursorShape::Underline ? 25u : 100u,
                                     visible ? TRUE : FALSE};
    if (!cursor_known_ || cursor.dwSize != cursor_.dwSize || cursor.bVisible != cursor_.bVisible) {
        SetConsoleCursorInfo(out_, &cursor);
        cursor_ = cursor;
        cursor_known_ = true;
    }
    const COORD origin = window_origin(out_);
    if (visible)
        SetConsoleCursorPosition(out_, COORD{static_cast<SHORT>(origin.X + frame.cursor_col - 1),
                                             static_cast<SHORT>(origin.Y + frame.cursor_row - 1)});
}

// The notice in the console's plain grey on black, the rest of the window blank, the cursor hidden.
void ConsoleCells::draw_notice(TermSize size) {
    constexpr WORD kPlain = 0x07;
    std::vector<CHAR_INFO> window(static_cast<std::size_t>(size.cols) * static_cast<std::size_t>(size.rows));
    for (CHAR_INFO& c : window) {
        c.Char.UnicodeChar = L' ';
        c.Attributes = kPlain;
    }
    for (const NoticeLine& line : notice_layout(size)) {
        for (std::size_t k = 0; k < line.text.size() && line.col - 1 + static_cast<int>(k) < size.cols; ++k) {
            const std::size_t at = static_cast<std::size_t>((line.row - 1) * size.cols + line.col - 1) + k;
            window[at].Char.UnicodeChar = static_cast<wchar_t>(static_cast<unsigned char>(line.text[k]));
        }
    }
    const COORD origin = window_origin(out_);
    SMALL_RECT area{origin.X, origin.Y, static_cast<SHORT>(origin.X + size.cols - 1),
                    static_cast<SHORT>(origin.Y + size.rows - 1)};
    WriteConsoleOutputW(out_, window.data(),
                        COORD{static_cast<SHORT>(size.cols), static_cast<SHORT>(size.rows)}, COORD{0, 0},
                        &area);
    const CONSOLE_CURSOR_INFO hidden{cursor_known_ ? cursor_.dwSize : 100u, FALSE};
    SetConsoleCursorInfo(out_, &hidden);
    cursor_ = hidden;
    cursor_known_ = true;
    notice_ = true;
    valid_ = false;
}

} // namespace torvex
