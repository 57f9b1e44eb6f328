#pragma once
// The screen for a picture: what the whole application shows after the keys of a script, run
// in-process on the test doubles.
#include <vector>

#include "terminal/frame.h"
#include "terminal/key.h"

namespace torvex::svg {

enum class FramePick {
    End,     // the screen when the script has run out: what the program shows, waiting for more keys
    LastKey, // the screen when the last key of the script was read (before the program handled it)
};

// Runs the application from its start with the keys typed one at a time, a millisecond apart, and
// returns the frame picked. When the program ends before the script runs out, or the script is empty
// and the last key is asked for, the last frame the program presented is returned.
Frame screen_after_keys(const std::vector<Key>& keys, FramePick pick);

} // namespace torvex::svg
