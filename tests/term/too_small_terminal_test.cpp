// Keys while the terminal is too small and the notice stands in place of the screen: a typed key
// rings the bell and does nothing else, Ctrl+C still breaks, and keys that come with the resize that
// makes the window big enough act as usual.
#include <gtest/gtest.h>

#include <csignal>

#include "term/term_support.h"

namespace torvex::testing {
namespace {

bool shows_notice(const VtScreen& s) {
    return shows_text(s, "Finestra troppo piccola: servono almeno 80 colonne per 24 righe");
}

constexpr std::string_view kSubMenu = "A) Calcola L per un determinato valore di C";

TEST(TooSmall, AKeyUnderTheNoticeOnlyRings) {
    PtyProgram p;
    ASSERT_TRUE(p.wait_until(shows_first_screen));
    p.resize(70, 20);
    ASSERT_TRUE(p.wait_until(shows_notice));
    const int bells = p.screen().bells();
    p.send("a"); // on the main menu: the resonance sub-menu, were the screen shown
    EXPECT_TRUE(p.wait_until([bells](const VtScreen& s) { return s.bells() == bells + 1; }));
    p.resize(80, 25);
    ASSERT_TRUE(p.wait_until(shows_first_screen));
    p.pump(100);
    EXPECT_TRUE(shows_first_screen(p.screen())) << "the key changed nothing";
    p.send("a");
    EXPECT_TRUE(wait_for_text(p, kSubMenu)) << "keys act again";
    p.signal(SIGTERM);
    p.wait_exit();
}

TEST(TooSmall, AnEntryTakesNothingUnderTheNoticeAndCtrlCStillBreaks) {
    PtyProgram p;
    ASSERT_TRUE(open_l_calc(p));
    const int row = find_row(p.screen(), kFrPrompt);
    p.resize(70, 20);
    ASSERT_TRUE(p.wait_until(shows_notice));
    const int bells = p.screen().bells();
    p.send("5");
    p.send("\x1b[D"); // Left: an editing key is a typed key too
    EXPECT_TRUE(p.wait_until([bells](const VtScreen& s) { return s.bells() == bells + 2; }));
    p.resize(80, 25);
    ASSERT_TRUE(p.wait_for_row(row, full_row(kFrPrompt)));
    p.pump(100);
    EXPECT_EQ(p.screen().row(row), full_row(kFrPrompt)) << "nothing went into the line";
    EXPECT_EQ(p.screen().cursor_col(), static_cast<int>(kFrPrompt.size()) + 1);
    p.resize(70, 20);
    ASSERT_TRUE(p.wait_until(shows_notice));
    p.send("\x03");
    p.pump(600); // past the report's pause, in which typed keys are dropped
    ASSERT_TRUE(wait_in_key_wait(p));
    EXPECT_FALSE(p.wait_exit(100)) << "the report waits for its key, as ever";
    p.send("k");
    EXPECT_EQ(p.wait_exit(), 130) << "Ctrl+C broke";
    expect_given_back(p, "torvex: *Interruzione*\r\n");
}

// The window made big enough while the program is stopped, and a key typed meanwhile: both reach it
// together when it goes on, and the key acts on the screen shown again.
TEST(TooSmall, KeysComingWithTheResizeActAsUsual) {
    PtyProgram p;
    ASSERT_TRUE(p.wait_until(shows_first_screen));
    p.resize(70, 20);
    ASSERT_TRUE(p.wait_until(shows_notice));
    ASSERT_TRUE(wait_in_key_wait(p));
    p.signal(SIGSTOP);
    ASSERT_TRUE(p.wait_stopped());
    p.resize(80, 25);
    p.send("a");
    p.signal(SIGCONT);
    EXPECT_TRUE(wait_for_text(p, kSubMenu)) << p.screen().row(10);
    p.signal(SIGTERM);
    p.wait_exit();
}

} // namespace
} // namespace torvex::testing
