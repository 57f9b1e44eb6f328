// The built program in a pseudo-terminal, run as a shell runs a foreground job (pty_harness.h).
#include "term/pty_harness.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#ifndef TORVEX_BINARY
#error "TORVEX_BINARY must name the built program"
#endif

namespace torvex::testing {

namespace {

using Clock = std::chrono::steady_clock;

int ms_left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

void write_report(int fd, const std::string& line) {
    [[maybe_unused]] auto n = ::write(fd, line.data(), line.size());
}

void reset_signals() {
    for (int sig : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD, SIGPIPE})
        std::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Standard input and output of the program when they are pipes: -1 for the terminal.
struct Redirects {
    int in = -1, out = -1;
    void close_all() const {
        if (in >= 0) ::close(in);
        if (out >= 0) ::close(out);
    }
};

[[noreturn]] void exec_program(const PtyOptions& o, Redirects r) {
    reset_signals();
    if (r.in >= 0) ::dup2(r.in, STDIN_FILENO);
    if (r.out >= 0) ::dup2(r.out, STDOUT_FILENO);
    r.close_all();
    if (o.sighup_ignored) std::signal(SIGHUP, SIG_IGN);
    if (o.term) ::setenv("TERM", o.term, 1);
    else ::unsetenv("TERM");
    if (o.no_color) ::setenv("NO_COLOR", o.no_color, 1);
    else ::unsetenv("NO_COLOR");
    if (o.colorterm) ::setenv("COLORTERM", o.colorterm, 1);
    else ::unsetenv("COLORTERM");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_CTYPE");
    if (o.lang) ::setenv("LANG", o.lang, 1);
    else ::unsetenv("LANG");
    // Nothing of the terminal the tests were started from: ctest clears it too (tests/environment.cmake),
    // and this holds when the test program is run by hand in a multiplexer.
    for (const char* name :
         {"LINES", "COLUMNS", "TMUX", "TMUX_PANE", "STY", "WINDOW", "TERMINFO", "TERMINFO_DIRS"})
        ::unsetenv(name);
    for (const auto& [name, value] : o.env) ::setenv(name.c_str(), value.c_str(), 1);
    if (o.command.empty()) ::execl(TORVEX_BINARY, TORVEX_BINARY, static_cast<char*>(nullptr));
    std::vector<char*> argv;
    for (const auto& a : o.command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

// The session leader: puts the program in its own foreground process group, as a shell does, so
// that a stop is a real stop, and reports "pid N F", "stop" and "exit S T" lines (F: the monotonic
// clock at the fork in nanoseconds; T: the processor time the program used, in microseconds).
[[noreturn]] void lead_session(const PtyOptions& o, int report, Redirects r) {
    std::signal(SIGHUP, SIG_IGN); // the leader outlives a hang-up to report the program's end
    std::signal(SIGTTOU, SIG_IGN);
    int go[2];
    if (::pipe(go) != 0) ::_exit(126);
    const long long forked_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report);
        ::setpgid(0, 0);
        char c;
        ::close(go[1]);
        [[maybe_unused]] auto n = ::read(go[0], &c, 1); // until the group is in the foreground
        ::close(go[0]);
        exec_program(o, r);
    }
    r.close_all();
    ::setpgid(pid, pid);
    ::tcsetpgrp(STDIN_FILENO, pid);
    ::close(go[0]);
    ::close(go[1]);
    write_report(report, "pid " + std::to_string(pid) + " " + std::to_string(forked_ns) + "\n");
    for (;;) {
        int st = 0;
        rusage use{};
        if (::wait4(pid, &st, WUNTRACED, &use) < 0) {
            if (errno == EINTR) continue;
            ::_exit(125);
        }
        if (WIFSTOPPED(st)) {
            write_report(report, "stop\n");
            continue;
        }
        const int code = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        const long long cpu_us = (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000000LL +
                                 use.ru_utime.tv_usec + use.ru_stime.tv_usec;
        const int sig = WIFSIGNALED(st) ? WTERMSIG(st) : 0;
        write_report(report, "exit " + std::to_string(code) + " " + std::to_string(cpu_us) + " " +
                                 std::to_string(sig) + "\n");
        ::_exit(0);
    }
}

} // namespace

PtyProgram::PtyProgram(PtyOptions o) : vt_(o.rows, o.cols, o.utf8) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(o.cols);
    ws.ws_row = static_cast<unsigned short>(o.rows);
    int slave = -1;
    if (::openpty(&master_, &slave, nullptr, nullptr, &ws) != 0) std::abort();
    ::tcgetattr(slave, &before_);
    int report[2], in[2] = {-1, -1}, out[2] = {-1, -1};
    if (::pipe(report) != 0) std::abort();
    if (o.keys_from_pipe && ::pipe(in) != 0) std::abort();
    if (o.screen_to_pipe && ::pipe(out) != 0) std::abort();
    leader_ = ::fork();
    if (leader_ == 0) {
        ::close(master_);
        ::close(report[0]);
        Redirects{in[1], out[0]}.close_all();
        if (::login_tty(slave) != 0) ::_exit(124);
        lead_session(o, report[1], Redirects{in[0], out[1]});
    }
    ::close(slave);
    ::close(report[1]);
    Redirects{in[0], out[1]}.close_all();
    input_ = in[1];
    output_pipe_ = out[0];
    if (output_pipe_ >= 0) ::fcntl(output_pipe_, F_SETFL, ::fcntl(output_pipe_, F_GETFL) | O_NONBLOCK);
    reports_ = report[0];
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(reports_, F_SETFL, ::fcntl(reports_, F_GETFL) | O_NONBLOCK);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (program_ < 0 && ms_left(deadline) > 0) pump_once(10);
}

PtyProgram::~PtyProgram() {
    if (!status_ && program_ > 0) ::kill(program_, SIGKILL);
    if (master_ >= 0) ::close(master_);
    if (leader_ > 0) ::waitpid(leader_, nullptr, 0);
    if (reports_ >= 0) ::close(reports_);
    close_input();
    if (output_pipe_ >= 0) ::close(output_pipe_);
}

void PtyProgram::send_input(std::string_view bytes) {
    if (input_ >= 0 && ::write(input_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
}

void PtyProgram::close_input() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
}

void PtyProgram::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(master_, bytes.data(), bytes.size());
        if (n > 0) bytes.remove_prefix(static_cast<std::size_t>(n));
        else if (n < 0 && errno != EAGAIN && errno != EINTR) return;
        else pump(1);
    }
}

