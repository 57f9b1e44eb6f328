#pragma once
// Reads the numeric entry back from a frame, for fuzz_entry: the rows above the first prompt, every
// attempt in view with its echoed line and messages, and the attempt still being edited. Each reader
// aborts with the frame printed when the screen is not what the console may show.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/bit_cast.h"
#include "support/test_devices.h"
#include "terminal/frame.h"
#include "console/line_editor.h"
#include "numeric/number_parse.h"

// The checks are not what is being fuzzed: no coverage feedback from them, so that the fuzzer looks
// for new paths in the console, and its comparisons do not slow every run down.
#define TORVEX_NO_COVERAGE_BEGIN \
    _Pragma("clang attribute push (__attribute__((no_sanitize(\"coverage\"))), apply_to = function)")
#define TORVEX_NO_COVERAGE_END _Pragma("clang attribute pop")

TORVEX_NO_COVERAGE_BEGIN
namespace torvex::fuzzing {

using testing::row_text;

// Ctrl+^ is a bell key, so the entry line never holds this code: a row that starts with it is a
// prompt row, whatever was typed.
inline constexpr std::uint8_t kMarker = 0x1E;
inline constexpr std::uint8_t kPatternFg = 14; // the rows printed before the first prompt
inline constexpr std::uint8_t kEntryFg = 11;   // everything the entry writes
inline constexpr int kTextCells = kTextRows * kColumns;

inline constexpr std::string_view kStartAgain = "Ricominciare da capo";
inline constexpr std::string_view kOverflowText = "Overflow";
inline constexpr std::string_view kMismatchText = "Mancata corrispondenza dei tipi";
inline constexpr std::string_view kInterruptText = "*Interruzione*";
inline constexpr std::string_view kPressKey = "Premere un tasto per tornare al sistema";

[[noreturn]] inline void fail(const char* what, const Frame* f = nullptr) {
    std::fprintf(stderr, "entry fault: %s\n", what);
    if (f) {
        for (int r = 1; r <= kRows; ++r) std::fprintf(stderr, "%2d|%s\n", r, row_text(*f, r).c_str());
        std::fprintf(stderr, "cursor %d,%d %s\n", f->cursor_row, f->cursor_col,
                     f->cursor_visible ? "shown" : "hidden");
    }
    std::abort();
}

inline void require(bool ok, const char* what, const Frame* f = nullptr) {
    if (!ok) fail(what, f);
}

// The character of row r, column c of the rows printed before the prompt: never a blank, never the
// marker, and different from row to row.
inline std::uint8_t pattern_char(int r, int c) {
    static constexpr std::string_view kChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    return static_cast<std::uint8_t>(kChars[static_cast<std::size_t>(r * 7 + c * 3 + r * c) % kChars.size()]);
}

// The cells are read by index and compared as bytes: the frame's own helpers are compiled with
// coverage, and would be counted as the fuzzer's progress.
inline std::uint8_t ch_at(const Frame& f, int r, int c) { return f.cells[(r - 1) * kColumns + c - 1].ch; }

inline bool row_holds(const Frame& f, int r, std::string_view text) {
    for (int c = 1; c <= kColumns; ++c) {
        const std::uint8_t want =
            c <= static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[c - 1]) : ' ';
        if (ch_at(f, r, c) != want) return false;
    }
    return true;
}

inline bool same_cells(const Frame& a, const Frame& b) {
    return std::memcmp(a.cells.data(), b.cells.data(), sizeof a.cells) == 0;
}

// The characters of cells [from, to), without the blanks at the end.
inline std::string cells_text(const Frame& f, int from, int to) {
    while (to > from && f.cells[to - 1].ch == ' ') --to;
    std::string s(static_cast<std::size_t>(std::max(0, to - from)), ' ');
    for (int i = from; i < to; ++i) s[i - from] = static_cast<char>(f.cells[i].ch);
    return s;
}

struct Layout {
    int start = 0;               // cell of the first character of the attempt being edited
    int shown = 0;               // its characters up to the last one that is not a blank
    int scrolled = 0;            // rows scrolled away, when the rows before the prompt still show it
    std::vector<float> accepted; // the values of the accepted attempts in view, top to bottom
};

enum class Ending {
    Editing,     // the last attempt is being edited, or the keys ended while it was
    Interrupted, // Ctrl+C or Ctrl+Break: the word after the text, then (keyboard) the closing prompt
    Silent,      // the same, with redirected input: no closing prompt
};

class EntryScreen {
public:
    EntryScreen(int start_row, std::string prompt) : start_row_(start_row), prompt_(std::move(prompt)) {
        for (int r = 1; r < start_row_; ++r) {
            for (int c = 1; c <= kColumns; ++c)
                pattern_[(r - 1) * kColumns + c - 1] = Cell{pattern_char(r, c), kPatternFg, 0};
        }
    }

    // Rows an attempt's echo takes for a line of length n: the line end after a row filled to
    // column 80 goes to the next row.
    int echo_rows(int n) const {
        const int cells = static_cast<int>(prompt_.size()) + n;
        return cells == 0 ? 1 : (cells + kColumns - 1) / kColumns;
    }

