// The browser's standard streams (for a build run by hand under node) and the arguments a page gives
// the program when it starts it.
#include "terminal/standard_text.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// clang-format off
// The page's arguments for the run: the strings of torvexHost.arguments (["--lang", "en"]), if any.
EM_JS(int, js_argument_count, (), {
    const a = Module.torvexHost && Module.torvexHost.arguments;
    return Array.isArray(a) ? a.length : 0;
});

EM_JS(int, js_argument_size, (int i), {
    return lengthBytesUTF8(String(Module.torvexHost.arguments[i]));
});

EM_JS(void, js_argument, (int i, char* utf8, int capacity), {
    stringToUTF8(String(Module.torvexHost.arguments[i]), utf8, capacity);
});
// clang-format on

} // namespace

namespace torvex {

IoFailure write_standard_text(StandardStream stream, std::string_view utf8_lines) {
    std::FILE* f = stream == StandardStream::Output ? stdout : stderr;
    if (std::fwrite(utf8_lines.data(), 1, utf8_lines.size(), f) != utf8_lines.size() || std::fflush(f) != 0)
        return {IoFailure::Kind::Error, EIO};
    return {};
}

// A page starts main without arguments: the program's name, then what the page asks for through its
// host object (the language chosen on the page, say). Under node, the command line's own.
std::vector<std::string> command_line_arguments(int argc, const char* const* argv) {
    std::vector<std::string> args(argv, argv + argc);
    if (args.empty()) args.emplace_back("torvex");
    const int count = js_argument_count();
    for (int i = 0; i < count; ++i) {
        const int size = js_argument_size(i);
        std::string a(static_cast<std::size_t>(size) + 1, '\0');
        js_argument(i, a.data(), size + 1);
        a.resize(static_cast<std::size_t>(size));
        args.push_back(std::move(a));
    }
    return args;
}

std::string system_language() { return {}; }

} // namespace torvex
