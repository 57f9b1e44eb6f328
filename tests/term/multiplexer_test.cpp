// The walk through every screen inside the multiplexers that users run, read back by them: tmux's
// capture-pane, and GNU screen's hardcopy with the tmux pane it draws on. Every screen must equal
// the rows the application itself holds, with TERM claiming a terminal behind the multiplexer, naming
// the multiplexer's own entry, or naming a terminal without colours.
#include <gtest/gtest.h>

#include "svg/screen_after_keys.h"
#include "term/multiplexer_session.h"
#include "term/walk_steps.h"
#include "text/cp437.h"

namespace torvex::testing {
namespace {

// The 25 rows the application shows after keys, as UTF-8 without trailing blanks.
std::vector<std::string> expected_rows(const std::vector<Key>& keys) {
    const Frame f = svg::screen_after_keys(keys, svg::FramePick::End);
    std::vector<std::string> rows;
    for (int r = 1; r <= kRows; ++r) {
        std::string row;
        for (int c = 1; c <= kColumns; ++c) append_utf8(row, f.at(r, c).ch);
        rows.push_back(trimmed(row));
    }
    return rows;
}

bool shows(const std::vector<std::string>& rows, std::string_view text) {
    for (const auto& r : rows)
        if (r.find(text) != std::string::npos) return true;
    return false;
}

std::string listing(const std::vector<std::string>& rows) {
    std::string s;
    for (std::size_t i = 0; i < rows.size(); ++i) s += std::to_string(i + 1) + "|" + rows[i] + "|\n";
    return s;
}

struct Setting {
    Multiplexer kind;
    const char* term;
    friend void PrintTo(const Setting& s, std::ostream* os) {
        *os << (s.kind == Multiplexer::Tmux ? "tmux, TERM=" : "screen, TERM=") << s.term;
    }
};

std::string name_of(const ::testing::TestParamInfo<Setting>& info) {
    std::string n = std::string(info.param.kind == Multiplexer::Tmux ? "tmux_" : "screen_") + info.param.term;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

class MultiplexerWalk : public ::testing::TestWithParam<Setting> {};

TEST_P(MultiplexerWalk, EveryScreenAsTheApplicationHoldsIt) {
    const Setting s = GetParam();
    if (!multiplexer_installed(s.kind)) GTEST_SKIP() << "tmux or screen is not installed";
    MultiplexerSession mux({.kind = s.kind, .term = s.term});
    std::vector<Key> keys;
    // What the multiplexer holds equals what the application holds: in screen's hardcopy form there,
    // and screen's own drawing is checked in the tmux pane it draws on.
    auto check = [&](const char* screen) {
        const std::vector<std::string> want = expected_rows(keys);
        std::vector<std::string> hard;
        hard.reserve(want.size());
        for (const auto& r : want) hard.push_back(as_hardcopy(r));
        const auto& expect = s.kind == Multiplexer::Screen ? hard : want;
        const bool same = mux.wait_until([&](const auto& rows) { return rows == expect; }, 5000);
        EXPECT_TRUE(same) << screen << "\nwanted:\n" << listing(expect) << "shown:\n" << listing(mux.rows());
        if (s.kind == Multiplexer::Screen) {
            auto outer = [&] { return mux.outer_rows(); };
            for (int i = 0; i < 100 && outer() != want; ++i)
                mux.wait_until([](const auto&) { return true; }, 0);
            EXPECT_EQ(outer(), want) << screen << " as screen draws it";
        }
        return same;
    };
    ASSERT_TRUE(mux.wait_until([](const auto& rows) { return shows(rows, "MENU PRINCIPALE"); }));
    ASSERT_TRUE(check("first screen"));
    for (const Step& step : walk()) {
        for (const auto& [typed, then] : step.keys_then) {
            mux.type(typed);
            for (char c : typed) keys.push_back(Key::ch(static_cast<std::uint8_t>(c)));
            const std::string text = s.kind == Multiplexer::Screen ? as_hardcopy(then) : then;
            ASSERT_TRUE(mux.wait_until([&](const auto& rows) { return shows(rows, text); }))
                << "no \"" << then << "\" after " << typed << ":\n"
                << listing(mux.rows());
        }
        if (step.screen) ASSERT_TRUE(check(step.screen));
    }
    mux.type(" ");
    EXPECT_EQ(mux.wait_exit(), 0);
}

// GNU screen with its default "altscreen off" ignores the alternate screen: the program draws on
// its one screen, and leaves it clean, the shell's prompt at the start of the top line (after the
// report repeated on standard error, when there is one), as its user sees it in the tmux pane.
TEST(ScreenWithoutAlternateScreen, LeavesACleanScreenAndThePromptAtTheStartOfALine) {
    if (!multiplexer_installed(Multiplexer::Screen)) GTEST_SKIP() << "tmux or screen is not installed";
    constexpr std::string_view kReport =
        "torvex: Divisione per zero nel modulo VARPEN6  all'indirizzo 1A20:0028";
    for (const bool fault : {false, true}) {
        MultiplexerSession mux(
            {.kind = Multiplexer::Screen, .term = "screen", .after = "printf 'PROMPT$ '; sleep 60"});
        ASSERT_TRUE(mux.wait_until([](const auto& rows) { return shows(rows, "MENU PRINCIPALE"); }));
        if (fault) {
            mux.type("aa0\r");
            ASSERT_TRUE(mux.wait_until([](const auto& rows) { return shows(rows, "Capacita'"); }));
            mux.type("100\r");
            ASSERT_TRUE(mux.wait_until([](const auto& rows) { return shows(rows, "Premere un tasto"); }));
            // Keys typed during the report's pause are dropped: a key again until one is taken.
            for (int i = 0; i < 50 && !mux.wait_exit(200); ++i) mux.type(" ");
        } else {
            mux.type("x");
            ASSERT_TRUE(mux.wait_until([](const auto& rows) { return shows(rows, as_hardcopy("∙∙∙--")); }));
            mux.type(" ");
        }
        EXPECT_EQ(mux.wait_exit(), fault ? 1 : 0);
        std::vector<std::string> want(25);
        if (fault) want[0] = std::string(kReport);
        want[fault ? 1 : 0] = "PROMPT$";
        auto outer = [&] { return mux.outer_rows(); };
        for (int i = 0; i < 200 && outer() != want; ++i) mux.wait_until([](const auto&) { return true; }, 0);
        EXPECT_EQ(outer(), want) << (fault ? "after the report" : "after the farewell") << ":\n"
                                 << listing(outer());
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, MultiplexerWalk,
                         ::testing::Values(Setting{Multiplexer::Tmux, "xterm-256color"},
                                           Setting{Multiplexer::Tmux, "tmux-256color"},
                                           Setting{Multiplexer::Tmux, "vt100"},
                                           Setting{Multiplexer::Screen, "xterm-256color"},
                                           Setting{Multiplexer::Screen, "screen"},
                                           Setting{Multiplexer::Screen, "vt100"}),
                         name_of);

} // namespace
} // namespace torvex::testing
