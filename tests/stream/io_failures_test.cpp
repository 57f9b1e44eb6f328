// The built program on standard streams that fail: a full device, a reader that goes away, input that
// cannot be read, and descriptors closed at start. Each run prints its exit status, wall time and
// processor time; a program that spins instead of ending is killed at a generous deadline and fails
// on its status.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <unistd.h>

#ifndef TORVEX_BINARY
#error "TORVEX_BINARY must name the built program"
#endif

namespace torvex::testing {
namespace {

using SteadyClock = std::chrono::steady_clock;

enum class Input { Keys, Endless, Directory, WriteOnly, Closed };
enum class Output { Pipe, ReaderLeavesAfter10, Full, Closed };

// A session through the L calculation and out through the farewell screen.
constexpr std::string_view kSession = "aa7000\n100\nnxxq";
// Back and forth between two menus, a few megabytes of screens: far more than a pipe holds, so the
// program is still writing when its reader leaves.
const std::string kLongSession = [] {
    std::string s;
    for (int i = 0; i < 2000; ++i) s += "cx";
    return s + "xq";
}();
// The status of a program killed at the deadline.
constexpr int kKilled = -1;

struct Run {
    Input in = Input::Keys;
    std::string keys = std::string(kSession);
    Output out = Output::Pipe;
    bool close_stderr = false;
    std::vector<std::string> args{}; // after the program's name, in the C locale
    std::vector<std::string> env{};  // NAME=value, set for the program
};

struct Outcome {
    int status = kKilled;
    double wall_ms = 0;
    double cpu_ms = 0;
    std::string out;
    std::string err;
};

int open_or_die(const char* path, int flags) {
    const int fd = ::open(path, flags);
    if (fd < 0) ::_exit(120);
    return fd;
}

// In the child: the standard descriptors as the run asks, then the program.
[[noreturn]] void exec_program(const Run& r, int in_read, int out_write, int err_write) {
    std::signal(SIGPIPE, SIG_DFL);
    switch (r.in) {
    case Input::Keys:
    case Input::Endless: ::dup2(in_read, 0); break;
    case Input::Directory: ::dup2(open_or_die("/", O_RDONLY | O_DIRECTORY), 0); break;
    case Input::WriteOnly: ::dup2(open_or_die("/dev/null", O_WRONLY), 0); break;
    case Input::Closed: ::close(0); break;
    }
    switch (r.out) {
    case Output::Pipe:
    case Output::ReaderLeavesAfter10: ::dup2(out_write, 1); break;
    case Output::Full: ::dup2(open_or_die("/dev/full", O_WRONLY), 1); break;
    case Output::Closed: ::close(1); break;
    }
    if (r.close_stderr) ::close(2);
    else ::dup2(err_write, 2);
    for (int fd = 3; fd < 64; ++fd) ::close(fd);
    if (!r.args.empty()) ::setenv("LC_ALL", "C", 1);
    for (const std::string& e : r.env) {
        const std::size_t equals = e.find('=');
        ::setenv(e.substr(0, equals).c_str(), e.substr(equals + 1).c_str(), 1);
    }
    std::vector<char*> argv{const_cast<char*>(TORVEX_BINARY)};
    for (const std::string& a : r.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(TORVEX_BINARY, argv.data());
    ::_exit(127);
}

// Reads what fd has; false once it is at its end.
bool drain(int fd, std::string& into) {
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) into.append(buf, static_cast<std::size_t>(n));
    return n > 0 || (n < 0 && (errno == EAGAIN || errno == EINTR));
}

Outcome run_program(const Run& r, int deadline_ms = 10000) {
    std::signal(SIGPIPE, SIG_IGN); // the endless writer learns of the program's end from EPIPE
    int in[2], out[2], err[2];
    EXPECT_EQ(::pipe(in), 0);
    EXPECT_EQ(::pipe(out), 0);
    EXPECT_EQ(::pipe(err), 0);
    const auto start = SteadyClock::now();
    const pid_t pid = ::fork();
    if (pid == 0) exec_program(r, in[0], out[1], err[1]);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);

    std::atomic<bool> stop{false};
    std::thread writer;
    if (r.in == Input::Keys) {
        // A program that ends before it reads (its first write failed) leaves the pipe without a
        // reader: the keys then find EPIPE, which is the program's end and no fault of the run.
        const ssize_t written = ::write(in[1], r.keys.data(), r.keys.size());
        EXPECT_TRUE(written == static_cast<ssize_t>(r.keys.size()) || (written < 0 && errno == EPIPE))
            << std::strerror(errno);
        ::close(in[1]);
    } else if (r.in == Input::Endless) {
        writer = std::thread([fd = in[1], &stop] {
            const std::string chunk = [] {
                std::string s;
                while (s.size() < 4096) s += "cx\n";
                return s;
            }();
            while (!stop && ::write(fd, chunk.data(), chunk.size()) > 0) {
            }
            ::close(fd);
        });
    } else {
        ::close(in[1]);
    }

