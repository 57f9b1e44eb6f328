// The built program in a pseudo-terminal, read back by libvterm: the first screen and its colours,
// keys sent as real terminal sequences, and the terminal given back on every way out.
#include <gtest/gtest.h>

#include <csignal>

#include "screen/screen_texts.h"
#include "term/pty_harness.h"

namespace torvex::test {
namespace {

using torvex::testing::menu_body_rows;
using torvex::testing::title_rows;

constexpr Colour kLightCyan{85, 255, 255};
constexpr Colour kMixedBlue{0, 85, 170};

std::size_t utf8_length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::vector<std::string> first_screen() {
    auto rows = title_rows();
    for (auto& r : menu_body_rows()) rows.push_back(r);
    rows.resize(25);
    for (auto& r : rows) r += std::string(80 - utf8_length(r), ' ');
    return rows;
}

bool shows_first_screen(const VtScreen& s) {
    const auto want = first_screen();
    for (int r = 1; r <= 25; ++r)
        if (s.row(r) != want[r - 1]) return false;
    return true;
}

bool shows_coil_menu(const VtScreen& s) {
    for (int r = 1; r <= 25; ++r)
        if (s.row(r).find("B) Calcola n. di spire per ottenere una determinata L") != std::string::npos) return true;
    return false;
}

// What every way out leaves: the normal screen, a visible cursor, the modes found at start.
void expect_given_back(PtyProgram& p) {
    EXPECT_FALSE(p.screen().alt_screen());
    EXPECT_TRUE(p.screen().cursor_visible());
    EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before()));
    const std::string& out = p.output();
    const std::string leave = "\x1b[0 q\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";
    ASSERT_GE(out.size(), leave.size());
    EXPECT_EQ(out.substr(out.size() - leave.size()), leave) << "the leaving sequences come last";
}

TEST(Terminal, FirstScreenTextAndColours) {
    PtyProgram p;
    ASSERT_TRUE(p.wait_until(shows_first_screen)) << p.screen().row(8);
    const VtScreen& s = p.screen();
    EXPECT_TRUE(s.alt_screen());
    EXPECT_FALSE(s.cursor_visible());
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 80; ++c) {
            ASSERT_EQ(s.bg(r, c), kMixedBlue) << r << "," << c;
            if (s.text_at(r, c) != " ") ASSERT_EQ(s.fg(r, c), kLightCyan) << r << "," << c;
        }
    }
    std::size_t text_bytes = 0;
    for (const auto& r : first_screen()) text_bytes += r.size();
    std::printf("[ figures  ] first screen: %zu bytes written, its 25 rows are %zu bytes of UTF-8\n",
                p.output().size(), text_bytes);
    p.signal(SIGTERM);
    p.wait_exit();
}

TEST(Terminal, MenuKeysArriveAsRealSequences) {
    PtyProgram p;
    ASSERT_TRUE(p.wait_until(shows_first_screen));
    p.send("\x1b[A"); // Up: a key without a character, ignored by the menu
    p.send("\x1bOP"); // F1
    p.pump(150);
    EXPECT_TRUE(shows_first_screen(p.screen()));
    const std::size_t before = p.output().size();
    p.send("c");
    EXPECT_TRUE(p.wait_until(shows_coil_menu));
    p.pump(50);
    std::printf("[ figures  ] from the first screen to the coil menu: %zu bytes\n", p.output().size() - before);
    p.signal(SIGTERM);
    p.wait_exit();
}

TEST(Terminal, NormalEndGivesTheTerminalBack) {
    PtyProgram p;
    ASSERT_TRUE(p.wait_until(shows_first_screen));
    p.send("x");
    ASSERT_TRUE(p.wait_until([](const VtScreen& s) { return s.row(4).find("∙∙∙--") != std::string::npos; }));
    p.send(" ");
    EXPECT_EQ(p.wait_exit(), 0);
    expect_given_back(p);
}

TEST(Terminal, EndingSignalsGiveTheTerminalBack) {
    // The ending signals end with status 128 + n; a crash gives the terminal back, then dies of it
    // (SIGABRT stands for the crashes: a sanitizer build keeps SIGSEGV for itself).
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGABRT}) {
        SCOPED_TRACE(sig);
        PtyProgram p;
        ASSERT_TRUE(p.wait_until(shows_first_screen));
        p.signal(sig);
        EXPECT_EQ(p.wait_exit(), 128 + sig);
        expect_given_back(p);
    }
}

