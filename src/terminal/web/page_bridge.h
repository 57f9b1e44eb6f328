#pragma once
// The calls between the program and the page that hosts it (web/torvex-page.js, the object it passes
// in as Module.torvexHost). Only page_bridge.cpp speaks JavaScript.
#include <optional>
#include <string>
#include <string_view>

namespace torvex::page {

// Bytes for the page's terminal, in the order written.
void write(std::string_view bytes);

// An input event queued by the page: a key press (its `key` and `code` names and modifier bits), or
// text that the terminal produced itself (a paste, a touch keyboard's input) as UTF-8 bytes.
struct Event {
    bool is_text = false;
    std::string key; // the key's name, or the text
    std::string code;
    unsigned mods = 0;
};
std::optional<Event> take_event();

// Returns control to the page until an event is queued or timeout_ms have passed (negative: no
// limit). The program's stack is saved meanwhile, so the page runs and the processor rests.
void wait_event(int timeout_ms);
void sleep_ms(int ms);

// Milliseconds on the page's monotonic clock.
double now_ms();

} // namespace torvex::page
