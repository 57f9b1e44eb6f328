#pragma once
// The keys of the console's input records. A key record carries the key's virtual-key code, its PC scan
// code, the character it typed (UTF-16) and the state of the modifiers, so it maps straight to the
// console's keys without any sequence to decode.
#include <optional>

#include "terminal/key.h"
#include "terminal/windows/win32.h"

namespace torvex {

// The key of one record, or nothing for a record that is no key press: a key release, a modifier or
// a lock key pressed alone. The key is Key::ignored() for a key that gives no character and has no
// PC code (the keypad's centre key, Ctrl+Up, Alt+Enter), and for a character code page 437 lacks.
// Ctrl+Break gives nothing here: it is a control event, delivered from there.
std::optional<Key> key_from_record(const KEY_EVENT_RECORD& record);

} // namespace torvex
