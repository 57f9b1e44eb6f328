// The program against what its surroundings can do to it: hostile terminal descriptions reached
// through every way the database is searched, every signal that ends a process, and a terminal that
// stops reading. Each ends as it should and leaves the terminal as it was found.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

#include "support/terminfo_folder.h"
#include "terminal/posix/terminfo_file.h"
#include "term/term_support.h"

namespace torvex::testing {
namespace {

using Clock = std::chrono::steady_clock;

enum class Face { Screen, Transcript };
enum class Reach { Terminfo, TerminfoDirs, Home };

struct Hostile {
    const char* name;
    const char* source; // compiled with tic; null: a file of the kind below stands in its place
    Face face;
    Reach reach;
};

// The 300-byte leaving string: a window title (an OSC that a cut would leave open), then the normal
// screen.
const std::string kLongRmcup = "\x1b]0;" + std::string(280, 'x') + "\a\x1b[?1049l";

std::string hostile_sources() {
    std::string pad;
    for (int i = 0; i < 400; ++i) pad += "%?%{1}%t%;";
    return "h-cup-s|string parameters in the cursor address,\n\tcup=\\E[%p1%s;%p2%sH, use=tmux-256color,\n"
           "h-cup-l|string length in the cursor address,\n\tcup=\\E[%p1%l%d;%p2%dH, use=tmux-256color,\n"
           "h-hpa-s|string parameter in the column address,\n\thpa=\\E[%p1%sG, use=tmux-256color,\n"
           "h-ech-l|string length in the erase,\n\tech=\\E[%p1%l%dX, use=tmux-256color,\n"
           "h-rep-s|string parameter in the repeat,\n\trep=%p1%s\\E[%p2%{1}%-%db, use=xterm-256color,\n"
           "h-ss-s|string parameter in the cursor shape,\n\tSs=\\E[%p1%s q, use=tmux-256color,\n"
           "h-big-cup|a cursor address of four kilobytes,\n\tcup=\\E[%i%p1%d;%p2%dH" +
           pad +
           ", use=xterm-256color,\n"
           "h-long-rmcup|a long leaving string,\n\trmcup=\\E]0;" +
           std::string(280, 'x') +
           "^G\\E[?1049l, use=xterm-256color,\n"
           "h-gn|a generic line,\n\tgn, use=xterm-256color,\n"
           "h-hc|a hard-copy terminal,\n\thc, use=xterm-256color,\n";
}

const Hostile kHostile[] = {
    {"h-cup-s", "", Face::Transcript, Reach::Terminfo},
    {"h-cup-l", "", Face::Transcript, Reach::TerminfoDirs},
    {"h-hpa-s", "", Face::Screen, Reach::Home},
    {"h-ech-l", "", Face::Screen, Reach::Terminfo},
    {"h-rep-s", "", Face::Screen, Reach::TerminfoDirs},
    {"h-ss-s", "", Face::Screen, Reach::Home},
    {"h-big-cup", "", Face::Screen, Reach::Terminfo},
    {"h-long-rmcup", "", Face::Screen, Reach::TerminfoDirs},
    {"h-gn", "", Face::Transcript, Reach::Home},
    {"h-hc", "", Face::Transcript, Reach::Terminfo},
    // In place of an entry: the system's own entry is found after it, or none at all.
    {"vt100", nullptr, Face::Screen, Reach::Terminfo},        // a FIFO
    {"h-device", nullptr, Face::Screen, Reach::TerminfoDirs}, // a link to the terminal device
    {"xterm-256color", nullptr, Face::Screen, Reach::Home},   // the start of an entry only
    {"h-garbage", nullptr, Face::Screen, Reach::Terminfo},    // bytes that are no entry
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

class HostileDescriptions : public ::testing::TestWithParam<Hostile> {
protected:
    static void SetUpTestSuite() {
        home_ = new TerminfoFolder;
        db_ = home_->path() + "/.terminfo";
        if (!have_tic() || !home_->compile(hostile_sources(), ".terminfo")) return;
        const std::string xterm = file_bytes("/lib/terminfo/x/xterm-256color").empty()
                                      ? file_bytes("/usr/share/terminfo/x/xterm-256color")
                                      : file_bytes("/lib/terminfo/x/xterm-256color");
        std::filesystem::create_directories(db_ + "/v");
        std::filesystem::create_directories(db_ + "/h");
        std::filesystem::create_directories(db_ + "/x");
        ::mkfifo((db_ + "/v/vt100").c_str(), 0600);
        std::filesystem::create_symlink("/dev/tty", db_ + "/h/h-device");
        std::ofstream(db_ + "/x/xterm-256color", std::ios::binary) << xterm.substr(0, 100);
        std::ofstream(db_ + "/h/h-garbage", std::ios::binary) << "\x1a\x01\xff\xff\x7f\x7f garbage";
        ready_ = !xterm.empty();
    }
    static void TearDownTestSuite() {
        delete home_;
        home_ = nullptr;
    }

    static PtyOptions options_for(const Hostile& h) {
        PtyOptions o;
        o.term = h.name;
        switch (h.reach) {
        case Reach::Terminfo: o.env = {{"TERMINFO", db_}}; break;
        case Reach::TerminfoDirs: o.env = {{"TERMINFO", ""}, {"TERMINFO_DIRS", db_ + "::/nowhere"}}; break;
        case Reach::Home: o.env = {{"TERMINFO", ""}, {"HOME", home_->path()}}; break;
        }
        return o;
    }

    static inline TerminfoFolder* home_ = nullptr;
    static inline std::string db_;
    static inline bool ready_ = false;
};

bool wait_for_output(PtyProgram& p, std::string_view text) {
    for (int i = 0; i < 250; ++i) {
        if (p.output().find(text) != std::string::npos) return true;
        p.pump(20);
    }
    return false;
}

TEST_P(HostileDescriptions, EndWithTheirFaceAndGiveTheTerminalBack) {
    if (!ready_) GTEST_SKIP() << "tic and the system's xterm-256color entry are needed";
    const Hostile& h = GetParam();
    PtyProgram p(options_for(h));
    if (h.face == Face::Screen) {
        ASSERT_TRUE(p.wait_until(shows_first_screen)) << h.name << ": " << p.screen().row(8);
        p.send("x");
        ASSERT_TRUE(wait_for_text(p, "∙∙∙--")) << h.name;
        p.send(" ");
    } else {
        ASSERT_TRUE(wait_for_output(p, "X)  Esci dal programma")) << h.name;
        p.send("x\n");
        ASSERT_TRUE(wait_for_output(p, "∙∙∙--")) << h.name;
        p.send("q\n");
    }
    EXPECT_EQ(p.wait_exit(), 0) << h.name;
    if (h.face == Face::Transcript) EXPECT_EQ(p.output().find('\x1b'), std::string::npos) << h.name;
    EXPECT_FALSE(p.screen().alt_screen()) << h.name;
    EXPECT_TRUE(p.screen().cursor_visible()) << h.name;
    EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before())) << h.name;
    if (std::strcmp(h.name, "h-long-rmcup") == 0) {
        const std::string& out = p.output();
        ASSERT_GE(out.size(), kLongRmcup.size());
        EXPECT_EQ(out.substr(out.size() - kLongRmcup.size()), kLongRmcup) << "the whole leaving string, last";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HostileDescriptions, ::testing::ValuesIn(kHostile), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (c == '-') c = '_';
    return n;
});

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// An entry of the largest size the format allows whose every string points at one long string:
// terminated by its NUL, or running to the end of the table without it.
std::string crafted_entry(bool terminated) {
    constexpr std::string_view kNames = "h-crafted|every string the same long one";
    const std::vector<int> offsets(8000, 0);
    const std::size_t table = kMaxEntrySize - 12 - (kNames.size() + 2) / 2 * 2 - 2 * offsets.size();
    return legacy_entry(kNames, offsets, std::string(table - 1, 'x') + (terminated ? '\0' : 'x'));
}

// Such an entry costs the program no more than its own bytes: it starts, in its face for an entry
// that cannot place the cursor, under an address-space limit of 100 MB, and ends as usual.
TEST(CraftedEntry, CostsNoMoreThanItsBytes) {
    if (kAddressSanitizer)
        GTEST_SKIP() << "the sanitizer's shadow memory does not fit an address-space limit";
    TerminfoFolder folder;
    std::filesystem::create_directories(folder.path() + "/h");
    for (const bool terminated : {true, false}) {
        {
            std::ofstream out(folder.path() + "/h/h-crafted", std::ios::binary | std::ios::trunc);
            out << crafted_entry(terminated);
        }
        ASSERT_EQ(std::filesystem::file_size(folder.path() + "/h/h-crafted"), kMaxEntrySize);
        PtyOptions o{.term = "h-crafted", .env = {{"TERMINFO", folder.path()}}};
        o.command = {"/bin/sh", "-c", "ulimit -v 102400 && exec \"$0\"", TORVEX_BINARY};
        PtyProgram p(o);
        ASSERT_TRUE(wait_for_output(p, "X)  Esci dal programma")) << terminated << ": " << p.output();
        p.send("x\n");
        ASSERT_TRUE(wait_for_output(p, "∙∙∙--")) << terminated;
        p.send("q\n");
        EXPECT_EQ(p.wait_exit(), 0) << terminated;
    }
}

// Signals that end a process by default, whoever sends them: the terminal is given back, then the
// program dies of the signal itself, as its parent sees.
TEST(StraySignals, GiveTheTerminalBackThenEndAsTheSignalDoes) {
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core); // the signals that dump a core leave none behind
    for (int sig : {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGXCPU, SIGXFSZ, SIGSYS,
                    SIGTRAP, SIGTERM, SIGHUP, SIGQUIT, SIGRTMIN + 2, SIGRTMAX}) {
        RunningProgram p;
        ASSERT_TRUE(p.started()) << strsignal(sig);
        p.signal(sig);
        EXPECT_EQ(p.wait_exit(), 128 + sig) << strsignal(sig);
        EXPECT_EQ(p.death_signal(), sig) << strsignal(sig);
        expect_given_back(p);
    }
}

