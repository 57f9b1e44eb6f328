#pragma once
// The monotonic clock of the system: its performance counter, and sleeping.
#include "terminal/interfaces.h"

namespace torvex {

class PerformanceClock final : public Clock {
public:
    PerformanceClock();
    std::int64_t now_ns() override;
    void sleep_ms(int ms) override;

private:
    std::int64_t frequency_ = 1; // counts a second
};

} // namespace torvex
