#pragma once
// The monotonic clock of the system.
#include "terminal/interfaces.h"

namespace torvex {

class PosixClock final : public Clock {
public:
    std::int64_t now_ns() override;
    void sleep_ms(int ms) override;
};

// Milliseconds of the same clock, for the key decoder's timing.
std::int64_t monotonic_ms();

} // namespace torvex
