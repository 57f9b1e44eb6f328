#pragma once
// What every platform folder provides: the program's devices, picked and owned. The keys come from the
// terminal keyboard or a byte stream, the output goes to the terminal renderer or a text stream, each
// chosen on its own from whether standard input and standard output are a terminal. Opening them also
// arms whatever gives the terminal back on every way out.
#include <memory>

#include "terminal/interfaces.h"

namespace torvex {

struct Devices {
    std::unique_ptr<KeySource> keys;
    std::unique_ptr<Display> display;
    std::unique_ptr<Clock> clock;
};

Devices open_devices();

// The devices of the plain face: the keys are the lines the user types (at a terminal, in its own
// line mode, which shows them and edits them) or the bytes of redirected input; the output is plain
// lines of text, written as the system's text tools expect them.
Devices open_plain_devices();

} // namespace torvex
