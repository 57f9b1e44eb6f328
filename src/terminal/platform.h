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

} // namespace torvex
