#pragma once
// Key scripts for pictures of the screens: a short text that stands for the keys a user types, and the
// screen that the whole application shows after them, run in-process on the test doubles.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/frame.h"
#include "terminal/key.h"

namespace torvex::svg {

// Each character of the script is the key that types it (UTF-8 characters as their code page 437
// code). Escapes: \r Enter, \n line feed (Ctrl+J), \t Tab, \b Backspace, \e Esc, \\ a backslash,
// \xHH the character with code HH, and \{name} a key that gives no character: up, down, left, right,
// home, end, pgup, pgdn, ins, del, ctrl-left, ctrl-right, ctrl-home, ctrl-end, ctrl-pgup, ctrl-pgdn,
// shift-tab, f1 to f12, break. nullopt, with the reason in error, for a script that cannot be read.
std::optional<std::vector<Key>> parse_key_script(std::string_view script, std::string& error);

enum class FramePick {
    End,     // the screen when the script has run out: what the program shows, waiting for more keys
    LastKey, // the screen when the last key of the script was read (before the program handled it)
};

// Runs the application from its start with the keys typed one at a time, a millisecond apart, and
// returns the frame picked. When the program ends before the script runs out, or the script is empty
// and the last key is asked for, the last frame the program presented is returned.
Frame screen_after_keys(const std::vector<Key>& keys, FramePick pick);

} // namespace torvex::svg
