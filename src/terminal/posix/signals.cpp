// The signals the program handles: a flag and a byte on the self-pipe, or the terminal given back.
#include "terminal/posix/signals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "terminal/posix/tty_state.h"

namespace torvex {

namespace {

volatile std::sig_atomic_t g_break = 0;
volatile std::sig_atomic_t g_resize = 0;
volatile std::sig_atomic_t g_resume = 0;
int g_pipe[2] = {-1, -1};

void wake() {
    const int saved = errno;
    if (g_pipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &byte, 1); // a full pipe wakes anyway
    }
    errno = saved;
}

void on_break(int) {
    g_break = 1;
    wake();
}

void on_resize(int) {
    g_resize = 1;
    wake();
}

void on_continue(int) {
    g_resume = 1;
    wake();
}

void set_handler(int sig, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}

void on_stop(int) {
    const int saved = errno;
    restore_terminal();
    // Stop as if not handled; the code after raise runs once the program is continued.
    set_handler(SIGTSTP, SIG_DFL);
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &s, nullptr);
    ::raise(SIGTSTP);
    set_handler(SIGTSTP, on_stop);
    g_resume = 1;
    wake();
    errno = saved;
}

void on_end(int sig) { die_of_signal(sig); }

// The signals whose default is to end the process, apart from SIGINT (the break) and SIGPIPE
// (ignored: a failed write says it).
constexpr int kEndingSignals[] = {
    SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO,
    SIGXCPU,   SIGXFSZ, SIGSYS,  SIGTRAP, SIGSEGV, SIGBUS,  SIGILL,    SIGFPE,  SIGABRT,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};

// Only where the signal still has its default action: one ignored at start (nohup, a background
// job) stays ignored, and one that a sanitizer or a debugger's helper took is left to it.
void set_ending_handler(int sig) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL || (old.sa_flags & SA_SIGINFO))
        return;
    struct sigaction sa {};
    sa.sa_handler = on_end;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}

// A signal that the program was started with ignored (a background job, nohup) stays ignored.
void set_handler_unless_ignored(int sig, void (*handler)(int)) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    set_handler(sig, handler);
}

bool open_pipe() {
    if (g_pipe[0] >= 0) return true;
    int fds[2];
    if (::pipe(fds) != 0) return false;
    for (int fd : fds) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    g_pipe[0] = fds[0];
    g_pipe[1] = fds[1];
    return true;
}

} // namespace

void install_signal_handling() {
    open_pipe();
    set_handler_unless_ignored(SIGINT, on_break);
    set_handler(SIGWINCH, on_resize);
    set_handler(SIGCONT, on_continue);
    set_handler(SIGTSTP, on_stop);
    set_handler(SIGPIPE, SIG_IGN);
    for (int sig : kEndingSignals) set_ending_handler(sig);
#ifdef SIGRTMIN
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) set_ending_handler(sig);
#endif
}

void die_of_signal(int sig) noexcept {
    give_back_terminal();
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    ::sigaction(sig, &sa, nullptr);
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, sig);
    sigprocmask(SIG_UNBLOCK, &s, nullptr);
    ::raise(sig);
    ::_exit(128 + sig); // not reached: the signal's own action has ended the process
}

int wake_fd() { return g_pipe[0]; }

void drain_wake() {
    char buf[64];
    while (g_pipe[0] >= 0 && ::read(g_pipe[0], buf, sizeof buf) > 0) {
    }
}

bool break_pending() { return g_break != 0; }

bool take_break() {
    if (!g_break) return false;
    g_break = 0;
    return true;
}

std::optional<Key> take_screen_change() {
    const bool resumed = g_resume != 0;
    const bool resized = g_resize != 0;
    if (!resumed && !resized) return std::nullopt;
    g_resume = 0;
    g_resize = 0;
    if (resumed) reapply_modes();
    return Key::screen_changed(resumed);
}

short wait_for_input(int fd, int wait_ms) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake_fd(), POLLIN, 0}};
    const nfds_t count = wake_fd() >= 0 ? 2 : 1;
    const int n = ::poll(fds, count, wait_ms);
    if (n <= 0) return 0;
    if (count == 2 && (fds[1].revents & POLLIN)) drain_wake();
    return fds[0].revents;
}

} // namespace torvex
