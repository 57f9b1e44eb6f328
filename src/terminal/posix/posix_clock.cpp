// The system's monotonic clock (posix_clock.h).
#include "terminal/posix/posix_clock.h"

#include <chrono>
#include <thread>

namespace torvex {

// steady_clock is CLOCK_MONOTONIC here, and sleep_for sleeps the rest after a signal (a resize, say)
// cuts nanosleep short.
std::int64_t PosixClock::now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t monotonic_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void PosixClock::sleep_ms(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace torvex
