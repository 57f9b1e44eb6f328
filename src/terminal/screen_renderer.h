#pragma once
// Turns frames into the bytes that make a terminal show them. It keeps what the terminal shows and
// sends only the cells that differ, each run of them addressed by its own cursor position, so that a
// glyph that some font draws two cells wide cannot shift the rest of the screen.
#include <array>
#include <cstdint>
#include <string>

#include "terminal/colour_depth.h"
#include "terminal/frame.h"

namespace torvex {

struct TermSize {
    int cols = kColumns;
    int rows = kRows;
    friend constexpr bool operator==(const TermSize&, const TermSize&) = default;
};

// Shown while the terminal is smaller than 80 columns by 24 rows.
inline constexpr const char* kTooSmallNotice =
    "Finestra troppo piccola: servono almeno 80 colonne per 24 righe";

class ScreenRenderer {
public:
    explicit ScreenRenderer(ColourDepth depth) : depth_(depth) { invalidate(); }

    // Appends to out what makes a terminal of this size show the frame.
    void render(const Frame& frame, TermSize size, std::string& out);
    // The terminal's content is unknown (resized, resumed, just started): the next render paints all.
    void invalidate();

private:
    enum class Layout : std::uint8_t { Rows25, Rows24, Notice };
    enum class CursorSeen : std::uint8_t { Unknown, Hidden, Shown };
    struct Look { // a cell as the terminal shows it, in the terminal's own colours
        std::uint8_t ch;
        bool blink;
        std::uint32_t fg, bg;
        friend constexpr bool operator==(const Look&, const Look&) = default;
    };

    Look look_of(const Frame& frame, const Cell& cell) const;
    void begin_full(std::string& out);
    bool draw_row(const Frame& frame, int row, std::string& out);
    void set_pen(const Look& look, std::string& out);
    void draw_cursor(const Frame& frame, int rows, bool wrote, std::string& out);
    void draw_notice(TermSize size, std::string& out);

    ColourDepth depth_;
    std::array<Look, kColumns * kRows> shown_{};
    Look pen_{};
    CursorSeen cursor_ = CursorSeen::Unknown;
    bool shape_known_ = false;
    CursorShape shape_ = CursorShape::Block;
    int cursor_row_ = 0, cursor_col_ = 0;
    bool valid_ = false;
    Layout layout_ = Layout::Rows25;
    TermSize size_{};
};

} // namespace torvex
