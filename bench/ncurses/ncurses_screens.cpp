// The calculator's screens drawn through ncurses, for the terminal benchmark's comparison: the frames
// that the walk leads to are made in-process (the application on the test doubles), then drawn one
// after another through curses, one each time a key arrives. The cells, their colours (one pair for
// each foreground and background, in the 256-colour palette), blinking and the cursor are the
// program's own; what ncurses sends to draw them is what the benchmark counts.
#include <clocale>
#include <map>
#include <utility>
#include <vector>

#include "svg/screen_after_keys.h"
#include "terminal/colour_depth.h"
#include "term/walk_steps.h"
#include "text/cp437.h"

// Last: the curses header defines many short names as macros.
#include <curses.h>

namespace {

using torvex::Frame;

std::vector<Frame> walk_frames() {
    std::vector<Frame> frames;
    std::vector<torvex::Key> keys;
    frames.push_back(torvex::svg::screen_after_keys(keys, torvex::svg::FramePick::End));
    for (const auto& step : torvex::testing::walk())
        for (const auto& [typed, then] : step.keys_then) {
            for (char c : typed) keys.push_back(torvex::Key::ch(static_cast<std::uint8_t>(c)));
            frames.push_back(torvex::svg::screen_after_keys(keys, torvex::svg::FramePick::End));
        }
    return frames;
}

class Pairs {
public:
    short of(int fg, int bg) {
        const auto key = std::make_pair(fg, bg);
        auto it = pairs_.find(key);
        if (it != pairs_.end()) return it->second;
        const short n = static_cast<short>(pairs_.size() + 1);
        init_pair(n, static_cast<short>(fg), static_cast<short>(bg));
        pairs_.emplace(key, n);
        return n;
    }

private:
    std::map<std::pair<int, int>, short> pairs_;
};

void draw(const Frame& f, Pairs& pairs) {
    for (int row = 1; row <= torvex::kRows; ++row)
        for (int col = 1; col <= torvex::kColumns; ++col) {
            const torvex::Cell& c = f.at(row, col);
            const int fg = torvex::nearest_256(torvex::cell_fg_rgb(f, c));
            const int bg = torvex::nearest_256(torvex::cell_bg_rgb(f, c));
            std::string utf8;
            torvex::append_utf8(utf8, c.ch == 0 ? ' ' : c.ch);
            wchar_t wide[2] = {0, 0};
            std::mbstowcs(wide, utf8.c_str(), 1);
            cchar_t cell;
            const attr_t attrs = torvex::cell_blinks(f, c) ? A_BLINK : A_NORMAL;
            setcchar(&cell, wide, attrs, pairs.of(fg, bg), nullptr);
            // The bottom right cell too: autowrap would scroll, so it goes in by insertion.
            if (row == torvex::kRows && col == torvex::kColumns) mvins_wch(row - 1, col - 1, &cell);
            else mvadd_wch(row - 1, col - 1, &cell);
        }
    curs_set(f.cursor_visible ? (f.cursor_shape == torvex::CursorShape::Block ? 2 : 1) : 0);
    if (f.cursor_visible) move(f.cursor_row - 1, f.cursor_col - 1);
    refresh();
}

} // namespace

int main() {
    const std::vector<Frame> frames = walk_frames();
    std::setlocale(LC_ALL, "C.UTF-8");
    initscr();
    raw();
    noecho();
    start_color();
    Pairs pairs;
    for (const Frame& f : frames) {
        draw(f, pairs);
        getch(); // the benchmark's signal for the next screen
    }
    endwin();
    return 0;
}
