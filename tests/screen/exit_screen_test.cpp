// The farewell screen: rows, bells, the end by an ordinary key and by the timed event.
#include <gtest/gtest.h>

#include "support/app_harness.h"

namespace torvex::testing {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

const std::string kMorse = "           --∙∙∙ ∙∙∙-- -∙∙ ∙ --∙- -∙∙- ----- - ∙-∙ ∙--∙ --∙- ∙-∙ -";

TEST(ExitScreen, RowsAndFirstBell) {
    Harness h;
    h.type("x~");
    EXPECT_EQ(h.run_app(), 0);
    const Frame& f = h.at_key(1);
    EXPECT_EQ(row_text(f, 1), "");
    EXPECT_EQ(row_text(f, 2), "            ░▒▓▒░  QX0TRP@QX0BBS.IT  ░▒▓▒░  TORVEX v.1.4   ░▒▓▒░");
    EXPECT_EQ(row_text(f, 3), "");
    EXPECT_EQ(row_text(f, 4), kMorse);
    EXPECT_EQ(row_text(f, 5), "");
    EXPECT_EQ(f.cursor_row, 5);
}

class EndingKey : public ::testing::TestWithParam<const char*> {};

TEST_P(EndingKey, EndsAtOnceWithTheSecondBellInModeZero) {
    Harness h;
    h.type("x").type(GetParam());
    EXPECT_EQ(h.run_app(), 0);
    EXPECT_EQ(h.display.bells(), 2);
    const Frame& f = h.display.last();
    EXPECT_EQ(f.mode, 0);
    for (const Cell& c : f.cells) EXPECT_EQ(c.ch, ' ');
    EXPECT_EQ(cell_fg_rgb(f, Cell{'a', 7, 0}), (Rgb{170, 170, 170}));
    EXPECT_EQ(h.display.restores(), 1);
    EXPECT_LT(h.clock.now_ns(), 2 * kSecond); // no waiting for the timer
}

INSTANTIATE_TEST_SUITE_P(Keys, EndingKey, ::testing::Values("q", "7", " ", R"(\r)", R"(\e)"));

TEST(ExitScreen, TwoCharacterKeysDoNotEndItTheTimerDoes) {
    Harness h;
    h.keys.set_idle_at_end(true);
    h.type("x");
    const std::int64_t start = h.clock.now_ns();
    h.type(R"(\{up})", start + 2 * kSecond).type(R"(\{f1})", start + 3 * kSecond);
    EXPECT_EQ(h.run_app(), 0);
    EXPECT_EQ(h.keys.keys_read(), 3u);
    EXPECT_EQ(h.display.bells(), 2);
    const std::int64_t elapsed = h.clock.now_ns() - start;
    EXPECT_GE(elapsed, 9'940'000'000);
    EXPECT_LE(elapsed, 9'997'000'000);
    EXPECT_EQ(h.display.last().mode, 0);
}

TEST(ExitScreen, EndsByItselfAfterTenSeconds) {
    Harness h;
    h.keys.set_idle_at_end(true);
    h.type("x");
    const std::int64_t start = h.clock.now_ns();
    EXPECT_EQ(h.run_app(), 0);
    EXPECT_EQ(h.display.bells(), 2);
    EXPECT_NEAR(static_cast<double>(h.clock.now_ns() - start), 9.996e9, 2e6);
}

TEST(ExitScreen, KeyAtTheMomentTheTimeRunsOutGivesTwoBells) {
    Harness h;
    h.keys.set_idle_at_end(true);
    h.type("x");
    const std::int64_t start = h.clock.now_ns();
    h.type("k", start + 9'996'000'000);
    EXPECT_EQ(h.run_app(), 0);
    EXPECT_EQ(h.display.bells(), 2);
}

} // namespace
} // namespace torvex::testing
