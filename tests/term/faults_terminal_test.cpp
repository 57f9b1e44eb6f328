// The program under faults from outside, in a real terminal: ending signals in every kind of wait, a
// stop and continue and a resize in the middle of an entry, the terminal closed under it, and a paste
// far longer than the entry line. Each leaves the terminal as it was found.
#include <gtest/gtest.h>
#include <vterm.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <tuple>

#include "term/term_support.h"

namespace torvex::testing {
namespace {

using SteadyClock = std::chrono::steady_clock;

const int kLineCol = static_cast<int>(kFrPrompt.size()) + 1;

enum class Place { Menu, Entry, ExitScreen };

const char* place_name(Place p) {
    switch (p) {
    case Place::Menu: return "Menu";
    case Place::Entry: return "Entry";
    case Place::ExitScreen: return "ExitScreen";
    }
    return "?";
}

void PrintTo(Place p, std::ostream* os) { *os << place_name(p); }

// The entry of the frequency with "70" typed.
bool open_entry_with_70(PtyProgram& p) {
    if (!open_l_calc(p)) return false;
    p.send("70");
    return p.wait_for_row(find_row(p.screen(), kFrPrompt), std::string(kFrPrompt) + "70");
}

// Brings the program to a wait of the kind: a menu key, a numeric entry, the exit screen's poll.
bool go_to(PtyProgram& p, Place place) {
    switch (place) {
    case Place::Menu: return p.wait_until(shows_first_screen);
    case Place::Entry: return open_entry_with_70(p);
    case Place::ExitScreen:
        if (!p.wait_until(shows_first_screen)) return false;
        p.send("x");
        return wait_for_text(p, "∙∙∙--");
    }
    return false;
}

// The entry row with "70" and the cursor after it, in overwrite mode.
bool shows_entry_70(const VtScreen& s, int row) {
    return s.row(row) == full_row(std::string(kFrPrompt) + "70") && s.cursor_visible() &&
           s.cursor_row() == row && s.cursor_col() == kLineCol + 2 &&
           s.cursor_shape() == VTERM_PROP_CURSORSHAPE_BLOCK;
}

const char* signal_name(int sig) {
    switch (sig) {
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    case SIGABRT: return "SIGABRT";
    }
    return "signal";
}

// The ending signals end with status 128 + n wherever the program waits; a crash (SIGABRT stands for
// the crashes: a sanitizer build keeps SIGSEGV for itself) gives the terminal back, then dies of it.
class EndingSignals : public ::testing::TestWithParam<std::tuple<int, Place>> {};

TEST_P(EndingSignals, GiveTheTerminalBack) {
    const auto [sig, place] = GetParam();
    RunningProgram p;
    ASSERT_TRUE(go_to(p, place));
    p.signal(sig);
    EXPECT_EQ(p.wait_exit(), 128 + sig);
    expect_given_back(p);
}

INSTANTIATE_TEST_SUITE_P(Waits, EndingSignals,
                         ::testing::Combine(::testing::Values(SIGTERM, SIGHUP, SIGQUIT, SIGABRT),
                                            ::testing::Values(Place::Menu, Place::Entry, Place::ExitScreen)),
                         [](const auto& info) {
                             return std::string(signal_name(std::get<0>(info.param))) + "_" +
                                    place_name(std::get<1>(info.param));
                         });

TEST(TerminalFaults, StopAndContinueInAnEntryBringBackTheTypedText) {
    RunningProgram p;
    ASSERT_TRUE(open_entry_with_70(p));
    const int row = find_row(p.screen(), kFrPrompt);
    p.signal(SIGTSTP);
    ASSERT_TRUE(p.wait_stopped());
    p.pump(50);
    EXPECT_FALSE(p.screen().alt_screen());
    EXPECT_TRUE(p.screen().cursor_visible());
    EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before()));
    p.signal(SIGCONT);
    EXPECT_TRUE(p.wait_until([row](const VtScreen& s) { return s.alt_screen() && shows_entry_70(s, row); }))
        << p.screen().row(row);
    p.send("00\r");
    ASSERT_TRUE(wait_for_text(p, kCPrompt));
    EXPECT_EQ(p.screen().row(row), full_row(std::string(kFrPrompt) + "7000"));
    EXPECT_EQ(p.terminate(), 128 + SIGTERM);
    expect_given_back(p);
}

TEST(TerminalFaults, ResizeInAnEntryShowsTheNoticeThenTheEntryAgain) {
    RunningProgram p;
    ASSERT_TRUE(open_entry_with_70(p));
    const int row = find_row(p.screen(), kFrPrompt);
    std::vector<std::string> before;
    for (int r = 1; r <= 25; ++r) before.push_back(p.screen().row(r));
    p.resize(60, 20);
    EXPECT_TRUE(p.wait_until([](const VtScreen& s) {
        return shows_text(s, "Finestra troppo piccola:") &&
               shows_text(s, "servono almeno 80 colonne per 24 righe") && !s.cursor_visible();
    }));
    p.resize(80, 25);
    ASSERT_TRUE(p.wait_until([row](const VtScreen& s) { return shows_entry_70(s, row); }))
        << p.screen().row(row);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(p.screen().row(r), before[r - 1]) << "row " << r;
    p.send("00\r");
    ASSERT_TRUE(wait_for_text(p, kCPrompt));
    EXPECT_EQ(p.screen().row(row), full_row(std::string(kFrPrompt) + "7000"));
    EXPECT_EQ(p.terminate(), 128 + SIGTERM);
    expect_given_back(p);
}

