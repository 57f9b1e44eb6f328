// Writing all of a buffer to a file descriptor, for the terminal and the stream devices (fd_write.h).
#include "terminal/posix/fd_write.h"

#include <cerrno>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace torvex {

int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EAGAIN) {
            // A reader that goes away meanwhile wakes the poll, and the next write names it.
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, -1);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // A write that takes nothing and names no error would be tried for ever.
            return n < 0 ? errno : EIO;
        }
    }
    return 0;
}

IoFailure write_failure_of(int error, bool terminal) {
    if (error == 0) return {};
    if (error == EPIPE) return {IoFailure::Kind::ReaderGone, error};
    if (terminal && error == EIO) return {IoFailure::Kind::HungUp, error};
    return {IoFailure::Kind::Error, error};
}

void note_on_stderr(std::string_view line) {
    std::string out(line);
    out += '\n';
    (void)write_all(STDERR_FILENO, out);
}

} // namespace torvex
