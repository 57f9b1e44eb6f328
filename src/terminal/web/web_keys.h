#pragma once
// Keys from the page: key presses mapped as the PC keyboard reports them, and the text the terminal
// produces by itself (a paste, a touch keyboard) read through the key decoder. A wait gives the
// processor back to the page.
#include "terminal/keyboard_source.h"

namespace torvex {

class WebKeys final : public KeyboardSource {
private:
    // Takes the page's events, and gives the processor back to the page while none come.
    void wait_input(int wait_ms) override;
    std::int64_t now_ms() override;
    void flush_input() override;
    // Whether an event was taken.
    bool take_events();
};

} // namespace torvex
