// Frames turned into the fewest bytes that make the terminal show them (screen_renderer.h).
#include "terminal/screen_renderer.h"

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace torvex {

namespace {

// Below this many changed cells a clear of the whole screen cannot pay for itself.
constexpr int kClearWorthFrom = 160;

int digits(int v) { return v >= 100 ? 3 : v >= 10 ? 2 : 1; }

bool is_blank(const Look& l) { return l.ch == ' ' && l.fg == kAnyColour; }

// Splits the notice into lines of at most width characters, breaking at spaces where it can.
std::vector<std::string> wrap_words(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t w = width < 1 ? 1 : static_cast<std::size_t>(width);
    while (!text.empty()) {
        std::size_t sp = text.find(' ');
        std::string_view word = text.substr(0, sp);
        text = sp == std::string_view::npos ? std::string_view{} : text.substr(sp + 1);
        if (!line.empty() && line.size() + 1 + word.size() > w)
            lines.push_back(std::move(line)), line.clear();
        if (!line.empty()) line += ' ';
        line += word;
        while (line.size() > w) lines.push_back(line.substr(0, w)), line.erase(0, w);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace

ScreenRenderer::ScreenRenderer(TerminalCaps caps) : caps_(std::move(caps)), writer_(caps_, scratch_) {
    invalidate();
}

void ScreenRenderer::invalidate(bool cursor_hidden) {
    writer_.forget();
    cursor_ = cursor_hidden ? CursorSeen::Hidden : CursorSeen::Unknown;
    shape_known_ = false;
    valid_ = false;
}

bool ScreenRenderer::update_palette(const Frame& frame) {
    if (palette_.built && frame.mode == palette_.mode && frame.slots == palette_.slots) return false;
    const auto& reduced = reduced_ega_colours(caps_.colours);
    for (int n = 0; n < 32; ++n) {
        const std::uint8_t value = frame.mode == 9 ? frame.slots[n & 15] : kDefaultSlots[n & 15];
        palette_.fg[n] = reduced[value & 63];
        palette_.blink[n] = caps_.blink && frame.mode == 0 && n >= 16;
    }
    for (int n = 0; n < 16; ++n)
        palette_.bg[n] = reduced[(frame.mode == 9 ? frame.slots[0] : kDefaultSlots[n & 7]) & 63];
    palette_.mode = frame.mode;
    palette_.slots = frame.slots;
    palette_.built = true;
    return true;
}

Look ScreenRenderer::look_of(const Cell& cell) const {
    // A blank shows only its background: its foreground and blinking cannot be seen.
    if (is_blank_code(cell.ch)) return blank_look(palette_.bg[cell.bg & 15]);
    return Look{cell.ch, palette_.blink[cell.fg & 31], palette_.fg[cell.fg & 31], palette_.bg[cell.bg & 15]};
}

ScreenFit screen_fit(TermSize size) {
    if (size.cols >= kColumns && size.rows >= kRows) return ScreenFit::Rows25;
    if (size.cols >= kColumns && size.rows == kRows - 1) return ScreenFit::Rows24;
    return ScreenFit::TooSmall;
}

namespace {

std::string& notice_text() {
    static std::string text;
    return text;
}

} // namespace

void set_too_small_notice(std::string_view text) { notice_text() = text; }

std::string_view too_small_notice() { return notice_text(); }

std::vector<NoticeLine> notice_layout(TermSize size) {
    const std::string_view notice = too_small_notice();
    std::vector<std::string> lines = wrap_words(notice, size.cols);
    const std::size_t colon = notice.find(": ");
    if (lines.size() > 1 && colon != std::string_view::npos) {
        lines = wrap_words(notice.substr(0, colon + 1), size.cols);
        for (auto& l : wrap_words(notice.substr(colon + 2), size.cols)) lines.push_back(std::move(l));
    }
    const int count = static_cast<int>(lines.size());
    const int top = count >= size.rows ? 1 : (size.rows - count) / 2 + 1;
    std::vector<NoticeLine> placed;
    for (int i = 0; i < count && top + i <= size.rows; ++i) {
        const int len = static_cast<int>(lines[i].size());
        const int col = len >= size.cols ? 1 : (size.cols - len) / 2 + 1;
        placed.push_back({top + i, col, std::move(lines[i])});
    }
    return placed;
}

void ScreenRenderer::render(const Frame& frame, TermSize size, std::string& out) {
    const ScreenFit fit = screen_fit(size);
    if (fit != fit_ || size != size_) invalidate();
    fit_ = fit;
    size_ = size;
    if (fit == ScreenFit::TooSmall) {
        if (!valid_) draw_notice(size, out);
        valid_ = true;
        return;
    }
    const int rows = fit == ScreenFit::Rows25 ? kRows : kRows - 1;
    // Only the rows whose cells differ from the last frame drawn are looked at again: the others
    // show what they must already, in the same colours while the palette stays.
    const bool every_row = update_palette(frame) || !valid_;
    std::array<bool, kRows> dirty{};
    bool any = false;
    int changed = 0;
    for (int row = 1; row <= rows; ++row) {
        const std::size_t at = static_cast<std::size_t>(row - 1) * kColumns;
        if (!every_row && std::memcmp(&frame.cells[at], &drawn_[at], kColumns * sizeof(Cell)) == 0) continue;
        dirty[row - 1] = any = true;
        for (int col = 1; col <= kColumns; ++col) {
            Look& l = want_[at + col - 1];
            l = look_of(frame.cells[at + col - 1]);
            changed += !(writer_.shown(row, col) == l);
        }
    }
    if (any) drawn_ = frame.cells;

    // A clear in the background colour paints exactly the cells drawn only when the terminal is
    // exactly their size; on a larger one the rest stays in the default colours.
    const bool fits = size.cols == kColumns && size.rows == rows;
    const bool clear_paints = fits && erase_paints() && !caps_.clear.empty();
    writer_.redirect(out);
    if (!valid_) {
        if (clear_paints) {
            if (caps_.uses_sgr()) writer_.raw(seq::kResetAttributes);
            writer_.after_reset();
        } else if (!caps_.clear.empty()) {
            writer_.clear(kUnknownColour);
        } else {
            writer_.after_reset();
        }
    }
    valid_ = true;

    if (clear_paints && changed >= kClearWorthFrom) {
        // Drawn by difference and after a clear; the shorter is sent.
        std::string by_difference, after_clear;
        TerminalWriter best = writer_;
        best.redirect(by_difference);
        draw_rows(rows, best);
        TerminalWriter cleared = writer_;
        cleared.redirect(after_clear);
        cleared.clear(common_background(rows), first_foreground(rows));
        draw_rows(rows, cleared);
        if (after_clear.size() < by_difference.size()) {
            by_difference = std::move(after_clear);
            best = cleared;
        }
        writer_ = best;
        out += by_difference;
        writer_.redirect(out);
    } else {
        for (int row = 1; row <= rows; ++row)
            if (dirty[row - 1]) draw_row(row, writer_);
    }
    writer_.end_alternate();
    draw_cursor(frame, rows, out);
    writer_.redirect(scratch_);
}

void ScreenRenderer::draw_rows(int rows, TerminalWriter& w) const {
    for (int row = 1; row <= rows; ++row) draw_row(row, w);
}

void ScreenRenderer::draw_row(int row, TerminalWriter& w) const {
    const Look* line = &want_[static_cast<std::size_t>(row - 1) * kColumns];
    const bool may_erase =
        erase_paints() && (caps_.erase_chars || (caps_.erase_line && size_.cols == kColumns));
    for (int col = 1; col <= kColumns; ++col) {
        const Look& t = line[col - 1];
        if (w.shown(row, col) == t) continue;
        if (may_erase && is_blank(t)) {
            // The run of blanks in this background that starts here, and its last changed cell.
            int end = col, last = col;
            while (end < kColumns && line[end] == t) {
                ++end;
                if (!(w.shown(row, end) == t)) last = end;
            }
            const int span = last - col + 1;
            // Writing the blanks costs a byte each and leaves the cursor after them; an erase
            // leaves it where it was, so one in mid-row is followed by a move.
            if (end == kColumns && caps_.erase_line && size_.cols == kColumns && span > 3) {
                w.move_to(row, col);
                w.erase_line(t.bg);
                break;
            }
            if (caps_.erase_chars && span > 3 + digits(span) + 5) {
                w.move_to(row, col);
                w.erase_chars(span, t.bg);
                col = last;
                continue;
            }
        }
        w.move_to(row, col);
        w.put(t);
        if (!w.can_repeat(t.ch)) continue;
        // The same look in the cells after, up to the last one that needs writing.
        int same = 0, need = 0;
        while (col + same < kColumns && line[col + same] == t) {
            ++same;
            if (!(w.shown(row, col + same) == t)) need = same;
        }
        if (need > 0 && 3 + digits(need) < need) {
            w.repeat(need);
            col += need;
        }
    }
}

std::uint32_t ScreenRenderer::first_foreground(int rows) const {
    const Wanted& want = want_;
    for (int i = 0; i < rows * kColumns; ++i)
        if (!is_blank(want[i])) return want[i].fg;
    return kAnyColour;
}

std::uint32_t ScreenRenderer::common_background(int rows) const {
    const Wanted& want = want_;
    std::vector<std::pair<std::uint32_t, int>> counts;
    for (int i = 0; i < rows * kColumns; ++i) {
        if (!is_blank(want[i])) continue;
        auto it = counts.begin();
        while (it != counts.end() && it->first != want[i].bg) ++it;
        if (it == counts.end()) counts.emplace_back(want[i].bg, 1);
        else ++it->second;
    }
    std::pair<std::uint32_t, int> most{want[0].bg, 0};
    for (const auto& c : counts)
        if (c.second > most.second) most = c;
    return most.first;
}

void ScreenRenderer::draw_cursor(const Frame& frame, int rows, std::string& out) {
    const bool visible = frame.cursor_visible && frame.cursor_row <= rows;
    if (!visible) {
        if (cursor_ != CursorSeen::Hidden && caps_.cursor_visibility) out += seq::kHideCursor;
        cursor_ = CursorSeen::Hidden;
        return;
    }
    if (caps_.cursor_shape && (!shape_known_ || shape_ != frame.cursor_shape)) {
        out += frame.cursor_shape == CursorShape::Block ? seq::kCursorBlock : seq::kCursorUnderline;
        shape_ = frame.cursor_shape;
        shape_known_ = true;
        shape_sent_ = true;
    }
    writer_.move_to(frame.cursor_row, frame.cursor_col, true);
    if (cursor_ != CursorSeen::Shown && caps_.cursor_visibility) out += seq::kShowCursor;
    cursor_ = CursorSeen::Shown;
}

void ScreenRenderer::draw_notice(TermSize size, std::string& out) {
    if (caps_.uses_sgr()) out += seq::kResetAttributes;
    if (caps_.cursor_visibility) out += seq::kHideCursor;
    out += caps_.clear;
    cursor_ = CursorSeen::Hidden;
    for (const NoticeLine& line : notice_layout(size)) {
        out += seq::kCsi;
        out += std::to_string(line.row);
        if (line.col != 1) out += ";" + std::to_string(line.col);
        out += 'H';
        out += line.text;
    }
}

} // namespace torvex
