// The POSIX platform's standard text: the standard streams, the arguments, the system's language.
#include "terminal/standard_text.h"

#include <unistd.h>

#include "terminal/posix/fd_write.h"

namespace torvex {

IoFailure write_standard_text(StandardStream stream, std::string_view utf8_lines) {
    const int fd = stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    return write_failure_of(write_all(fd, utf8_lines), false);
}

std::vector<std::string> command_line_arguments(int argc, const char* const* argv) {
    return {argv, argv + argc};
}

std::string system_language() { return {}; }

} // namespace torvex
