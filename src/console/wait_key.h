#pragma once
// Reading keys: wait_key and poll_key give strings as the application sees them.
#include <cstdint>
#include <optional>
#include <string>

#include "console/key_wait.h"
#include "terminal/key.h"

namespace torvex {

// Waits for a key: one character; a key without a character (and Ctrl+Break) gives character 0.
// The plain face takes a typed line that answers the wait, whole: one of the letters offered, or
// Enter alone ("\r") where that answers; any other line rings the bell and the wait's prompt is
// said again.
std::string wait_key(const KeyWait& wait = KeyWait::go_on());
// Never waits on a terminal: "" with no key, one character, or character 0 and the scan code.
std::string poll_key();
// The same, in a loop that waits for this: the plain face says the wait's prompt once.
std::string poll_key(const KeyWait& wait);
// Blocks until a key is waiting, or until the monotonic time deadline_ns (negative: none) passes,
// so that polling loops do not burn the processor.
void idle_until(std::int64_t deadline_ns);
// The same until the timed event next has work (or a key comes).
void idle_until_timer_due();

// The raw next key (timeout_ms negative: wait). Ends the program when the key source is gone.
std::optional<Key> next_key(int timeout_ms);
// The key that can be read at once, left in place (nullopt when none is waiting).
std::optional<Key> peek_key();
bool key_waiting();
void discard_typeahead();
// Any key at all, the interrupt key included, straight from the source (the closing prompt).
std::optional<Key> any_key();

} // namespace torvex
