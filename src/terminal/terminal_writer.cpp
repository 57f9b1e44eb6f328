// The bytes that change a terminal, and what it shows once it has them (terminal_writer.h).
#include "terminal/terminal_writer.h"

#include "terminal/fixed_sequences.h"

namespace torvex {

namespace {

using seq::kCsi;

int digits(int v) { return v >= 100 ? 3 : v >= 10 ? 2 : 1; }

// Lengths of the moves: CSI r;c H (";c" left out for column 1, both for the top left), CSI c G.
int cup_cost(int row, int col) {
    if (row == 1 && col == 1) return 3;
    return 3 + digits(row) + (col == 1 ? 0 : 1 + digits(col));
}
int hpa_cost(int col) { return 3 + (col == 1 ? 0 : digits(col)); }

} // namespace

void TerminalWriter::forget() {
    cells_.fill(kUnknownLook);
    pen_ = kUnknownLook;
    row_ = col_ = 0;
    col_exact_ = false;
    alternate_ = Alternate::Unknown;
}

void TerminalWriter::after_reset() {
    forget();
    pen_.fg = pen_.bg = kUnknownColour;
    pen_.blink = false;
}

void TerminalWriter::append_cup(int row, int col) {
    *out_ += kCsi;
    if (row != 1 || col != 1) *out_ += std::to_string(row);
    if (col != 1) {
        *out_ += ';';
        *out_ += std::to_string(col);
    }
    *out_ += 'H';
}

void TerminalWriter::append_hpa(int col) {
    *out_ += kCsi;
    if (col != 1) *out_ += std::to_string(col);
    *out_ += 'G';
}

bool TerminalWriter::pen_fits(const Look& look) const {
    if (look.bg != pen_.bg) return false;
    if (look.fg == kAnyColour) return true;
    return look.fg == pen_.fg && look.blink == pen_.blink;
}

int TerminalWriter::gap_cost(int col) const {
    if (row_ == 0 || col_ == 0 || col_ > col) return -1;
    int cost = 0;
    for (int c = col_; c < col; ++c) {
        const Look& have = cells_[index(row_, c)];
        if (have.fg == kUnknownColour || have.bg == kUnknownColour || !pen_fits(have)) return -1;
        const Glyph& g = glyph(have.ch);
        if (caps_->uses_alternate() && alternate_ != (g.alternate ? Alternate::On : Alternate::Off))
            return -1;
        cost += g.size;
    }
    return cost;
}

void TerminalWriter::move_to(int row, int col, bool exact) {
    if (row_ == row && col_ == col && (col_exact_ || !exact)) return;
    enum class How { Cup, Hpa, Cr, Gap, Feeds };
    How how = How::Cup;
    int best = cup_cost(row, col);
    auto consider = [&](How h, int cost) {
        if (cost >= 0 && cost < best) how = h, best = cost;
    };
    if (row_ == row) {
        if (col == 1) consider(How::Cr, 1);
        if (caps_->column_address) consider(How::Hpa, hpa_cost(col));
        if (!exact) consider(How::Gap, gap_cost(col));
    } else if (row_ != 0 && row_ < row) {
        // Line feeds keep the column: then a carriage return or an absolute column where needed.
        const int feeds = row - row_;
        int tail = best; // not possible
        if (col == 1) tail = 1;
        else if (caps_->column_address) tail = hpa_cost(col);
        if (col_ == col && (col_exact_ || !exact)) tail = 0;
        consider(How::Feeds, feeds + tail);
    }
    switch (how) {
    case How::Cup: append_cup(row, col); break;
    case How::Hpa: append_hpa(col); break;
    case How::Cr: *out_ += '\r'; break;
    case How::Gap:
        for (int c = col_; c < col; ++c) *out_ += glyph(cells_[index(row, c)].ch).text();
        row_ = row, col_ = col;
        return; // exactness as it was
    case How::Feeds:
        out_->append(static_cast<std::size_t>(row - row_), '\n');
        if (col_ != col || (!col_exact_ && exact)) {
            if (col == 1) *out_ += '\r';
            else append_hpa(col);
        }
        break;
    }
    row_ = row, col_ = col;
    col_exact_ = true;
}

void TerminalWriter::put(const Look& look) {
    set_pen(look);
    const Glyph& g = glyph(look.ch);
    if (caps_->uses_alternate()) select_alternate(g.alternate);
    *out_ += g.text();
    cells_[index(row_, col_)] = look;
    if (g.size > 1) col_exact_ = false;
    // Past the last column the cursor is wherever the terminal keeps it (autowrap is off).
    col_ = col_ >= kColumns ? 0 : col_ + 1;
}

void TerminalWriter::select_alternate(bool on) {
    const Alternate want = on ? Alternate::On : Alternate::Off;
    if (alternate_ == want) return;
    *out_ += on ? caps_->acs_on : caps_->acs_off;
    alternate_ = want;
}

void TerminalWriter::end_alternate() {
    if (caps_->uses_alternate() && alternate_ != Alternate::Off) select_alternate(false);
}

void TerminalWriter::repeat(int n) {
    const Look look = cells_[index(row_, col_ - 1)];
    *out_ += kCsi;
    if (n != 1) *out_ += std::to_string(n);
    *out_ += 'b';
    for (int i = 0; i < n; ++i) cells_[index(row_, col_ + i)] = look;
    col_ = col_ + n > kColumns ? 0 : col_ + n;
}

void TerminalWriter::set_pen(const Look& look) {
    std::string params;
    auto next = [&params] {
        if (!params.empty()) params += ';';
    };
    const ColourDepth depth = caps_->colours;
    if (depth != ColourDepth::None) {
        if (look.fg != kAnyColour && look.fg != pen_.fg) {
            next();
            append_fg_param(params, look.fg, depth);
        }
        if (look.bg != pen_.bg) {
            next();
            append_bg_param(params, look.bg, depth);
        }
    }
    if (look.fg != kAnyColour) pen_.fg = look.fg;
    pen_.bg = look.bg;
    if (caps_->blink && look.fg != kAnyColour && look.blink != pen_.blink) {
        next();
        params += look.blink ? "5" : "25";
    }
    if (look.fg != kAnyColour) pen_.blink = look.blink;
    if (params.empty()) return;
    *out_ += kCsi;
    *out_ += params;
    *out_ += 'm';
}

void TerminalWriter::erase_chars(int n, std::uint32_t bg) {
    set_pen(blank_look(bg));
    *out_ += kCsi;
    if (n != 1) *out_ += std::to_string(n);
    *out_ += 'X';
    for (int c = col_; c < col_ + n && c <= kColumns; ++c) cells_[index(row_, c)] = blank_look(bg);
}

void TerminalWriter::erase_line(std::uint32_t bg) {
    set_pen(blank_look(bg));
    *out_ += kCsi;
    *out_ += 'K';
    for (int c = col_; c <= kColumns; ++c) cells_[index(row_, c)] = blank_look(bg);
}

void TerminalWriter::clear(std::uint32_t bg, std::uint32_t fg) {
    if (bg == kUnknownColour) {
        if (caps_->uses_sgr()) *out_ += seq::kResetAttributes;
        after_reset();
        *out_ += caps_->clear;
        // Whatever the default colours are, they are not a colour the frames ask for.
        row_ = col_ = 1;
        col_exact_ = true;
        return;
    }
    // The foreground of the glyphs to come, set with the background in one sequence.
    set_pen(Look{' ', false, fg, bg});
    *out_ += caps_->clear;
    cells_.fill(blank_look(bg));
    row_ = col_ = 1;
    col_exact_ = true;
}

} // namespace torvex
