// The devices of redirected standard input and output on POSIX systems (stream_devices.h).
#include "terminal/posix/stream_devices.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "terminal/posix/fd_write.h"
#include "terminal/posix/signals.h"
#include "terminal/posix/tty_state.h"

namespace torvex {

std::optional<Key> StreamKeys::read_key(int timeout_ms) {
    const int wait_ms = typed_lines_ ? timeout_ms : -1;
    for (;;) {
        if (pos_ < buf_.size()) {
            const std::uint8_t b = buf_[pos_++];
            return b == 0 ? Key::scan(scan::ctrl_2) : Key::ch(b);
        }
        if (auto change = take_screen_change()) return change;
        if (take_break()) return Key::brk();
        if (ended_) return Key::end(0);
        if (!fill(wait_ms)) return std::nullopt;
    }
}

bool StreamKeys::key_waiting() {
    if (pos_ >= buf_.size() && !ended_) fill(0);
    return pos_ < buf_.size() || break_pending() || ended_;
}

bool StreamKeys::fill(int wait_ms) {
    const short events = wait_for_input(fd_, wait_ms);
    if (!(events & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) return wait_ms < 0;
    buf_.resize(4096);
    pos_ = 0;
    const ssize_t got = ::read(fd_, buf_.data(), buf_.size());
    const int error = errno;
    if (got > 0) {
        buf_.resize(static_cast<std::size_t>(got));
        return true;
    }
    buf_.clear();
    if (got == 0) {
        ended_ = true;
    } else if (error != EINTR && error != EAGAIN) {
        // Not an end of the input: a directory, a descriptor not open for reading, a device error.
        failure_ = {IoFailure::Kind::Error, error};
        ended_ = true;
    }
    return true;
}

StreamDisplay::StreamDisplay(int fd, std::shared_ptr<const GlyphSet> glyphs)
    : TextStreamDisplay(
          [fd](std::string_view bytes) { return write_failure_of(write_all(fd, bytes), false); },
          note_on_stderr, "\r\n", std::move(glyphs)) {}

void StreamDisplay::restore() {
    TextStreamDisplay::restore();
    give_back_terminal();
}

} // namespace torvex
