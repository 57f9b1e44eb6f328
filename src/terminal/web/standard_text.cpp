#include "terminal/standard_text.h"

#include <cerrno>
#include <cstdio>

namespace torvex {

// A page starts the program without arguments, so this only serves a build run by hand under node.
IoFailure write_standard_text(StandardStream stream, std::string_view utf8_lines) {
    std::FILE* f = stream == StandardStream::Output ? stdout : stderr;
    if (std::fwrite(utf8_lines.data(), 1, utf8_lines.size(), f) != utf8_lines.size() || std::fflush(f) != 0)
        return {IoFailure::Kind::Error, EIO};
    return {};
}

std::vector<std::string> command_line_arguments(int argc, const char* const* argv) {
    return {argv, argv + argc};
}

std::string system_language() { return {}; }

} // namespace torvex
