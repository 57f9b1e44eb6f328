#pragma once
// The screens as the terminal shows them, for the terminal tests and the terminal benchmark: rows
// padded to 80 columns, the first screen, and finding a text on the screen.
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen_texts.h"
#include "term/vt_screen.h"

namespace torvex::testing {

inline std::size_t utf8_length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// A row as the terminal reads it back: the text and blanks up to 80 columns.
inline std::string full_row(std::string_view text) {
    std::string r(text);
    const std::size_t n = utf8_length(r);
    if (n < 80) r += std::string(80 - n, ' ');
    return r;
}

inline std::vector<std::string> first_screen() {
    auto rows = torvex::testing::title_rows();
    for (auto& r : torvex::testing::menu_body_rows()) rows.push_back(r);
    rows.resize(25);
    for (auto& r : rows) r = full_row(r);
    return rows;
}

inline bool shows_first_screen(const VtScreen& s) {
    static const auto want = first_screen();
    for (int r = 1; r <= 25; ++r)
        if (s.row(r) != want[r - 1]) return false;
    return true;
}

// The first row (1-based) that holds text, or 0.
inline int find_row(const VtScreen& s, std::string_view text) {
    for (int r = 1; r <= s.rows(); ++r)
        if (s.row(r).find(text) != std::string::npos) return r;
    return 0;
}

inline bool shows_text(const VtScreen& s, std::string_view text) { return find_row(s, text) != 0; }

} // namespace torvex::testing
