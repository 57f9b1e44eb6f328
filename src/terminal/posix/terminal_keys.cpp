// Keys from the terminal keyboard: raw mode, the bytes decoded, a wait the signals wake (terminal_keys.h).
#include "terminal/posix/terminal_keys.h"

#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "terminal/posix/posix_clock.h"
#include "terminal/posix/signals.h"
#include "terminal/posix/tty_state.h"

namespace torvex {

TerminalKeys::TerminalKeys(int fd) : fd_(fd) { take_over_modes(fd, true); }

std::int64_t TerminalKeys::now_ms() { return monotonic_ms(); }

std::optional<Key> TerminalKeys::outside_key() {
    if (take_break()) return Key::brk();
    return std::nullopt;
}

std::optional<Key> TerminalKeys::screen_change() { return take_screen_change(); }

bool TerminalKeys::outside_key_waiting() { return break_pending(); }

void TerminalKeys::flush_input() { ::tcflush(fd_, TCIFLUSH); }

void TerminalKeys::wait_input(int wait_ms) {
    const short events = wait_for_input(fd_, wait_ms);
    if (events & POLLIN) read_bytes();
    else if (events & (POLLHUP | POLLERR | POLLNVAL)) gone();
}

void TerminalKeys::read_bytes() {
    char buf[256];
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    const int error = errno;
    if (n < 0 && (error == EINTR || error == EAGAIN)) return;
    if (n <= 0) { // end of file or EIO: the terminal hung up; anything else is named at the end
        gone(n < 0 && error != EIO ? IoFailure{IoFailure::Kind::Error, error} : IoFailure{});
        return;
    }
    feed(std::string_view(buf, static_cast<std::size_t>(n)));
}

} // namespace torvex