// The terminal closed under the program (the master side closed) in every kind of wait, with SIGHUP
// as it comes and ignored as nohup leaves it: the program ends at once with status 129, without
// spinning on the dead terminal. The bounds are generous: they tell "ends" from "hangs" and "waits"
// from "spins", not fast from slow.
class HangUp : public ::testing::TestWithParam<std::tuple<Place, bool>> {};

TEST_P(HangUp, EndsAtOnceWithoutSpinning) {
    const auto [place, nohup] = GetParam();
    RunningProgram p({.sighup_ignored = nohup});
    ASSERT_TRUE(go_to(p, place));
    const auto closed = SteadyClock::now();
    p.hang_up();
    EXPECT_EQ(p.wait_exit(3000), 129);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - closed).count();
    ASSERT_TRUE(p.cpu_seconds());
    EXPECT_LT(*p.cpu_seconds(), 0.2) << "processor time of the whole run";
    std::printf("[ figures  ] gone %lld ms after the hang-up, %.3f s of processor time in all\n",
                static_cast<long long>(ms), *p.cpu_seconds());
}

INSTANTIATE_TEST_SUITE_P(Waits, HangUp,
                         ::testing::Combine(::testing::Values(Place::Menu, Place::Entry, Place::ExitScreen),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(place_name(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "_nohup" : "_sighup");
                         });

// The terminal closed under a program whose keys come from a pipe (SIGHUP ignored, as for a
// terminal that is not the controlling one): the next frame fails with EIO and the program ends as
// for a hang-up, without spinning on the dead terminal.
TEST(TerminalFaults, ScreenGoneWhileKeysComeFromAPipe) {
    RunningProgram p({.sighup_ignored = true, .keys_from_pipe = true});
    ASSERT_TRUE(p.started());
    p.hang_up();
    const auto closed = SteadyClock::now();
    p.send_input("cxcxcxcx");
    EXPECT_EQ(p.wait_exit(3000), 129);
    const double ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - closed).count();
    ASSERT_TRUE(p.cpu_seconds());
    EXPECT_LT(*p.cpu_seconds(), 0.2) << "processor time of the whole run";
    std::printf(
        "[ figures  ] screen gone, keys from a pipe: gone %.1f ms after the keys, %.3f s of processor "
        "time in all\n",
        ms, *p.cpu_seconds());
}

// The entry line as the terminal shows it from row on: what follows the prompt, without trailing blanks.
std::string entry_text(const VtScreen& s, int row) {
    std::string all;
    for (int r = row; r <= 24; ++r) all += s.row(r);
    all.erase(0, kFrPrompt.size());
    all.erase(all.find_last_not_of(' ') + 1);
    return all;
}

bool shows_key_labels(const VtScreen& s) { return s.row(25).rfind("1       2       3", 0) == 0; }

TEST(TerminalFaults, PasteFarBeyondTheLineLimit) {
    RunningProgram p;
    ASSERT_TRUE(open_l_calc(p));
    const int row = find_row(p.screen(), kFrPrompt);
    std::string paste;
    for (int i = 0; i < 10000; ++i) paste += static_cast<char>('0' + i % 10);
    p.send(paste);
    // Ctrl+T, an editing key behind the paste, shows the label line once the paste is all taken.
    p.send("\x14");
    ASSERT_TRUE(
        p.wait_until([](const VtScreen& s) { return shows_key_labels(s) && s.cursor_visible(); }, 20000));

    // Batches of up to 16 are taken or refused whole: the line holds 240 to 255 of the pasted
    // characters, and every refused batch sounded the bell once.
    const std::string taken = entry_text(p.screen(), row);
    ASSERT_GE(taken.size(), 240u);
    ASSERT_LE(taken.size(), 255u);
    EXPECT_EQ(taken, paste.substr(0, taken.size()));
    const int refused = 10000 - static_cast<int>(taken.size());
    const int bells = p.screen().bells();
    EXPECT_GE(bells, (refused + 15) / 16) << "at least one bell per batch of 16 refused";
    EXPECT_LE(bells, refused) << "at most one bell per character refused";
    std::printf("[ figures  ] paste of 10000: %zu characters taken, %d bells\n", taken.size(), bells);

    // Typed one at a time, characters fill the line to 255; the 256th is refused with one bell.
    std::string line = taken;
    while (line.size() < 255) {
        line += 'x';
        p.send("x");
        ASSERT_TRUE(p.wait_until(
            [&](const VtScreen& s) { return entry_text(s, row) == line && s.cursor_visible(); }));
    }
    const int bells_full = p.screen().bells();
    p.send("x");
    ASSERT_TRUE(
        p.wait_until([&](const VtScreen& s) { return s.bells() == bells_full + 1 && s.cursor_visible(); }));
    p.pump(50);
    EXPECT_EQ(entry_text(p.screen(), row), line);
    EXPECT_EQ(p.screen().bells(), bells_full + 1);

    // The next keys are answered at once: Esc empties the line, then "5" and Enter go on.
    const auto esc_sent = SteadyClock::now();
    p.send("\x1b");
    ASSERT_TRUE(
        p.wait_until([row](const VtScreen& s) { return entry_text(s, row).empty() && s.cursor_visible(); }));
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - esc_sent).count();
    std::printf("[ figures  ] Esc after the paste: line empty after %lld ms\n", static_cast<long long>(ms));
    p.send("5\r");
    ASSERT_TRUE(p.wait_for_row(row + 1, kCPrompt));
    EXPECT_EQ(p.screen().row(row), full_row(std::string(kFrPrompt) + "5"));
    EXPECT_EQ(p.terminate(), 128 + SIGTERM);
    expect_given_back(p);
}

} // namespace
} // namespace torvex::testing
