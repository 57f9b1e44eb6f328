#pragma once
// The bytes that change a terminal, and what the terminal shows once it has them: its cells, the
// current colours and where the cursor stands. Every move is the cheapest one the terminal offers
// that lands on an absolute column, so a glyph that some font draws two cells wide never shifts
// the cells written after the next move.
#include <array>
#include <cstdint>
#include <string>

#include "terminal/frame.h"
#include "terminal/terminal_caps.h"

namespace torvex {

// A cell as the terminal shows it, in the terminal's own colours.
struct Look {
    std::uint8_t ch;
    bool blink;
    std::uint32_t fg, bg;
    friend constexpr bool operator==(const Look&, const Look&) = default;
};

// Colour values that no reduced colour takes: "whatever the colour" (the foreground of a blank) and
// "not known" (the pen after a reset, a cell never drawn).
inline constexpr std::uint32_t kAnyColour = 0xFFFFFFFFu;
inline constexpr std::uint32_t kUnknownColour = 0xFFFFFFFEu;
inline constexpr Look kUnknownLook{0, false, kUnknownColour, kUnknownColour};

inline bool is_blank_code(std::uint8_t code) { return code == ' ' || code == 0; }
inline Look blank_look(std::uint32_t bg) { return Look{' ', false, kAnyColour, bg}; }

class TerminalWriter {
public:
    TerminalWriter(const TerminalCaps& caps, std::string& out)
        : caps_(&caps), glyphs_(&caps.glyph_set()), out_(&out) {
        forget();
    }

    // Nothing is known of the terminal: every cell is drawn again, the pen and cursor are set anew.
    void forget();
    // The terminal's cells are unknown but it was just reset to its default colours.
    void after_reset();

    const Look& shown(int row, int col) const { return cells_[index(row, col)]; }
    const Look& pen() const { return pen_; }
    std::size_t bytes() const { return out_->size(); }
    void redirect(std::string& out) { out_ = &out; }

    // Puts the cursor at row, col (1-based) by the shortest means; exact asks for an absolute
    // position even right after glyphs that a font may draw wide.
    void move_to(int row, int col, bool exact = false);
    // Writes look at the cursor, which then stands one column further.
    void put(const Look& look);
    // Whether a foreground is what the pen has (a blank's kAnyColour always is).
    bool pen_has_fg(std::uint32_t fg) const { return fg == kAnyColour || fg == pen_.fg; }
    // Whether the glyph of code may be repeated: the terminal declares the repeat, and the glyph is one
    // printable ASCII byte. The entry's repeat sends its character as a single byte, and the
    // terminals that declare it (tmux among them) repeat no other.
    bool can_repeat(std::uint8_t code) const {
        const Glyph& g = (*glyphs_)[code];
        return caps_->repeat && g.size == 1 && !g.alternate && g.bytes[0] >= 0x20 && g.bytes[0] < 0x7F;
    }
    // The bytes a glyph is sent as.
    const Glyph& glyph(std::uint8_t code) const { return (*glyphs_)[code]; }
    // The glyph just written, n more times (can_repeat holds for it).
    void repeat(int n);
    void set_pen(const Look& look);
    // With background colour erase: blanks n cells from the cursor, or the rest of the row.
    void erase_chars(int n, std::uint32_t bg);
    void erase_line(std::uint32_t bg);
    // Clears every cell to bg (bce), the pen's foreground set to fg on the way; or to the default
    // colours (bg kUnknownColour).
    void clear(std::uint32_t bg, std::uint32_t fg = kAnyColour);

    // Sends bytes that leave the cells and the pen as they are.
    void raw(std::string_view bytes) { *out_ += bytes; }
    // Back to the normal character set, when the alternate one may be on: what comes after a frame
    // (a notice, the way out, a stop) is written in the normal set.
    void end_alternate();

private:
    static int index(int row, int col) { return (row - 1) * kColumns + (col - 1); }
    int gap_cost(int col) const; // bytes of rewriting the cells from the cursor up to col; -1: not possible
    bool pen_fits(const Look& look) const;
    void append_cup(int row, int col);
    void append_hpa(int col);
    void select_alternate(bool on);

    enum class Alternate : std::uint8_t { Unknown, Off, On };

    const TerminalCaps* caps_;
    const GlyphSet* glyphs_;
    std::string* out_;
    std::array<Look, kColumns * kRows> cells_{};
    Look pen_{};
    int row_ = 0, col_ = 0;  // 0: not known
    bool col_exact_ = false; // only narrow glyphs written since the last absolute move
    Alternate alternate_ = Alternate::Unknown;
};

} // namespace torvex
