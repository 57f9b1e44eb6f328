#pragma once
// The console's one state record. Private to the console's own files: everything above the console
// goes through the functions of console.h, wait_key.h, number_input.h, timed_event.h and
// program_end.h.
#include <memory>
#include <optional>

#include "console/output.h"
#include "console/timed_event.h"
#include "terminal/frame.h"
#include "terminal/key.h"

namespace torvex {

class KeySource;
class Display;
class Clock;

struct ConsoleState {
    Frame frame;                  // mode, colour slots, cells, cursor as shown
    int row = 1;                  // 1..25
    int col = 1;                  // 1..81; 81: the row is full
    int fg = 7;                   // mode 9: 0..15; mode 0: 0..31
    int bg = 0;                   // mode 9: the value in slot 0; mode 0: 0..15
    bool key_labels = false;      // the function-key label line on row 25
    bool ending = false;          // one way out is being taken; a second is not reported
    bool given_back = false;      // the display has been given back (program_end.cpp, once)
    std::optional<Key> lookahead; // a key read while idling or peeking, not yet handed out
    KeySource* keys = nullptr;
    Display* display = nullptr;
    Clock* clock = nullptr;
    TimedEvent timer;
    // Picked when the console is attached (attach_console), from the devices.
    std::unique_ptr<Output> output;      // where printing goes
    std::unique_ptr<EntryEcho> echo;     // how the entry line is shown
    std::unique_ptr<KeyLines> key_lines; // what line ends in the keys mean
    bool asks_before_closing = false;    // a key is asked for before the program ends
    bool answers_are_lines = false;      // a wait for a key takes a typed line (the plain face)
};

ConsoleState& console_state();

} // namespace torvex
