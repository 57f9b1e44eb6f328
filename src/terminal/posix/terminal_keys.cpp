#include "terminal/posix/terminal_keys.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "terminal/posix/posix_clock.h"
#include "terminal/posix/signals.h"
#include "terminal/posix/tty_state.h"

namespace torvex {

namespace {
constexpr std::uint8_t kHangup = 1;
}

TerminalKeys::TerminalKeys(int fd) : fd_(fd) { take_over_modes(fd, true); }

TerminalKeys::~TerminalKeys() { give_back_terminal(); }

std::optional<Key> TerminalKeys::next_ready() {
    if (!ready_.empty()) {
        Key k = ready_.front();
        ready_.pop_front();
        return k;
    }
    if (auto change = take_screen_change()) return change;
    if (take_break()) return Key::brk();
    if (gone_) return Key::end(kHangup);
    return std::nullopt;
}

std::optional<Key> TerminalKeys::read_key(int timeout_ms) {
    const std::int64_t start = monotonic_ms();
    for (;;) {
        if (auto k = next_ready()) return k;
        const std::int64_t now = monotonic_ms();
        int wait = -1;
        if (timeout_ms >= 0) wait = static_cast<int>(std::max<std::int64_t>(0, start + timeout_ms - now));
        const bool last_round = wait == 0;
        // A lone ESC is decided by time: wake when its delay runs out.
        const int pending = decoder_.pending_timeout_ms(now);
        if (pending >= 0 && (wait < 0 || pending < wait)) wait = pending;
        pump(wait);
        if (auto k = next_ready()) return k;
        if (last_round) return std::nullopt;
    }
}

bool TerminalKeys::key_waiting() {
    if (ready_.empty() && !gone_) pump(0);
    return !ready_.empty() || break_pending() || gone_;
}

void TerminalKeys::discard_typeahead() {
    ::tcflush(fd_, TCIFLUSH);
    ready_.clear();
    decoder_ = KeyDecoder{};
}

void TerminalKeys::pump(int wait_ms) {
    const short events = wait_for_input(fd_, wait_ms);
    if (events & POLLIN) read_bytes();
    else if (events & (POLLHUP | POLLERR | POLLNVAL)) gone_ = true;
    decoder_.elapse(monotonic_ms(), decoded_);
    take_decoded();
}

void TerminalKeys::read_bytes() {
    std::uint8_t buf[256];
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    const int error = errno;
    if (n < 0 && (error == EINTR || error == EAGAIN)) return;
    if (n <= 0) { // end of file or EIO: the terminal hung up; anything else is named at the end
        if (n < 0 && error != EIO) failure_ = {IoFailure::Kind::Error, error};
        gone_ = true;
        return;
    }
    const std::int64_t now = monotonic_ms();
    for (ssize_t i = 0; i < n; ++i) decoder_.feed(buf[i], now, decoded_);
    take_decoded();
}

void TerminalKeys::take_decoded() {
    ready_.insert(ready_.end(), decoded_.begin(), decoded_.end());
    decoded_.clear();
}

} // namespace torvex
