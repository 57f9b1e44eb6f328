// The web platform's devices: the page's keys, display and clock (platform.h).
#include "terminal/platform.h"

#include "terminal/web/web_clock.h"
#include "terminal/web/web_display.h"
#include "terminal/web/web_keys.h"

namespace torvex {

// In a page the keyboard and the screen are always the terminal's: there is no redirection.
Devices open_devices() {
    Devices d;
    d.keys = std::make_unique<WebKeys>();
    d.display = std::make_unique<WebDisplay>();
    d.clock = std::make_unique<WebClock>();
    return d;
}

// A page has no command line: its face is the screen.
Devices open_plain_devices() { return open_devices(); }

} // namespace torvex
