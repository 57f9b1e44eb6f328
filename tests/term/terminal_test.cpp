// The built program in a pseudo-terminal, read back by libvterm: the first screen and its colours,
// keys sent as real terminal sequences, and the terminal given back on every way out.
#include <gtest/gtest.h>

#include <csignal>

#include "term/term_support.h"

namespace torvex::testing {
namespace {

constexpr Colour kLightCyan{85, 255, 255};
constexpr Colour kMixedBlue{0, 85, 170};

bool shows_coil_menu(const VtScreen& s) {
    return shows_text(s, "B) Calcola n. di spire per ottenere una determinata L");
}

TEST(Terminal, FirstScreenTextAndColours) {
    RunningProgram p;
    ASSERT_TRUE(p.started()) << p.screen().row(8);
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
}

TEST(Terminal, MenuKeysArriveAsRealSequences) {
    RunningProgram p;
    ASSERT_TRUE(p.started());
    p.send("\x1b[A"); // Up: a key without a character, ignored by the menu
    p.send("\x1bOP"); // F1
    p.pump(150);
    EXPECT_TRUE(shows_first_screen(p.screen()));
    const std::size_t before = p.output().size();
    p.send("c");
    EXPECT_TRUE(p.wait_until(shows_coil_menu));
    p.pump(50);
    std::printf("[ figures  ] from the first screen to the coil menu: %zu bytes\n",
                p.output().size() - before);
}

TEST(Terminal, NormalEndGivesTheTerminalBack) {
    RunningProgram p;
    ASSERT_TRUE(p.started());
    p.send("x");
    ASSERT_TRUE(p.wait_until([](const VtScreen& s) { return s.row(4).find("∙∙∙--") != std::string::npos; }));
    p.send(" ");
    EXPECT_EQ(p.wait_exit(), 0);
    expect_given_back(p);
}

// The farewell's cleared screen is not drawn just before the terminal is given back (inside GNU
// screen, without background-colour erase, it was 2,090 bytes of blanks): after the last key only the
// bells kept and the leaving sequences go out.
TEST(Terminal, TheClosingFrameIsNotDrawn) {
    for (const char* term : {"xterm-256color", "screen"}) {
        RunningProgram p({.term = term});
        ASSERT_TRUE(p.started()) << term;
        p.send("x");
        ASSERT_TRUE(wait_for_text(p, "∙∙∙--")) << term;
        p.pump(100);
        const std::size_t before = p.output().size();
        p.send(" ");
        EXPECT_EQ(p.wait_exit(), 0) << term;
        const std::string after = p.output().substr(before);
        EXPECT_LT(after.size(), 60u) << term << ": " << ::testing::PrintToString(after);
        EXPECT_TRUE(after.ends_with("\x1b[?1049l") || after.ends_with("\x1b[?1049l\x1b[23;0;0t")) << term;
    }
}

TEST(Terminal, BreakSignalDoesNotEndTheMenu) {
    RunningProgram p;
    ASSERT_TRUE(p.started());
    p.signal(SIGINT);
    p.send("\x03"); // Ctrl+C typed: the character 3, no signal in raw mode
    p.pump(100);
    p.send("c");
    EXPECT_TRUE(p.wait_until(shows_coil_menu));
}

TEST(Terminal, ResizesAreFollowed) {
    RunningProgram p;
    ASSERT_TRUE(p.started());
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
}

TEST(Terminal, StopGivesTheTerminalBackAndContinueTakesItAgain) {
    RunningProgram p;
    ASSERT_TRUE(p.started());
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
    EXPECT_EQ(p.terminate(), 128 + SIGTERM);
    expect_given_back(p);
}

TEST(Terminal, KeysFromAPipeOnTheTerminalScreen) {
    RunningProgram p({.keys_from_pipe = true});
    ASSERT_TRUE(p.started());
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
} // namespace torvex::testing
