#pragma once
// The console: the one ConsoleState, its cell grid and cursor, the two configurations, colours,
// printing with the placement rule, line ends and scrolling of the text area.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/frame.h"
#include "console/timed_event.h"

namespace torvex {

class KeySource;
class Display;
class Clock;

struct ConsoleState {
    Frame frame;           // mode, colour slots, cells, cursor as shown
    int row = 1;           // 1..25
    int col = 1;           // 1..81; 81: the row is full
    int fg = 7;            // mode 9: 0..15; mode 0: 0..31
    int bg = 0;            // mode 9: the value in slot 0; mode 0: 0..15
    int stream_col = 1;    // the column of the output stream when output is redirected
    bool key_labels = false; // the function-key label line on row 25
    bool ending = false;
    int termination_reason = 0;
    KeySource* keys = nullptr;
    Display* display = nullptr;
    Clock* clock = nullptr;
    TimedEvent timer;
};

// The program's console. Tests and main attach devices with attach_console.
ConsoleState& console();
// Starts a fresh console on these devices (the state is as the program found it).
void attach_console(KeySource& keys, Display& display, Clock& clock);

void set_screen_mode(int mode);
void set_colors(int foreground, int background);
void clear_screen();
// text is code page 437 (one byte a character).
void print_text(std::string_view text, bool end_line);
void beep();
[[noreturn]] void end_program();

// Lower-level pieces shared by print_number, the entry line and the reports.
void place(std::size_t length);       // the placement rule for a piece of this many characters
void put_char(std::uint8_t cp437);    // one character at the cursor, moving to the next row first at 81
void line_end();
void show_key_labels(bool on);            // the function-key label line on row 25, or a blank row
void present();                       // lets the display show the current frame
bool output_is_stream();
bool input_is_stream();

} // namespace torvex
