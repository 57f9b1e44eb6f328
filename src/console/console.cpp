// The console's cell grid, cursor, configurations and colours, and printing with the placement rule.
#include "console/console.h"

#include "console/console_state.h"
#include "console/lines_beside.h"
#include "console/plain_lines.h"

#include <algorithm>

#include "numeric/number_format.h"
#include "terminal/interfaces.h"
#include "terminal/screen_renderer.h"
#include "text/catalogue.h"
#include "console/program_end.h"

namespace torvex {
namespace {

ConsoleState g_console;

constexpr Address kModeCall{0x0A10, 0x0012};
constexpr Address kColorCall{0x0A10, 0x0034};

// Every cell background in mode 9 is colour number 0, so the whole screen follows slot 0.
std::uint8_t cell_background(const ConsoleState& c) {
    return c.frame.mode == 9 ? 0 : static_cast<std::uint8_t>(c.bg);
}

Cell blank_cell(const ConsoleState& c) {
    return Cell{' ', static_cast<std::uint8_t>(c.fg), cell_background(c)};
}

void blank_row(ConsoleState& c, int row) {
    std::fill_n(c.frame.cells.begin() + (row - 1) * kColumns, kColumns, blank_cell(c));
}

// The label line of the function keys 1..10, 8 columns each.
std::string label_line() {
    std::string s;
    for (int k = 1; k <= 10; ++k) {
        std::string label = std::to_string(k);
        label.resize(8, ' ');
        s += label;
    }
    return s;
}

void scroll_text_area(ConsoleState& c) {
    auto& cells = c.frame.cells;
    std::copy(cells.begin() + kColumns, cells.begin() + kTextRows * kColumns, cells.begin());
    blank_row(c, kTextRows);
}

// Row 25 in the current colours: the label line, or a blank row.
void write_row25(std::string_view text) {
    ConsoleState& c = g_console;
    blank_row(c, kRows);
    for (std::size_t i = 0; i < text.size() && i < static_cast<std::size_t>(kColumns); ++i) {
        c.frame.at(kRows, static_cast<int>(i) + 1) =
            Cell{static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(c.fg), cell_background(c)};
    }
}

// The cell grid shown by a screen display: characters go into the cells at the cursor, a line end
// moves to the next row and scrolls the text area (rows 1 to 24) at its foot.
class GridOutput final : public Output {
public:
    explicit GridOutput(ConsoleState& c) : c_(c) {}

    void put_char(std::uint8_t cp437) override {
        if (c_.col > kColumns) line_end();
        c_.frame.at(c_.row, c_.col) = Cell{cp437, static_cast<std::uint8_t>(c_.fg), cell_background(c_)};
        ++c_.col;
    }

    void line_end() override {
        if (c_.row >= kTextRows) {
            scroll_text_area(c_);
            c_.row = kTextRows;
        } else {
            ++c_.row;
        }
        c_.col = 1;
    }

