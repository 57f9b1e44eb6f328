#pragma once
// The calls between the program and the page that hosts it (web/torvex-page.js, the object it passes
// in as Module.torvexHost). Only page_bridge.cpp speaks JavaScript.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvex::page {

// The frame for the page to draw: 80x25 cells of three words each (see web_display.h), the cursor,
// and how many bells rang since the last one.
struct CursorState {
    int row = 1, col = 1;
    bool shown = false;
    bool underline = false;
};
void show(const std::uint32_t* cells, CursorState cursor, int bells);

// The plain face's lines said since the last call, as UTF-8: each line ends with '\n', and the text
// after the last one belongs to a line not ended yet (a prompt, which what is typed follows).
void lines(std::string_view utf8);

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

// The arguments the page starts the program with (the language it was asked for, say), without the
// program's name.
std::vector<std::string> arguments();

// Milliseconds on the page's monotonic clock.
double now_ms();

} // namespace torvex::page
