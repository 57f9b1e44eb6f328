// The terminal as the program changes it, and the one routine that gives it back (tty_state.h).
#include "terminal/posix/tty_state.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace torvex {

namespace {

// Precomputed at arm time in storage of their size (and room for the cursor's place after them), so
// that a signal handler only writes them, in one go. A new set is switched in with every signal
// blocked, so a handler never sees half of one.
char* g_leave = nullptr;
std::size_t g_leave_size = 0;
// The cursor's place after them, in two slots: the one not in use is written, then made current.
char g_tail[2][32];
std::size_t g_tail_size[2] = {0, 0};
volatile std::sig_atomic_t g_tail_slot = 0;

volatile std::sig_atomic_t g_screen_armed = 0;
int g_screen_fd = -1;
int g_own_fd = -1; // the same terminal, a description of the program's own, never blocking

volatile std::sig_atomic_t g_modes_armed = 0;
volatile std::sig_atomic_t g_given_back = 0; // for good: a late continue takes nothing again
bool g_modes_taken = false;
int g_modes_fd = -1;
termios g_saved{};
termios g_program{};

// At once: waiting for the output to drain would hold the end on a terminal that takes none, and
// the bytes written before are already processed by the time they are queued.
void set_modes(int fd, const termios& t) {
    while (::tcsetattr(fd, TCSANOW, &t) != 0 && errno == EINTR) {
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

// The terminal on fd opened once more, for writes that never block: its description's flags are its
// own, so neither the shell nor anyone else sharing fd's ever sees them. -1 when it cannot be had.
int open_own_description(int fd) {
    char name[PATH_MAX];
    if (::ttyname_r(fd, name, sizeof name) != 0) return -1;
    const int own = ::open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (own < 0) return -1;
    struct stat a {
    }, b{};
    if (::fstat(fd, &a) != 0 || ::fstat(own, &b) != 0 || !S_ISCHR(b.st_mode) || a.st_rdev != b.st_rdev) {
        ::close(own);
        return -1;
    }
    return own;
}

long now_ms() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Writes what the terminal takes; waits for room only while it keeps taking bytes, and drops the
// rest once it has taken nothing for kStalledTerminalMs. Async-signal-safe.
void write_bounded(int fd, const char* p, std::size_t left) {
    long progress_at = now_ms();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n > 0) {
            p += n;
            left -= static_cast<std::size_t>(n);
            progress_at = now_ms();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || errno != EAGAIN) return; // too late to report anything
        const long waited = now_ms() - progress_at;
        if (waited >= kStalledTerminalMs) return;
        pollfd pfd{fd, POLLOUT, 0};
        ::poll(&pfd, 1, static_cast<int>(kStalledTerminalMs - waited));
    }
}

void write_leaving(const char* p, std::size_t size) {
    if (size == 0) return;
    if (g_own_fd >= 0) {
        write_bounded(g_own_fd, p, size);
        return;
    }
    // Without a description of its own the shared one is made non-blocking for these bytes only.
    const int flags = ::fcntl(g_screen_fd, F_GETFL);
    if (flags >= 0 && !(flags & O_NONBLOCK)) ::fcntl(g_screen_fd, F_SETFL, flags | O_NONBLOCK);
    write_bounded(g_screen_fd, p, size);
    if (flags >= 0 && !(flags & O_NONBLOCK)) ::fcntl(g_screen_fd, F_SETFL, flags);
}

// Runs with every signal blocked.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, &old_);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t old_;
};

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
    char* fresh = new char[leaving.size() + sizeof g_tail[0]];
    std::memcpy(fresh, leaving.data(), leaving.size());
    if (g_own_fd < 0 || fd != g_screen_fd) {
        const int own = open_own_description(fd);
        SignalsHeld held;
        if (g_own_fd >= 0) ::close(g_own_fd);
        g_own_fd = own;
    }
    char* old = nullptr;
    {
        SignalsHeld held;
        old = g_leave;
        g_leave = fresh;
        g_leave_size = leaving.size();
        g_screen_fd = fd;
        g_screen_armed = 1;
    }
    delete[] old;
}

void arm_leaving_cursor(std::string_view bytes) {
    if (bytes.size() > sizeof g_tail[0]) return;
    const int next = 1 - g_tail_slot;
    std::memcpy(g_tail[next], bytes.data(), bytes.size());
    g_tail_size[next] = bytes.size();
    g_tail_slot = next;
}

int terminal_write_fd() { return g_own_fd; }

void restore_terminal() noexcept {
    // A signal handler that restores too must not interleave with this one.
    SignalsHeld held;
    const int saved_errno = errno;
    if (g_screen_armed) {
        g_screen_armed = 0;
        const int slot = g_tail_slot;
        std::memcpy(g_leave + g_leave_size, g_tail[slot], g_tail_size[slot]);
        write_leaving(g_leave, g_leave_size + g_tail_size[slot]);
    }
    if (g_modes_armed) {
        g_modes_armed = 0;
        set_modes(g_modes_fd, g_saved);
    }
    errno = saved_errno;
}

} // namespace torvex
