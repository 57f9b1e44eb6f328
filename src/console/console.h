#pragma once
// The console: the one ConsoleState, its cell grid and cursor, the two configurations, colours,
// printing with the placement rule, line ends and scrolling of the text area.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/frame.h"

namespace torvex {

class KeySource;
class Display;
class Clock;

// Starts a fresh console on these devices (the state is as the program found it). Tests and main
// attach the devices.
// plain_lines: the plain face, the screens said as lines of text (on a display that writes text).
void attach_console(KeySource& keys, Display& display, Clock& clock, bool plain_lines = false);

void set_screen_mode(int mode);
void set_colors(int foreground, int background);
void clear_screen();
// text is code page 437 (one byte a character).
void print_text(std::string_view text, bool end_line);
// The number text of value (format_number) at the cursor, placed as print_text places a text.
void print_number(float value, bool end_line);
void beep();
// The bell rung with the next frame, in the same write: the entry line's refusals, so that a batch of
// refused keys and the screen it leaves cost one write, not one a key.
void beep_with_next_frame();
[[noreturn]] void end_program();

// Lower-level pieces shared by print_number, the entry line and the reports.
void place(std::size_t length);    // the placement rule for a piece of this many characters
void put_char(std::uint8_t cp437); // one character at the cursor, moving to the next row first at 81
void line_end();
void show_key_labels(bool on); // the function-key label line on row 25, or a blank row
void present();                // lets the display show the current frame

// The cursor of the text area: row 1..25, column 1..81 (81: the row is full).
struct CursorPos {
    int row;
    int col;
};
CursorPos cursor_pos();
void move_cursor(CursorPos pos);
// A character in the current colours at a cell, the cursor left where it is.
void put_cell(int row, int col, std::uint8_t cp437);
// Whether and how the display shows the cursor at the next present.
void show_cursor(bool visible, CursorShape shape = CursorShape::Block);
bool key_labels_shown();
// The frame as the display would be given it now (tests and tools read the screen through it).
Frame current_frame();

} // namespace torvex
