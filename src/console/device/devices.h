#pragma once
// Picks and owns the program's devices: the terminal keyboard or a byte stream for keys, the terminal
// renderer or a text stream for output, chosen independently from whether standard input and standard
// output are a terminal. Installs the signal handling that gives the terminal back on every way out.
#include <memory>

#include "console/device/device.h"

namespace torvex {

struct Devices {
    std::unique_ptr<KeySource> keys;
    std::unique_ptr<Display> display;
    std::unique_ptr<Clock> clock;
};

Devices open_devices();

} // namespace torvex