    Layout read(const Frame& f, Ending ending) const {
        Layout out;
        const int top = read_rows_above(f, out);
        std::vector<int> prompts;
        for (int r = top; r <= kTextRows; ++r) {
            if (ch_at(f, r, 1) == kMarker) prompts.push_back(r);
        }
        require(!prompts.empty(), "no prompt in view", &f);
        // While the old rows show, the first attempt follows them; once they have gone, the rows
        // above the first prompt in view are what is left of an earlier attempt.
        require(top == prompts.front() || top == 1, "rows between the old text and the prompt", &f);
        require(prompts.front() - top <= 6, "more rows above the first prompt than one attempt takes", &f);
        for (std::size_t i = 0; i + 1 < prompts.size(); ++i) read_done(f, prompts[i], prompts[i + 1], out);
        read_last(f, prompts.back(), ending, out);
        for (int i = 0; i < kTextCells; ++i) {
            const Cell& c = f.cells[i];
            if (c.ch == kMarker) require(i % kColumns == 0, "the marker inside a line", &f);
            const bool entry_row = i >= (top - 1) * kColumns;
            if (entry_row && c.ch != ' ') require(c.fg == kEntryFg, "a cell in the wrong colour", &f);
        }
        return out;
    }

private:
    int prompt_cells() const { return static_cast<int>(prompt_.size()); }

    // The rows printed before the first prompt, moved up by scrolling: returns the first row after
    // them. out.scrolled is -1 once they have all gone.
    int read_rows_above(const Frame& f, Layout& out) const {
        int kept = 0;
        while (kept < kTextRows && f.cells[kept * kColumns].fg == kPatternFg) ++kept;
        require(kept < start_row_, "the rows above the prompt moved down", &f);
        out.scrolled = kept == 0 && start_row_ > 1 ? -1 : start_row_ - 1 - kept;
        const Cell* original = pattern_.data() + (start_row_ - 1 - kept) * kColumns;
        require(std::memcmp(f.cells.data(), original, sizeof(Cell) * kept * kColumns) == 0,
                "the entry wrote into the rows above it", &f);
        return kept + 1;
    }

    void read_prompt(const Frame& f, int r) const {
        for (int c = 1; c <= prompt_cells(); ++c) {
            require(ch_at(f, r, c) == static_cast<std::uint8_t>(prompt_[c - 1]), "prompt row not as written",
                    &f);
        }
    }

    // The echo of an attempt whose prompt is on row r, in the rows up to r + rows: its length must
    // fit the line, and an attempt that ended takes just the rows its line needs.
    std::string read_echo(const Frame& f, int r, int rows, bool ended = true) const {
        read_prompt(f, r);
        const int from = (r - 1) * kColumns + prompt_cells();
        const std::string text = cells_text(f, from, (r - 1 + rows) * kColumns);
        require(text.size() <= kMaxLine, "an echoed line longer than 255 characters", &f);
        if (ended) {
            require(rows >= echo_rows(static_cast<int>(text.size())) && rows <= echo_rows(kMaxLine),
                    "an attempt's echo takes the wrong number of rows", &f);
        }
        return text;
    }

    // An attempt that ended with Enter: accepted (the next prompt follows its echo) or refused (an
    // empty row, the message its line deserves, "Ricominciare da capo").
    void read_done(const Frame& f, int r, int next, Layout& out) const {
        int last = next - 1;
        if (!row_holds(f, last, kStartAgain)) {
            const ParseResult p = parse_number(read_echo(f, r, next - r));
            require(p.status == ParseStatus::Ok, "a line the reader refuses was accepted", &f);
            out.accepted.push_back(p.value);
            return;
        }
        ParseStatus why = ParseStatus::Refused;
        --last;
        if (row_holds(f, last, kOverflowText)) why = ParseStatus::Overflow;
        if (row_holds(f, last, kMismatchText)) why = ParseStatus::TypeMismatch;
        if (why != ParseStatus::Refused) --last;
        require(last > r && row_holds(f, last, ""), "no empty row under a refused line", &f);
        const ParseResult p = parse_number(read_echo(f, r, last - r));
        require(p.status == why, "a refused line with the wrong message", &f);
    }

    void read_last(const Frame& f, int r, Ending ending, Layout& out) const {
        out.start = (r - 1) * kColumns + prompt_cells();
        if (ending == Ending::Editing) {
            out.shown = static_cast<int>(read_echo(f, r, kTextRows + 1 - r, false).size());
            return;
        }
        int end_row = kTextRows;
        while (end_row > r && row_holds(f, end_row, "")) --end_row;
        if (ending == Ending::Interrupted) {
            require(end_row > r && row_holds(f, end_row, kPressKey), "no closing prompt after the interrupt",
                    &f);
            --end_row;
        }
        read_prompt(f, r);
        const std::string text = cells_text(f, out.start, end_row * kColumns);
        require(text.ends_with(kInterruptText), "the interrupt's word is not after the text", &f);
        require(text.size() - kInterruptText.size() <= kMaxLine, "an interrupted line longer than 255", &f);
    }

    int start_row_;
    std::string prompt_;                     // with its "? "
    std::array<Cell, kTextCells> pattern_{}; // the rows printed before the prompt, as printed
};

inline bool same_value(float a, float b) {
    return torvex::bit_cast<std::uint32_t>(a) == torvex::bit_cast<std::uint32_t>(b);
}

} // namespace torvex::fuzzing
TORVEX_NO_COVERAGE_END