void PtyProgram::read_reports() {
    char buf[256];
    ssize_t n = -1;
    while (reports_ >= 0 && (n = ::read(reports_, buf, sizeof buf)) > 0)
        report_buf_.append(buf, static_cast<std::size_t>(n));
    if (reports_ >= 0 && n == 0) { // the session leader is gone
        ::close(reports_);
        reports_ = -1;
    }
    std::size_t nl;
    while ((nl = report_buf_.find('\n')) != std::string::npos) {
        const std::string line = report_buf_.substr(0, nl);
        report_buf_.erase(0, nl + 1);
        if (line.rfind("pid ", 0) == 0) {
            char* end = nullptr;
            program_ = static_cast<pid_t>(std::strtol(line.c_str() + 4, &end, 10));
            forked_at_ = Clock::time_point(std::chrono::nanoseconds(std::strtoll(end, nullptr, 10)));
        } else if (line == "stop") ++stops_;
        else if (line.rfind("exit ", 0) == 0) {
            char* end = nullptr;
            status_ = static_cast<int>(std::strtol(line.c_str() + 5, &end, 10));
            cpu_seconds_ = static_cast<double>(std::strtoll(end, &end, 10)) / 1e6;
            death_signal_ = static_cast<int>(std::strtol(end, nullptr, 10));
        }
    }
}

