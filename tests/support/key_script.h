#pragma once
// Key scripts: one short text for the keys a user types, shared by every test and tool that feeds
// keys to the console.
//
// Each character of a script is the key that types it: a UTF-8 character as its code page 437
// code, a control character (U+0001 to U+001F, U+007F) as that code, so that "\r" written in C++ is
// Enter as well. A backslash starts an escape:
//   \r Enter   \n line feed (Ctrl+J)   \t Tab   \b Backspace   \e Esc   \\ a backslash
//   \xHH       the character with code HH (two hexadecimal digits, not 00)
//   \^X        the Ctrl form of X, for X in A-Z (either case), [ \ ] ^ _  (\^M is Enter, code 13)
//   \{name}    a key that gives no character, or no key at all:
//     up down left right home end pgup pgdn ins del shift-tab
//     ctrl-left ctrl-right ctrl-home ctrl-end ctrl-pgup ctrl-pgdn ctrl-2 ctrl-prtsc
//     f1 .. f12, shift-f1 .. shift-f12, ctrl-f1 .. ctrl-f12, alt-f1 .. alt-f12
//     alt-a .. alt-z, alt-0 .. alt-9, alt-minus, alt-equals
//     scan-N     the key of PC scan code N (decimal, 1 to 255)
//     break      Ctrl+Break
//     ignored    a key that has no PC code: the console discards it
//     gone       the end of the keys (the end of redirected input, or a terminal that hung up)
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/key.h"

namespace torvex::testing {

// The keys of a script; nullopt, with the reason in error, for a script that cannot be read.
std::optional<std::vector<Key>> parse_key_script(std::string_view script, std::string& error);

// The keys of a script written into a test: one that cannot be read is a mistake in the test, and
// throws std::invalid_argument with the reason.
std::vector<Key> keys_of(std::string_view script);

} // namespace torvex::testing

namespace torvex {

// A key in failure messages, in the notation of the scripts (by code: a, \x8A, \{scan-72}, \{break}).
// It stands beside Key, where the test framework looks for it.
void PrintTo(const Key& key, std::ostream* os);

} // namespace torvex
