// Writing the frames to the terminal without blocking for good (terminal_write.h).
#include "terminal/posix/terminal_write.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <unistd.h>

#include "terminal/posix/fd_write.h"
#include "terminal/posix/signals.h"
#include "terminal/posix/tty_state.h"

namespace torvex {

namespace {

// How long a terminal that takes nothing may hold an interrupt; with the restore's own wait after
// it, the program is gone within a second.
constexpr int kInterruptWaitMs = 400;

long long now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

int write_to_terminal(int fd, std::string_view bytes) {
    const int own = terminal_write_fd();
    if (own < 0) return write_all(fd, bytes);
    long long progress_at = now_ms();
    while (!bytes.empty()) {
        const ssize_t n = ::write(own, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            progress_at = now_ms();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || errno != EAGAIN) return n < 0 ? errno : EIO;
        int wait_ms = -1;
        if (break_pending()) {
            const long long waited = now_ms() - progress_at;
            if (waited >= kInterruptWaitMs) die_of_signal(SIGINT);
            wait_ms = static_cast<int>(kInterruptWaitMs - waited);
        }
        pollfd fds[2] = {{own, POLLOUT, 0}, {wake_fd(), POLLIN, 0}};
        if (::poll(fds, wake_fd() >= 0 ? 2 : 1, wait_ms) > 0 && (fds[1].revents & POLLIN)) drain_wake();
    }
    return 0;
}

} // namespace torvex