TEST(Terminal, BreakSignalDoesNotEndTheMenu) {
    PtyProgram p;
    ASSERT_TRUE(p.wait_until(shows_first_screen));
    p.signal(SIGINT);
    p.send("\x03"); // Ctrl+C typed: the character 3, no signal in raw mode
    p.pump(100);
    p.send("c");
    EXPECT_TRUE(p.wait_until(shows_coil_menu));
    p.signal(SIGTERM);
    p.wait_exit();
}

TEST(Terminal, HangUpEndsWithStatus129) {
    // SIGHUP ignored, as nohup starts a program: the keyboard read that fails ends it, at once and
    // without spinning. (SIGHUP itself is an ending signal above.)
    PtyProgram p({.sighup_ignored = true});
    ASSERT_TRUE(p.wait_until(shows_first_screen));
    p.hang_up();
    EXPECT_EQ(p.wait_exit(3000), 129);
}

TEST(Terminal, ResizesAreFollowed) {
    PtyProgram p;
    ASSERT_TRUE(p.wait_until(shows_first_screen));
    p.resize(70, 20);
    EXPECT_TRUE(p.wait_for_row(10, "Finestra troppo piccola: servono almeno 80 colonne per 24 righe"));
    p.resize(80, 24); // row 25 left out
    EXPECT_TRUE(p.wait_until([](const VtScreen& s) {
        const auto want = first_screen();
        for (int r = 1; r <= 24; ++r)
            if (s.row(r) != want[r - 1]) return false;
        return true;
    }));
    p.resize(80, 25);
    EXPECT_TRUE(p.wait_until(shows_first_screen));
    p.signal(SIGTERM);
    p.wait_exit();
}

TEST(Terminal, StopGivesTheTerminalBackAndContinueTakesItAgain) {
    PtyProgram p;
    ASSERT_TRUE(p.wait_until(shows_first_screen));
    p.signal(SIGTSTP);
    ASSERT_TRUE(p.wait_stopped());
    p.pump(50);
    EXPECT_FALSE(p.screen().alt_screen());
    EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before()));
    p.signal(SIGCONT);
    EXPECT_TRUE(p.wait_until([](const VtScreen& s) { return s.alt_screen() && shows_first_screen(s); }));
    EXPECT_FALSE(same_modes(p.modes_now(), p.modes_before())) << "raw mode again";
    p.send("c");
    EXPECT_TRUE(p.wait_until(shows_coil_menu));
    p.signal(SIGTERM);
    EXPECT_EQ(p.wait_exit(), 128 + SIGTERM);
    expect_given_back(p);
}

TEST(Terminal, KeysFromAPipeOnTheTerminalScreen) {
    PtyProgram p({.keys_from_pipe = true});
    ASSERT_TRUE(p.wait_until(shows_first_screen));
    p.send("zz"); // typed at the terminal: nobody reads it, and it is not echoed over the screen
    p.pump(100);
    EXPECT_TRUE(shows_first_screen(p.screen()));
    p.send_input("c");
    EXPECT_TRUE(p.wait_until(shows_coil_menu));
    p.close_input(); // the end of the input is a normal end
    EXPECT_EQ(p.wait_exit(), 0);
    expect_given_back(p);
}

TEST(Terminal, TerminalKeysWithTheScreenToAPipe) {
    PtyProgram p({.screen_to_pipe = true});
    auto pump_until = [&p](const std::function<bool()>& cond) {
        for (int i = 0; i < 250 && !cond(); ++i) p.pump(20);
        return cond();
    };
    EXPECT_TRUE(pump_until([&p] { return !same_modes(p.modes_now(), p.modes_before()); }))
        << "raw mode on the keyboard";
    EXPECT_TRUE(pump_until([&p] { return p.stream_output().find("MENU PRINCIPALE") != std::string::npos; }));
    p.send("x");
    EXPECT_TRUE(pump_until([&p] { return p.stream_output().find("∙∙∙--") != std::string::npos; }));
    p.send(" ");
    EXPECT_EQ(p.wait_exit(), 0);
    EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before()));
    EXPECT_EQ(p.output(), "") << "nothing on the terminal";
    EXPECT_NE(p.stream_output().find("\r\n"), std::string::npos);
    EXPECT_EQ(p.stream_output().find('\x1b'), std::string::npos) << "no escape sequence in the stream";
}

} // namespace
} // namespace torvex::test