void PtyProgram::pump_once(int ms) {
    // Once every slave side is closed the master only reports a hang-up: poll it no more.
    pollfd fds[3] = {{master_drained_ || master_ < 0 ? -1 : master_, POLLIN, 0},
                     {reports_, POLLIN, 0},
                     {output_pipe_, POLLIN, 0}};
    ::poll(fds, 3, ms);
    char buf[4096];
    ssize_t n = 0;
    while (master_ >= 0 && (n = ::read(master_, buf, sizeof buf)) > 0) {
        output_.append(buf, static_cast<std::size_t>(n));
        vt_.feed({buf, static_cast<std::size_t>(n)});
    }
    if (n < 0 && errno == EIO) master_drained_ = true;
    ssize_t m = -1;
    while (output_pipe_ >= 0 && (m = ::read(output_pipe_, buf, sizeof buf)) > 0)
        stream_out_.append(buf, static_cast<std::size_t>(m));
    if (m == 0) { // every writer gone
        ::close(output_pipe_);
        output_pipe_ = -1;
    }
    read_reports();
}

void PtyProgram::pump(int ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    do pump_once(ms_left(deadline));
    while (ms_left(deadline) > 0);
}

bool PtyProgram::wait_until(const std::function<bool(const VtScreen&)>& cond, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        pump_once(0);
        if (cond(vt_)) return true;
        if (ms_left(deadline) == 0) return false;
        pump_once(std::min(20, ms_left(deadline)));
    }
}

bool PtyProgram::wait_for_row(int row, std::string_view text, int timeout_ms) {
    return wait_until([&](const VtScreen& s) { return s.row(row).find(text) != std::string::npos; },
                      timeout_ms);
}

void PtyProgram::resize(int cols, int rows) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    vt_.resize(rows, cols);
    ::ioctl(master_, TIOCSWINSZ, &ws); // the kernel sends SIGWINCH to the foreground group
}

void PtyProgram::signal(int sig) {
    if (program_ > 0) ::kill(program_, sig);
}

void PtyProgram::hang_up() {
    pump(0);
    ::close(master_);
    master_ = -1;
}

std::optional<int> PtyProgram::wait_exit_unread(int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!status_ && ms_left(deadline) > 0) {
        pollfd p{reports_, POLLIN, 0};
        ::poll(&p, 1, std::min(20, ms_left(deadline)));
        read_reports();
    }
    return status_;
}

std::size_t PtyProgram::unread_output() const {
    int n = 0;
    return master_ >= 0 && ::ioctl(master_, FIONREAD, &n) == 0 ? static_cast<std::size_t>(n) : 0;
}

std::optional<int> PtyProgram::wait_exit(int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!status_ && ms_left(deadline) > 0) pump_once(std::min(20, ms_left(deadline)));
    pump(0);
    return status_;
}

bool PtyProgram::wait_stopped(int timeout_ms) {
    const int seen = stops_;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (stops_ == seen && ms_left(deadline) > 0) pump_once(std::min(20, ms_left(deadline)));
    return stops_ > seen;
}

termios PtyProgram::modes_now() const {
    termios t{};
    ::tcgetattr(master_, &t); // on Linux the master reports the terminal's modes
    return t;
}

std::optional<double> process_cpu_seconds(pid_t pid) {
    // The first field of schedstat is the time spent on a processor, in nanoseconds.
    FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/schedstat").c_str(), "r");
    if (!f) return std::nullopt;
    unsigned long long ns = 0;
    const bool ok = std::fscanf(f, "%llu", &ns) == 1;
    std::fclose(f);
    if (!ok) return std::nullopt;
    return static_cast<double>(ns) / 1e9;
}

long process_peak_kb(pid_t pid) {
    FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

} // namespace torvex::testing
