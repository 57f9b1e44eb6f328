// The page's monotonic clock; a sleep lets the page run (web_clock.h).
#include "terminal/web/web_clock.h"

#include "terminal/web/page_bridge.h"

namespace torvex {

std::int64_t WebClock::now_ns() { return static_cast<std::int64_t>(page::now_ms() * 1e6); }

void WebClock::sleep_ms(int ms) { page::sleep_ms(ms); }

} // namespace torvex