    Outcome o;
    int out_fd = out[0], err_fd = err[0];
    for (int fd : {out_fd, err_fd}) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    const auto deadline = start + std::chrono::milliseconds(deadline_ms);
    while (out_fd >= 0 || err_fd >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (left.count() <= 0) break;
        pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
        ::poll(fds, 2, static_cast<int>(left.count()));
        if (out_fd >= 0 && !drain(out_fd, o.out)) out_fd = (::close(out_fd), -1);
        if (out_fd >= 0 && r.out == Output::ReaderLeavesAfter10 && o.out.size() >= 10) {
            o.out.resize(10);
            out_fd = (::close(out_fd), -1);
        }
        if (err_fd >= 0 && !drain(err_fd, o.err)) err_fd = (::close(err_fd), -1);
    }
    int st = 0;
    rusage use{};
    pid_t done = 0;
    while ((done = ::wait4(pid, &st, WNOHANG, &use)) == 0 && SteadyClock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (done == 0) {
        ::kill(pid, SIGKILL);
        ::wait4(pid, &st, 0, &use);
    }
    o.wall_ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
    if (WIFEXITED(st)) o.status = WEXITSTATUS(st);
    else if (WIFSIGNALED(st) && WTERMSIG(st) != SIGKILL) o.status = 128 + WTERMSIG(st);
    o.cpu_ms = (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
               (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
    stop = true;
    if (writer.joinable()) writer.join();
    for (int fd : {out_fd, err_fd})
        if (fd >= 0) ::close(fd);
    return o;
}

std::string write_error(int code) {
    return std::string("torvex: errore di scrittura: ") + std::strerror(code) + "\n";
}
std::string read_error(int code) {
    return std::string("torvex: errore di lettura: ") + std::strerror(code) + "\n";
}

void print_figures(const char* name, const Outcome& o) {
    std::printf("[ figures  ] %s: status %d, gone after %.1f ms, %.1f ms of processor time\n", name, o.status,
                o.wall_ms, o.cpu_ms);
}

struct FailureCase {
    const char* name;
    Run run;
    int status;
    std::string err;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, EndAtOnceWithTheirStatus) {
    const FailureCase& c = GetParam();
    const Outcome o = run_program(c.run);
    print_figures(c.name, o);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err, c.err);
}

// The cases are built one field at a time: g++ 12 at -O3 takes the string member of a designated
// initializer inside the test macro's argument list for uninitialised (a false warning).
std::vector<FailureCase> failure_cases() {
    auto run = [](Input in, Output out, std::string keys = std::string(kSession), bool close_stderr = false) {
        Run r;
        r.in = in;
        r.out = out;
        r.keys = std::move(keys);
        r.close_stderr = close_stderr;
        return r;
    };
    return {
        {"FullDevice", run(Input::Keys, Output::Full), 74, write_error(ENOSPC)},
        {"ReaderLeavesEarly", run(Input::Keys, Output::ReaderLeavesAfter10, std::string(kLongSession)), 141,
         ""},
        {"EndlessInputReaderLeavesEarly", run(Input::Endless, Output::ReaderLeavesAfter10), 141, ""},
        {"EndlessInputFullDevice", run(Input::Endless, Output::Full), 74, write_error(ENOSPC)},
        {"DirectoryAsInput", run(Input::Directory, Output::Pipe), 74, read_error(EISDIR)},
        {"InputOpenOnlyForWriting", run(Input::WriteOnly, Output::Pipe), 74, read_error(EBADF)},
        // With nowhere to name it, the error still ends the program with its status.
        {"DirectoryAsInputStderrClosed", run(Input::Directory, Output::Pipe, std::string(kSession), true), 74,
         ""},
    };
}

INSTANTIATE_TEST_SUITE_P(Streams, Failures, ::testing::ValuesIn(failure_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A closed standard input reads as an empty one. Its number is held by /dev/null, so that no
// descriptor of the program's own takes it.
TEST(ClosedAtStart, StandardInputIsAnEmptyInput) {
    const Outcome empty = run_program({.keys = ""});
    const Outcome closed = run_program({.in = Input::Closed});
    print_figures("closed standard input", closed);
    EXPECT_EQ(closed.status, 0);
    EXPECT_EQ(closed.err, "");
    EXPECT_EQ(closed.out, empty.out);
    EXPECT_NE(closed.out.find("MENU PRINCIPALE"), std::string::npos);
}

// A run with standard output closed, and standard input and error too when all are closed (TEST
// bodies cannot name Run: it is a member of the fixture's base).
Run output_closed(std::vector<std::string> args, bool all_closed) {
    Run r;
    r.out = Output::Closed;
    r.args = std::move(args);
    if (all_closed) {
        r.in = Input::Closed;
        r.close_stderr = true;
    }
    return r;
}

// A closed standard output is an output that cannot be written, whichever face writes to it: what
// was asked for goes nowhere, so the program ends at its first write with the error named and
// status 74; with standard error closed too, the status alone tells it.
TEST(ClosedAtStart, StandardOutputIsAWriteErrorInEveryFace) {
    const std::string bad_descriptor = std::strerror(EBADF);
    const struct {
        const char* face;
        std::vector<std::string> args;
        std::string err;
    } faces[] = {
        {"screens", {}, write_error(EBADF)},
        {"plain lines", {"--plain"}, write_error(EBADF)},
        {"a command", {"l", "--fr", "7000", "--c", "100"}, "torvex: write error: " + bad_descriptor + "\n"},
        {"a command's range",
         {"l", "--fr", "1:300000:1", "--c", "100", "--json"},
         "torvex: write error: " + bad_descriptor + "\n"},
        {"--help", {"--help"}, "torvex: write error: " + bad_descriptor + "\n"},
    };
    for (const auto& f : faces) {
        SCOPED_TRACE(f.face);
        const Outcome o = run_program(output_closed(f.args, false));
        print_figures(f.face, o);
        EXPECT_EQ(o.status, 74);
        EXPECT_EQ(o.err, f.err);
        EXPECT_EQ(run_program(output_closed(f.args, true)).status, 74);
    }
}

// A run that shows the screens speaks their language throughout, its failures too: Italian in an
// English locale, unless --lang chooses English, which the screens then speak as well.
TEST(Language, SessionFailureSpeaksTheScreensLanguage) {
    struct Run italian;
    italian.out = Output::Full;
    italian.env = {"LANG=en_US.UTF-8"};
    EXPECT_EQ(run_program(italian).err, write_error(ENOSPC));

    struct Run english = italian;
    english.args = {"--lang", "en"};
    const Outcome o = run_program(english);
    EXPECT_EQ(o.status, 74);
    EXPECT_EQ(o.err, std::string("torvex: write error: ") + std::strerror(ENOSPC) + "\n");

    struct Run english_session;
    english_session.keys = "aa0\n100\n";
    english_session.args = {"--lang", "en"};
    EXPECT_NE(
        run_program(english_session).out.find("Division by zero in module VARPEN6  at address 1A20:0028"),
        std::string::npos);
}

// With the output redirected the report is in the stream already: nothing goes to standard error.
TEST(Reports, StayInTheStreamWhenOutputIsRedirected) {
    const Outcome o = run_program({.keys = "aa0\n100\n"});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.out.find("Divisione per zero nel modulo VARPEN6  all'indirizzo"), std::string::npos);
    EXPECT_EQ(o.err, "");
}

// The plain face keeps of a typed line what an entry line holds: a line of 60,000 letters on a menu
// (what a pipe holds at once) answers nothing, and only its first 255 are written back after the
// prompt before the bell and the prompt again.
TEST(PlainFace, AnOverlongLineAnswersNothing) {
    const Outcome o = run_program({.keys = std::string(60000, 'a') + "\nx\n\n", .args = {"--plain"}});
    print_figures("plain face, a line of 60,000 letters", o);
    EXPECT_EQ(o.status, 0);
    const std::string prompt = "Scelta (A, B, C, X)? ";
    EXPECT_NE(o.out.find(prompt + std::string(255, 'a') + "\n\a" + prompt + "x\n"), std::string::npos)
        << o.out;
    EXPECT_LT(o.out.size(), 4096u);
}

// The batch commands write as the program does: a full device is named with 74, a reader that goes
// away ends them as a broken pipe does (141), and a refusal leaves standard output empty.
// A batch command's run (TEST bodies cannot name Run: it is a member of the fixture's base).
Outcome run_command(std::vector<std::string> args, Output out = Output::Pipe) {
    Run r;
    r.keys.clear(); // a command reads no keys: the pipe may have no reader by the time they are written
    r.out = out;
    r.args = std::move(args);
    return run_program(r);
}

TEST(BatchCommands, WriteFailuresAndRefusals) {
    const Outcome f = run_command({"l", "--fr", "7000", "--c", "100"}, Output::Full);
    EXPECT_EQ(f.status, 74);
    EXPECT_EQ(f.err, std::string("torvex: write error: ") + std::strerror(ENOSPC) + "\n");

    // Some 9 megabytes of rows.
    const Outcome g = run_command({"l", "--fr", "1:300000:1", "--c", "100"}, Output::ReaderLeavesAfter10);
    print_figures("batch rows, reader gone", g);
    EXPECT_EQ(g.status, 141);
    EXPECT_EQ(g.err, "");

    const Outcome r = run_command({"l", "--fr", "7000", "--c", "7,5,3"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "torvex l: unreadable value for --c: '7,5,3' (torvex --help lists the options)\n");

    const Outcome z = run_command({"l", "--fr", "0", "--c", "100"});
    EXPECT_EQ(z.status, 1);
    EXPECT_EQ(z.out, "");
    // One run speaks one language: the report too is in the locale's.
    EXPECT_EQ(z.err, "torvex: Division by zero in module VARPEN6  at address 1A20:0028\n");
}

} // namespace
} // namespace torvex::testing
