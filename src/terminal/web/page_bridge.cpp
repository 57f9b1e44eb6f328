// The calls between the program and its page: the one file that speaks JavaScript (page_bridge.h).
#include "terminal/web/page_bridge.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "terminal/web/page_cells.h"

namespace {

// clang-format off
// The page reads the cells in place, during the call: no copy of the grid for every key echoed.
EM_JS(void, js_show, (const std::uint32_t* cells, int words, int row, int col, int cursor_flags, int bells), {
    Module.torvexHost.show(HEAPU32.subarray(cells >> 2, (cells >> 2) + words), row, col, cursor_flags, bells);
});

EM_JS(void, js_lines, (const char* utf8, int size), {
    Module.torvexHost.lines(UTF8ToString(utf8, size));
});

// The size of the head event's two names, -1 when the queue is empty; the page keeps the event until
// js_take_event copies it out.
EM_JS(int, js_event_size, (), {
    const e = Module.torvexHost.peekEvent();
    if (!e) return -1;
    return lengthBytesUTF8(e.key) + lengthBytesUTF8(e.code || "") + 2;
});

EM_JS(int, js_take_event, (char* key, int key_capacity, char* code, int code_capacity), {
    const e = Module.torvexHost.takeEvent();
    stringToUTF8(e.key, key, key_capacity);
    stringToUTF8(e.code || "", code, code_capacity);
    return (e.text ? 256 : 0) | (e.mods & 255);
});

// The page's arguments, one a line.
EM_JS(int, js_arguments_size, (), {
    return lengthBytesUTF8(Module.torvexHost.arguments().join("\n")) + 1;
});

EM_JS(void, js_arguments, (char* out, int capacity), {
    stringToUTF8(Module.torvexHost.arguments().join("\n"), out, capacity);
});

EM_ASYNC_JS(void, js_wait_event, (int timeout_ms), {
    await Module.torvexHost.waitEvent(timeout_ms);
});
// clang-format on

constexpr unsigned kTextFlag = 256;

} // namespace

namespace torvex::page {

void show(const std::uint32_t* cells, CursorState cursor, int bells) {
    js_show(cells, static_cast<int>(torvex::PageCells{}.size()), cursor.row, cursor.col,
            (cursor.shown ? 1 : 0) | (cursor.underline ? 2 : 0), bells);
}

void lines(std::string_view utf8) {
    if (!utf8.empty()) js_lines(utf8.data(), static_cast<int>(utf8.size()));
}

std::optional<Event> take_event() {
    const int size = js_event_size();
    if (size < 0) return std::nullopt;
    std::string key(static_cast<std::size_t>(size), '\0'), code(static_cast<std::size_t>(size), '\0');
    const auto flags = static_cast<unsigned>(js_take_event(key.data(), size, code.data(), size));
    // The page writes each text into its buffer ended by a NUL, and may leave it shorter than the buffer.
    for (std::string* text : {&key, &code})
        if (const auto end = text->find('\0'); end != std::string::npos) text->resize(end);
    return Event{(flags & kTextFlag) != 0, std::move(key), std::move(code), flags & 255};
}

void wait_event(int timeout_ms) { js_wait_event(timeout_ms); }

void sleep_ms(int ms) {
    if (ms > 0) emscripten_sleep(static_cast<unsigned>(ms));
}

std::vector<std::string> arguments() {
    const int size = js_arguments_size();
    std::string joined(static_cast<std::size_t>(size), '\0');
    js_arguments(joined.data(), size);
    joined.resize(joined.find('\0'));
    std::vector<std::string> args;
    for (std::size_t from = 0; !joined.empty() && from <= joined.size();) {
        const std::size_t end = std::min(joined.find('\n', from), joined.size());
        args.push_back(joined.substr(from, end - from));
        from = end + 1;
    }
    return args;
}

double now_ms() { return emscripten_get_now(); }

} // namespace torvex::page
