// The web platform's standard text: the standard streams of a build run under node, the language.
#include "terminal/standard_text.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "terminal/web/page_bridge.h"

namespace torvex {

// A page writes nothing on standard streams: this serves a build run by hand under node.
IoFailure write_standard_text(StandardStream stream, std::string_view utf8_lines) {
    std::FILE* f = stream == StandardStream::Output ? stdout : stderr;
    if (std::fwrite(utf8_lines.data(), 1, utf8_lines.size(), f) != utf8_lines.size() || std::fflush(f) != 0)
        return {IoFailure::Kind::Error, EIO};
    return {};
}

// A page calls main without arguments and hands its own over (the language chosen on the page); a
// build run by hand under node has its command line.
std::vector<std::string> command_line_arguments(int argc, const char* const* argv) {
    if (argc > 0) return {argv, argv + argc};
    std::vector<std::string> args{"torvex"};
    for (std::string& a : page::arguments()) args.push_back(std::move(a));
    return args;
}

std::string system_language() { return {}; }

} // namespace torvex
