// The console's grid: configurations, colours, the placement rule, line ends and scrolling.
#include <gtest/gtest.h>

#include "support/app_harness.h"

namespace torvex::testing {
namespace {

// Runs console code on a fresh console in mode 9 and gives the frame it leaves.
Frame on_console(const std::function<void()>& fn, Harness* out = nullptr) {
    Harness local;
    Harness& h = out ? *out : local;
    Frame f;
    h.run([&] {
        set_screen_mode(9);
        fn();
        f = current_frame();
        // The column as the console keeps it: 81 when the row is full.
        f.cursor_row = cursor_pos().row;
        f.cursor_col = cursor_pos().col;
    });
    return f;
}

TEST(Screen, ModeSwitchClearsAndSetsDefaultsSameModeDoesNothing) {
    const Frame f = on_console([] {
        set_colors(11, 17);
        print_text("abc", false);
        set_screen_mode(9);
    });
    EXPECT_EQ(row_text(f, 1), "abc");
    EXPECT_EQ(f.slots[0], 17);
    EXPECT_EQ(f.cursor_col, 4);

    const Frame g = on_console([] {
        set_colors(11, 17);
        print_text("abc", false);
        set_screen_mode(0);
        put_char('x');
    });
    EXPECT_EQ(row_text(g, 1), "x");
    EXPECT_EQ(g.mode, 0);
    EXPECT_EQ(g.at(1, 1).fg, 7);
    EXPECT_EQ(g.cursor_col, 2);
}

TEST(Screen, SlotZeroRecoloursTextPrintedBefore) {
    const Frame f = on_console([] {
        print_text("prima", true);
        set_colors(11, 17);
    });
    EXPECT_EQ(cell_bg_rgb(f, f.at(1, 1)), (Rgb{0, 85, 170}));
    EXPECT_EQ(cell_fg_rgb(f, f.at(1, 1)), (Rgb{255, 255, 255})); // printed in white before the change
}

TEST(Screen, ModeZeroColoursApplyToLaterCellsOnly) {
    const Frame f = on_console([] {
        set_screen_mode(0);
        print_text("a", false);
        set_colors(14, 1);
        print_text("b", false);
    });
    EXPECT_EQ(cell_bg_rgb(f, f.at(1, 1)), (Rgb{0, 0, 0}));
    EXPECT_EQ(cell_bg_rgb(f, f.at(1, 2)), (Rgb{0, 0, 170}));
    EXPECT_EQ(cell_fg_rgb(f, f.at(1, 2)), (Rgb{255, 255, 85}));
}

struct Placement {
    const char* name;
    int start_col;
    int length;
    int want_row, want_col; // where the cursor ends
};

class PlacementRule : public ::testing::TestWithParam<Placement> {};

TEST_P(PlacementRule, TextMovesToTheNextRowOnlyWhenItDoesNotFit) {
    const Placement& p = GetParam();
    const Frame f = on_console([&] {
        print_text(std::string(p.start_col - 1, '.'), false);
        print_text(std::string(p.length, 'x'), false);
    });
    EXPECT_EQ(f.cursor_row, p.want_row);
    EXPECT_EQ(f.cursor_col, p.want_col);
}

const Placement kPlacements[] = {
    {"ten_at_75_moves", 75, 10, 2, 11},    {"ten_at_71_stays_full_row", 71, 10, 1, 81},
    {"hundred_at_1_wraps", 1, 100, 2, 21}, {"empty_at_81_fits", 81, 0, 1, 81},
    {"one_at_81_goes_on", 81, 1, 2, 2},
};
INSTANTIATE_TEST_SUITE_P(Cases, PlacementRule, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Screen, FullRowThenLineEndLeavesNoEmptyRow) {
    const Frame f = on_console([] {
        print_text(std::string(80, 'a'), true);
        print_text("b", false);
    });
    EXPECT_EQ(row_text(f, 2), "b");
}

TEST(Screen, LineEndOnRow24ScrollsTextAreaOnly) {
    const Frame f = on_console([] {
        show_key_labels(true);
        for (int r = 1; r <= 24; ++r) print_text("riga " + std::to_string(r), r < 24);
        print_text("", true);
    });
    EXPECT_EQ(row_text(f, 1), "riga 2");
    EXPECT_EQ(row_text(f, 23), "riga 24");
    EXPECT_EQ(row_text(f, 24), "");
    EXPECT_EQ(row_text(f, 25).substr(0, 2), "1 ");
    EXPECT_EQ(f.cursor_row, 24);
    EXPECT_EQ(f.cursor_col, 1);
}

TEST(Screen, EmptyTextWithoutLineEndChangesNothing) {
    const Frame f = on_console([] {
        print_text("ab", false);
        print_text("", false);
    });
    EXPECT_EQ(f.cursor_col, 3);
}

TEST(Screen, ClearScreenBlanksAllRowsInTheBackground) {
    const Frame f = on_console([] {
        set_colors(11, 17);
        print_text("x", true);
        clear_screen();
    });
    for (const Cell& c : f.cells) EXPECT_EQ(c.ch, ' ');
    EXPECT_EQ(f.cursor_row, 1);
    EXPECT_EQ(cell_bg_rgb(f, f.at(25, 80)), (Rgb{0, 85, 170}));
}

TEST(PrintNumber, PlacementCountsTheTrailingBlank) {
    const Frame at72 = on_console([] {
        print_text(std::string(71, '.'), false);
        print_number(5.169388f, false);
    });
    EXPECT_EQ(at72.cursor_row, 2);
    EXPECT_EQ(at72.cursor_col, 11);
    const Frame at71 = on_console([] {
        print_text(std::string(70, '.'), false);
        print_number(5.169388f, true);
        print_text("x", false);
    });
    EXPECT_EQ(row_text(at71, 1), std::string(70, '.') + " 5.169388");
    EXPECT_EQ(row_text(at71, 2), "x");
}

TEST(PrintNumber, ResultLinePiecesBreakWhereTheyDoNotFit) {
    auto result_line = [](float l) {
        return on_console([l] {
            print_text("Per ottenere la risonanza del circuito LC a", false);
            print_number(7000.0f, false);
            print_text("kHZ necessita una L di", false);
            print_number(l, false);
            print_text("\xE6H", true); // "µH" in code page 437
        });
    };
    const std::string head = "Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di";
    EXPECT_EQ(row_text(result_line(5.5f), 1), head + " 5.5 µH");
    const Frame exact15 = result_line(12.345f);
    EXPECT_EQ(row_text(exact15, 1), head + " 12.345");
    EXPECT_EQ(row_text(exact15, 2), "µH");
    EXPECT_EQ(exact15.cursor_row, 3);
}

class IllegalCall : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(IllegalCall, ColoursOutOfRangeEndWithTheReport) {
    Harness h(true, true);
    // Not a structured binding: clang before 16 cannot capture one in a lambda.
    const int fg = GetParam().first, bg = GetParam().second;
    const int status = h.run([&] {
        set_screen_mode(9);
        set_colors(fg, bg);
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(h.display.text(),
              "\r\nChiamata di funzione non lecita nel modulo VARPEN6  all'indirizzo 0A10:0034\r\n");
}
INSTANTIATE_TEST_SUITE_P(Values, IllegalCall,
                         ::testing::Values(std::pair{16, 0}, std::pair{0, 64}, std::pair{-1, 0},
                                           std::pair{300, 0}));

TEST(Screen, ModeOtherThanNineOrZeroEndsWithTheReport) {
    Harness h(true, true);
    EXPECT_EQ(h.run([] { set_screen_mode(3); }), 1);
    EXPECT_NE(h.display.text().find("Chiamata di funzione non lecita"), std::string::npos);
}

} // namespace
} // namespace torvex::testing
