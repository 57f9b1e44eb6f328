#pragma once
// An independent terminal emulator (libvterm) that the program's output is fed into, so that tests
// assert what a user's terminal would show: the cells, their colours, the cursor and the modes.
#include <cstdint>
#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

namespace torvex::testing {

struct Colour {
    int r = 0, g = 0, b = 0;
    int index = -1; // the palette index when the terminal received an indexed colour; -1: RGB
    friend bool operator==(const Colour&, const Colour&) = default;
};

class VtScreen {
public:
    // utf8: the terminal reads UTF-8; else it reads Latin-1, one byte a character, as a terminal in
    // such a locale does (the bytes are turned into UTF-8 for libvterm on the way in).
    VtScreen(int rows, int cols, bool utf8 = true);
    ~VtScreen();
    VtScreen(const VtScreen&) = delete;
    VtScreen& operator=(const VtScreen&) = delete;

    void feed(std::string_view bytes);
    void resize(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Row (1-based) as UTF-8, one character a cell, trailing blanks kept.
    std::string row(int row) const;
    // The character of one cell (1-based) as UTF-8.
    std::string text_at(int row, int col) const;
    // Colours as RGB; the index too for indexed colours.
    Colour fg(int row, int col) const;
    Colour bg(int row, int col) const;
    bool blink(int row, int col) const;

    bool cursor_visible() const { return cursor_visible_; }
    int cursor_shape() const { return cursor_shape_; } // VTERM_PROP_CURSORSHAPE_*
    bool cursor_blinks() const { return cursor_blink_; }
    bool alt_screen() const { return alt_screen_; }
    int cursor_row() const; // 1-based
    int cursor_col() const;
    int bells() const { return bells_; }

private:
    friend struct VtAccess;

    VTerm* vt_;
    VTermScreen* screen_;
    int rows_, cols_;
    bool latin1_ = false;
    bool cursor_visible_ = true;
    int cursor_shape_ = 1;
    bool cursor_blink_ = true;
    bool alt_screen_ = false;
    int bells_ = 0;
};

} // namespace torvex::testing