    int column() const override { return c_.col; }
    std::string note_for_report(std::string note) const override { return note; }

private:
    ConsoleState& c_;
};

} // namespace

ConsoleState& console_state() { return g_console; }

// The one place that asks what the devices are: the output, the echo of the entry line, the line
// ends of the keys and the closing prompt are picked here, once.
void attach_console(KeySource& keys, Display& display, Clock& clock, bool plain_lines) {
    ConsoleState& c = g_console;
    c = ConsoleState{};
    // Shown in place of the screen while the terminal is smaller than 80 columns by 24 rows.
    set_too_small_notice(screen_text(TextId::too_small_notice));
    c.keys = &keys;
    c.display = &display;
    c.clock = &clock;
    TextSink* sink = display.transcript();
    if (plain_lines && sink != nullptr) {
        auto plain = std::make_unique<PlainLines>(*sink, keys.typed_lines());
        c.echo = plain_echo(*plain, keys.typed_lines());
        c.output = std::move(plain);
        c.key_lines = key_lines_for(keys, true);
        c.answers_are_lines = true;
        // A user at the terminal is asked for a key, as on the screen.
        c.asks_before_closing = keys.typed_lines() || !keys.is_stream();
        return;
    }
    if (sink != nullptr) {
        auto transcript = std::make_unique<TranscriptOutput>(*sink);
        c.echo = keys.typed_lines() ? terminal_echo(*transcript) : written_echo();
        c.output = std::move(transcript);
    } else {
        c.output = std::make_unique<GridOutput>(c);
        c.echo = grid_echo();
        if (TextSink* lines = display.lines_beside()) add_lines_beside(c.output, c.echo, *lines);
    }
    c.key_lines = key_lines_for(keys);
    // Only a user at a screen and a keyboard is asked for a key before the program ends.
    c.asks_before_closing = display.transcript() == nullptr && !keys.is_stream();
}

void set_screen_mode(int mode) {
    if (mode != 9 && mode != 0) fatal_error(kIllegalCall, kModeCall);
    ConsoleState& c = g_console;
    if (mode == c.frame.mode) return;
    c.frame.mode = mode;
    c.frame.slots = kDefaultSlots;
    c.fg = mode == 9 ? 15 : 7;
    c.bg = 0;
    c.frame.cells.fill(blank_cell(c));
    c.row = 1;
    c.col = 1;
    c.frame.cursor_visible = false;
    if (c.key_labels) write_row25(label_line());
}

void set_colors(int foreground, int background) {
    ConsoleState& c = g_console;
    const bool ega = c.frame.mode == 9;
    const int fg_max = ega ? 15 : 31;
    const int bg_max = ega ? 63 : 15;
    if (foreground < 0 || background < 0 || foreground > fg_max || background > bg_max) {
        fatal_error(kIllegalCall, kColorCall);
    }
    c.fg = foreground;
    c.bg = background;
    if (ega) c.frame.slots[0] = static_cast<std::uint8_t>(background);
}

void clear_screen() {
    ConsoleState& c = g_console;
    c.output->screen_cleared();
    c.frame.cells.fill(blank_cell(c));
    c.row = 1;
    c.col = 1;
    if (c.key_labels) write_row25(label_line());
}

void show_key_labels(bool on) {
    ConsoleState& c = g_console;
    c.key_labels = on;
    if (on) {
        write_row25(label_line());
    } else {
        blank_row(c, kRows);
    }
}

void line_end() { g_console.output->line_end(); }

void put_char(std::uint8_t cp437) { g_console.output->put_char(cp437); }

void place(std::size_t length) {
    const int col = g_console.output->column();
    if (length == 0 || col <= 1) return;
    if (static_cast<long>(length) > 81L - col) line_end();
}

void print_text(std::string_view text, bool end_line) {
    place(text.size());
    for (char ch : text) put_char(static_cast<std::uint8_t>(ch));
    if (end_line) line_end();
}

void print_number(float value, bool end_line) { print_text(format_number(value), end_line); }

namespace {
// The frame's cursor follows the console's; a full row shows the cursor in its last column.
void sync_frame_cursor(ConsoleState& c) {
    c.frame.cursor_row = c.row;
    c.frame.cursor_col = std::min(c.col, kColumns);
}
} // namespace

Frame current_frame() {
    sync_frame_cursor(g_console);
    return g_console.frame;
}

// Every wait for a key and every bell comes through here, so a write that failed anywhere before
// (a frame, a bell, a stream's flush) ends the program before it waits or writes again.
void present() {
    ConsoleState& c = g_console;
    c.output->before_present();
    // The display is handed the console's own frame: no copy of the grid for every key echoed.
    sync_frame_cursor(c);
    c.display->present(c.frame);
    if (const IoFailure failure = g_console.display->write_failure()) output_failed(failure);
}

CursorPos cursor_pos() { return {g_console.row, g_console.col}; }

void move_cursor(CursorPos pos) {
    g_console.row = pos.row;
    g_console.col = pos.col;
}

void put_cell(int row, int col, std::uint8_t cp437) {
    ConsoleState& c = g_console;
    c.frame.at(row, col) = Cell{cp437, static_cast<std::uint8_t>(c.fg), cell_background(c)};
}

void show_cursor(bool visible, CursorShape shape) {
    g_console.frame.cursor_visible = visible;
    g_console.frame.cursor_shape = shape;
}

bool key_labels_shown() { return g_console.key_labels; }

void beep() {
    present();
    g_console.display->bell();
}

// Every display rings its bells with the next present, in its write (a stream in order with its text).
void beep_with_next_frame() { g_console.display->bell(); }

void end_program() { closing_steps(0, kStatusNormal); }

} // namespace torvex