// A terminal that stops reading (a stalled link, a suspended emulator) while the program has more
// to draw: the ending signals still end it at once, the modes given back; what the terminal would
// not take of the leaving sequences is dropped.
TEST(StalledTerminal, EndingSignalsEndWithinASecond) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        RunningProgram p;
        ASSERT_TRUE(p.started()) << strsignal(sig);
        // Every resize redraws the whole screen, far more than the terminal holds unread.
        for (int i = 0; i < 60; ++i) {
            p.resize(i % 2 ? 80 : 100, i % 2 ? 25 : 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(p.wait_exit_unread(1), std::nullopt) << strsignal(sig) << ": ended by itself";
        ASSERT_GE(p.unread_output(), 4000u) << strsignal(sig) << ": the terminal is not full";
        const auto sent = Clock::now();
        p.signal(sig);
        const auto status = p.wait_exit_unread(5000);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
        EXPECT_EQ(status, 128 + sig) << strsignal(sig);
        EXPECT_EQ(p.death_signal(), sig) << strsignal(sig);
        EXPECT_LT(took.count(), 1000) << strsignal(sig);
        EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before())) << strsignal(sig);
    }
}

// Without an alternate screen (vt100) the screen is cleared at the end, in the terminal's own colours,
// and the shell's prompt comes at the top, at the start of its line: at a signal as at the normal end.
TEST(NoAlternateScreen, LeftCleanWithTheCursorAtTheStartOfALine) {
    for (const bool normal_end : {false, true}) {
        RunningProgram p({.term = "vt100"});
        ASSERT_TRUE(p.started());
        if (normal_end) {
            p.send("x");
            ASSERT_TRUE(wait_for_text(p, "∙∙∙--"));
            p.send(" ");
            EXPECT_EQ(p.wait_exit(), 0);
        } else {
            EXPECT_EQ(p.terminate(), 128 + SIGTERM);
        }
        for (int r = 1; r <= 25; ++r)
            EXPECT_EQ(p.screen().row(r), std::string(80, ' ')) << normal_end << " row " << r;
        EXPECT_EQ(p.screen().cursor_row(), 1);
        EXPECT_EQ(p.screen().cursor_col(), 1);
        EXPECT_TRUE(p.screen().cursor_visible());
        EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before()));
        const std::string& out = p.output();
        EXPECT_EQ(out.substr(out.size() - 15), "\x1b[0m\x1b[H\x1b[J\x1b[?7h") << normal_end;
    }
}

// An entry with neither a clear nor an alternate screen: the last frame stays, and the shell's prompt
// comes on the line after its last row in use.
TEST(NoAlternateScreen, WithoutAClearTheCursorGoesBelowTheLastRowInUse) {
    if (!have_tic()) GTEST_SKIP() << "tic is needed";
    TerminfoFolder folder;
    ASSERT_TRUE(folder.compile("vt100-noclear|vt100 without its clear,\n\tclear@, use=vt100,\n"));
    RunningProgram p({.term = "vt100-noclear", .env = {{"TERMINFO", folder.path()}}});
    ASSERT_TRUE(p.started());
    int last = 25;
    while (last > 1 && p.screen().row(last).find_first_not_of(' ') == std::string::npos) --last;
    ASSERT_LT(last, 25);
    EXPECT_EQ(p.terminate(), 128 + SIGTERM);
    EXPECT_EQ(p.screen().cursor_row(), last + 1);
    EXPECT_EQ(p.screen().cursor_col(), 1);
    EXPECT_TRUE(p.screen().cursor_visible());
    EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before()));
}

} // namespace
} // namespace torvex::testing
