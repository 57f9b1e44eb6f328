#pragma once
// The page's monotonic clock; a sleep lets the page run.
#include "terminal/interfaces.h"

namespace torvex {

class WebClock final : public Clock {
public:
    std::int64_t now_ns() override;
    void sleep_ms(int ms) override;
};

} // namespace torvex
