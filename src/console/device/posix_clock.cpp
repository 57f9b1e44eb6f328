#include "console/device/posix_clock.h"

#include <cerrno>
#include <ctime>

namespace torvex {

std::int64_t PosixClock::now_ns() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void PosixClock::sleep_ms(int ms) {
    if (ms <= 0) return;
    timespec left{ms / 1000, static_cast<long>(ms % 1000) * 1'000'000};
    // A signal (a resize, say) cuts the sleep short: sleep the rest.
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

} // namespace torvex
