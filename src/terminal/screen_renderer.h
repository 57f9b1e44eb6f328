#pragma once
// Turns frames into the bytes that make a terminal show them. It keeps what the terminal shows and
// sends what makes it equal to the frame in as few bytes as the terminal's abilities allow: the
// colours set only when they change, blank runs erased where the terminal erases with the current
// background, the cursor moved only where writing the cells between would cost more.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/frame.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_writer.h"

namespace torvex {

struct TermSize {
    int cols = kColumns;
    int rows = kRows;
    friend constexpr bool operator==(const TermSize&, const TermSize&) = default;
};

// The notice shown while the terminal is smaller than 80 columns by 24 rows, in the words the console
// gives it when it is attached (the terminal layer has none of its own); nothing is shown until then.
void set_too_small_notice(std::string_view text);
std::string_view too_small_notice();

// How the screen fits a terminal of a given size: all 25 rows; rows 1 to 24 on a terminal of 24 rows
// (row 25 is then not shown); or not at all, and the notice is shown instead.
enum class ScreenFit : std::uint8_t { Rows25, Rows24, TooSmall };
ScreenFit screen_fit(TermSize size);

// Where the notice stands on a terminal of this size: on one line when it fits, else its two halves
// (before and after its first ": ") each on lines of their own, centred; rows and columns from 1.
struct NoticeLine {
    int row;
    int col;
    std::string text;
};
std::vector<NoticeLine> notice_layout(TermSize size);

class ScreenRenderer {
public:
    explicit ScreenRenderer(TerminalCaps caps);
    ScreenRenderer(const ScreenRenderer&) = delete;
    ScreenRenderer& operator=(const ScreenRenderer&) = delete;

    // Appends to out what makes a terminal of this size show the frame.
    void render(const Frame& frame, TermSize size, std::string& out);
    // The terminal's content is unknown (resized, resumed, just started): the next render paints all.
    // cursor_hidden: the caller has just hidden the cursor.
    void invalidate(bool cursor_hidden = false);
    const TerminalCaps& caps() const { return caps_; }
    // The last render showed the notice: the terminal is too small.
    bool showing_notice() const { return fit_ == ScreenFit::TooSmall && valid_; }
    // A render has set the cursor's shape: the terminal's own is to be given back at the end.
    bool shape_sent() const { return shape_sent_; }

private:
    enum class CursorSeen : std::uint8_t { Unknown, Hidden, Shown };
    using Wanted = std::array<Look, kColumns * kRows>;

    // The colours of the frame's colour numbers in the terminal's depth: rebuilt only when the mode or
    // a colour slot changes (whether it was).
    bool update_palette(const Frame& frame);
    Look look_of(const Cell& cell) const;
    // Erased cells show the background asked for: the terminal erases in the current background,
    // or no colour is shown at all.
    bool erase_paints() const { return caps_.bce || caps_.colours == ColourDepth::None; }
    void draw_rows(int rows, TerminalWriter& w) const;
    void draw_row(int row, TerminalWriter& w) const;
    std::uint32_t common_background(int rows) const;
    std::uint32_t first_foreground(int rows) const;
    void draw_cursor(const Frame& frame, int rows, std::string& out);
    void draw_notice(TermSize size, std::string& out);

    struct Palette {
        bool built = false;
        int mode = 0;
        std::array<std::uint8_t, 16> slots{};
        std::array<std::uint32_t, 32> fg{}; // by foreground colour number (mode 0: 16..31 blink)
        std::array<bool, 32> blink{};
        std::array<std::uint32_t, 16> bg{}; // by background colour number
    };

    TerminalCaps caps_;
    Palette palette_;
    Wanted want_{};                              // the frame last drawn, as the terminal shows it
    std::array<Cell, kColumns * kRows> drawn_{}; // and its cells
    std::string scratch_;
    TerminalWriter writer_;
    CursorSeen cursor_ = CursorSeen::Unknown;
    bool shape_known_ = false;
    bool shape_sent_ = false;
    CursorShape shape_ = CursorShape::Block;
    bool valid_ = false;
    ScreenFit fit_ = ScreenFit::Rows25;
    TermSize size_{};
};

} // namespace torvex
