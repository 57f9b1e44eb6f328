// The system's monotonic clock: its performance counter, and sleeping (performance_clock.h).
#include "terminal/windows/performance_clock.h"

#include "terminal/windows/win32.h"

namespace torvex {

PerformanceClock::PerformanceClock() {
    LARGE_INTEGER f{};
    if (QueryPerformanceFrequency(&f) && f.QuadPart > 0) frequency_ = f.QuadPart;
}

std::int64_t PerformanceClock::now_ns() {
    LARGE_INTEGER c{};
    QueryPerformanceCounter(&c);
    // Whole seconds and the rest apart, so that the product cannot overflow in a long run.
    const std::int64_t seconds = c.QuadPart / frequency_;
    const std::int64_t rest = c.QuadPart % frequency_;
    return seconds * 1'000'000'000 + rest * 1'000'000'000 / frequency_;
}

void PerformanceClock::sleep_ms(int ms) {
    if (ms > 0) Sleep(static_cast<DWORD>(ms));
}

} // namespace torvex
