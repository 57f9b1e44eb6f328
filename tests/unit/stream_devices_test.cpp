// Redirected standard input and output: keys are bytes, output is text and nothing else; and Ctrl+Break
// from SIGINT, in a child process so that the test runner keeps its own signal handling.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "terminal/posix/signals.h"
#include "terminal/posix/stream_devices.h"

namespace torvex::testing {
namespace {

struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(fd), 0); }
    ~Pipe() {
        close_write();
        if (fd[0] >= 0) ::close(fd[0]);
    }
    void write(std::string_view s) { EXPECT_EQ(::write(fd[1], s.data(), s.size()), ssize_t(s.size())); }
    void close_write() {
        if (fd[1] >= 0) ::close(fd[1]);
        fd[1] = -1;
    }
    std::string read_all() {
        close_write();
        std::string s;
        char buf[256];
        ssize_t n;
        while ((n = ::read(fd[0], buf, sizeof buf)) > 0) s.append(buf, static_cast<std::size_t>(n));
        return s;
    }
};

TEST(StreamKeys, EveryByteIsAKeyThenTheEnd) {
    Pipe p;
    p.write(std::string("a\0\x1b[A\xe8", 6));
    p.close_write();
    StreamKeys keys(p.fd[0]);
    EXPECT_TRUE(keys.key_waiting());
    const Key want[] = {Key::ch('a'), Key::scan(scan::ctrl_2), Key::ch(27), Key::ch('['),
                        Key::ch('A'), Key::ch(0xe8),           Key::end(0), Key::end(0)};
    for (const Key& k : want) EXPECT_EQ(keys.read_key(0), k);
    EXPECT_TRUE(keys.key_waiting()) << "the end can be read at once";
    EXPECT_TRUE(keys.is_stream());
}

TEST(StreamKeys, ReadWaitsForAByteWhateverTheTimeout) {
    Pipe p;
    StreamKeys keys(p.fd[0]);
    EXPECT_FALSE(keys.key_waiting());
    std::thread later([&p] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        p.write("k");
    });
    EXPECT_EQ(keys.read_key(0), Key::ch('k'));
    later.join();
    keys.discard_typeahead(); // a script's bytes are not typed ahead: nothing is lost
    p.write("mn");
    EXPECT_EQ(keys.read_key(0), Key::ch('m'));
}

TEST(StreamKeys, SigintIsBreakEvenDuringAWait) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The program leaves an inherited SIG_IGN alone (nohup, a background job): start from the
        // default so that the handler is installed whatever the suite was started with.
        std::signal(SIGINT, SIG_DFL);
        install_signal_handling();
        int fds[2];
        if (::pipe(fds) != 0) ::_exit(2);
        StreamKeys keys(fds[0]);
        ::raise(SIGINT);
        if (!keys.key_waiting() || keys.read_key(-1) != Key::brk()) ::_exit(3);
        std::thread later([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            ::kill(::getpid(), SIGINT);
        });
        const bool woke = keys.read_key(-1) == Key::brk();
        later.join();
        ::_exit(woke ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(StreamDisplay, TextLineEndsAndBellsOnlyWrittenAtPresent) {
    Pipe p;
    {
        StreamDisplay d(p.fd[1]);
        ASSERT_EQ(d.transcript(), &d);
        d.put_char('L');
        d.put_char(0x8A); // è
        d.put_char(0xE6); // µ
        d.line_end();
        d.bell();
        d.present(Frame{});
        d.put_char(0xDB); // █, written at the end
    }
    EXPECT_EQ(p.read_all(), "L\xC3\xA8\xC2\xB5\r\n\a\xE2\x96\x88");
}

} // namespace
} // namespace torvex::testing
