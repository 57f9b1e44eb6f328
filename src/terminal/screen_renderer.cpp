#include "terminal/screen_renderer.h"

#include <string_view>
#include <vector>

#include "terminal/cp437.h"

namespace torvex {

namespace {

// Colour values that no reduced colour takes: "whatever the colour" (the foreground of a blank) and
// "not known" (the pen after a reset).
constexpr std::uint32_t kAnyColour = 0xFFFFFFFFu;
constexpr std::uint32_t kUnknownColour = 0xFFFFFFFEu;

constexpr std::string_view kCsi = "\x1b[";

// The UTF-8 of every code page 437 code: the control codes are glyphs too, so no raw control byte
// ever reaches the terminal.
struct GlyphTable {
    std::array<std::string, 256> utf8;
    GlyphTable() {
        for (int c = 0; c < 256; ++c)
            append_utf8(utf8[c], static_cast<std::uint8_t>(c));
    }
};

const std::string& glyph(std::uint8_t code) {
    static const GlyphTable table;
    return table.utf8[code];
}

bool is_blank(std::uint8_t code) { return code == ' ' || code == 0; }

void append_cup(std::string& out, int row, int col) {
    out += kCsi;
    out += std::to_string(row);
    if (col != 1) {
        out += ';';
        out += std::to_string(col);
    }
    out += 'H';
}

// Splits the notice into lines of at most width characters, breaking at spaces where it can.
std::vector<std::string> wrap_words(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t w = width < 1 ? 1 : static_cast<std::size_t>(width);
    while (!text.empty()) {
        std::size_t sp = text.find(' ');
        std::string_view word = text.substr(0, sp);
        text = sp == std::string_view::npos ? std::string_view{} : text.substr(sp + 1);
        if (!line.empty() && line.size() + 1 + word.size() > w) lines.push_back(std::move(line)), line.clear();
        if (!line.empty()) line += ' ';
        line += word;
        while (line.size() > w) lines.push_back(line.substr(0, w)), line.erase(0, w);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace

void ScreenRenderer::invalidate() {
    shown_.fill(Look{0, false, kUnknownColour, kUnknownColour});
    pen_ = Look{0, false, kUnknownColour, kUnknownColour};
    cursor_ = CursorSeen::Unknown;
    shape_known_ = false;
    valid_ = false;
}

ScreenRenderer::Look ScreenRenderer::look_of(const Frame& frame, const Cell& cell) const {
    Look look{cell.ch, cell_blinks(frame, cell), reduce_colour(cell_fg_rgb(frame, cell), depth_),
              reduce_colour(cell_bg_rgb(frame, cell), depth_)};
    // A blank shows only its background: its foreground and blinking cannot be seen.
    if (is_blank(cell.ch)) look.ch = ' ', look.fg = kAnyColour, look.blink = false;
    return look;
}

void ScreenRenderer::render(const Frame& frame, TermSize size, std::string& out) {
    Layout layout = Layout::Notice;
    if (size.cols >= kColumns && size.rows >= kRows) layout = Layout::Rows25;
    else if (size.cols >= kColumns && size.rows == kRows - 1) layout = Layout::Rows24;
    if (layout != layout_ || size != size_) invalidate();
    layout_ = layout;
    size_ = size;
    if (layout == Layout::Notice) {
        if (!valid_) draw_notice(size, out);
        valid_ = true;
        return;
    }
    if (!valid_) begin_full(out);
    valid_ = true;
    const int rows = layout == Layout::Rows25 ? kRows : kRows - 1;
    bool wrote = false;
    for (int row = 1; row <= rows; ++row) wrote = draw_row(frame, row, out) || wrote;
    draw_cursor(frame, rows, wrote, out);
}

void ScreenRenderer::begin_full(std::string& out) {
    // The default colours for whatever lies outside the 80x25 cells on a larger terminal.
    out += kCsi;
    out += "0m";
    out += kCsi;
    out += "2J";
    pen_ = Look{0, false, kUnknownColour, kUnknownColour};
}

bool ScreenRenderer::draw_row(const Frame& frame, int row, std::string& out) {
    bool in_run = false, wrote = false;
    for (int col = 1; col <= kColumns; ++col) {
        const Look want = look_of(frame, frame.at(row, col));
        Look& have = shown_[(row - 1) * kColumns + (col - 1)];
        if (have == want) {
            in_run = false;
            continue;
        }
        if (!in_run) append_cup(out, row, col);
        in_run = wrote = true;
        set_pen(want, out);
        out += glyph(want.ch);
        have = want;
    }
    return wrote;
}

void ScreenRenderer::set_pen(const Look& look, std::string& out) {
    std::string params;
    auto next = [&params] {
        if (!params.empty()) params += ';';
    };
    if (look.fg != kAnyColour && look.fg != pen_.fg) {
        next();
        append_fg_param(params, look.fg, depth_);
        pen_.fg = look.fg;
    }
    if (look.bg != pen_.bg) {
        next();
        append_bg_param(params, look.bg, depth_);
        pen_.bg = look.bg;
    }
    if (look.fg != kAnyColour && look.blink != pen_.blink) {
        next();
        params += look.blink ? "5" : "25";
        pen_.blink = look.blink;
    }
    if (params.empty()) return;
    out += kCsi;
    out += params;
    out += 'm';
}

void ScreenRenderer::draw_cursor(const Frame& frame, int rows, bool wrote, std::string& out) {
    const bool visible = frame.cursor_visible && frame.cursor_row <= rows;
    if (!visible) {
        if (cursor_ != CursorSeen::Hidden) out += "\x1b[?25l";
        cursor_ = CursorSeen::Hidden;
        return;
    }
    if (!shape_known_ || shape_ != frame.cursor_shape) {
        out += frame.cursor_shape == CursorShape::Block ? "\x1b[2 q" : "\x1b[4 q";
        shape_ = frame.cursor_shape;
        shape_known_ = true;
    }
    if (wrote || cursor_ != CursorSeen::Shown || cursor_row_ != frame.cursor_row ||
        cursor_col_ != frame.cursor_col)
        append_cup(out, frame.cursor_row, frame.cursor_col);
    cursor_row_ = frame.cursor_row;
    cursor_col_ = frame.cursor_col;
    if (cursor_ != CursorSeen::Shown) out += "\x1b[?25h";
    cursor_ = CursorSeen::Shown;
}

void ScreenRenderer::draw_notice(TermSize size, std::string& out) {
    out += "\x1b[0m\x1b[?25l\x1b[2J";
    cursor_ = CursorSeen::Hidden;
    // On one line when it fits, else its two halves each on their own lines.
    std::vector<std::string> lines = wrap_words(kTooSmallNotice, size.cols);
    if (lines.size() > 1) {
        const std::string_view notice = kTooSmallNotice;
        const std::size_t colon = notice.find(": ");
        lines = wrap_words(notice.substr(0, colon + 1), size.cols);
        for (auto& l : wrap_words(notice.substr(colon + 2), size.cols)) lines.push_back(std::move(l));
    }
    const int count = static_cast<int>(lines.size());
    const int top = count >= size.rows ? 1 : (size.rows - count) / 2 + 1;
    for (int i = 0; i < count && top + i <= size.rows; ++i) {
        const int len = static_cast<int>(lines[i].size());
        append_cup(out, top + i, len >= size.cols ? 1 : (size.cols - len) / 2 + 1);
        out += lines[i];
    }
}

} // namespace torvex
