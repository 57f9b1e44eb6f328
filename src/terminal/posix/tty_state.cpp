#include "terminal/posix/tty_state.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace torvex {

namespace {

// Precomputed at arm time, so that a signal handler only writes them.
char g_leave[256];
std::size_t g_leave_size = 0;

volatile std::sig_atomic_t g_screen_armed = 0;
int g_screen_fd = -1;

volatile std::sig_atomic_t g_modes_armed = 0;
volatile std::sig_atomic_t g_given_back = 0; // for good: a late continue takes nothing again
bool g_modes_taken = false;
int g_modes_fd = -1;
termios g_saved{};
termios g_program{};

void set_modes(int fd, const termios& t) {
    while (::tcsetattr(fd, TCSADRAIN, &t) != 0 && errno == EINTR) {
    }
}

termios program_modes(termios t, bool raw) {
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    if (!raw) return t;
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    t.c_cflag |= CS8;
    // One byte is enough for a read; reads only follow a poll that saw bytes, so they never block.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return t;
}

} // namespace

bool take_over_modes(int fd, bool raw) {
    termios saved{};
    if (::tcgetattr(fd, &saved) != 0) return false;
    g_saved = saved;
    g_program = program_modes(saved, raw);
    g_modes_fd = fd;
    g_modes_taken = true;
    g_given_back = 0;
    g_modes_armed = 1;
    set_modes(fd, g_program);
    return true;
}

void reapply_modes() {
    if (!g_modes_taken || g_given_back) return;
    g_modes_armed = 1;
    set_modes(g_modes_fd, g_program);
}

void give_back_terminal() noexcept {
    g_given_back = 1;
    restore_terminal();
}

void arm_screen_restore(int fd, std::string_view leaving) {
    g_screen_armed = 0;
    g_leave_size = std::min(leaving.size(), sizeof g_leave);
    std::memcpy(g_leave, leaving.data(), g_leave_size);
    g_screen_fd = fd;
    g_screen_armed = 1;
}

void restore_terminal() noexcept {
    // A signal handler that restores too must not interleave with this one.
    sigset_t all, old;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &old);
    const int saved_errno = errno;
    if (g_screen_armed) {
        g_screen_armed = 0;
        const char* p = g_leave;
        std::size_t left = g_leave_size;
        while (left > 0) {
            const ssize_t n = ::write(g_screen_fd, p, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break; // too late to report anything
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    if (g_modes_armed) {
        g_modes_armed = 0;
        set_modes(g_modes_fd, g_saved);
    }
    errno = saved_errno;
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

} // namespace torvex
