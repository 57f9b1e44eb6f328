// The first screen, the main menu and its keys, through the whole application on the test doubles.
#include <gtest/gtest.h>

#include "screen/screen_texts.h"
#include "support/app_harness.h"

namespace torvex::testing {
namespace {

std::vector<std::string> first_screen_rows() {
    auto rows = title_rows();
    for (auto& r : menu_body_rows()) rows.push_back(r);
    rows.resize(25);
    return rows;
}

TEST(FirstScreen, TitleAndMenuShareTheScreenWithoutBanner) {
    Harness h;
    h.type("x");
    h.run_app();
    const Frame& f = h.at_key(0);
    const auto rows = h.rows(f);
    const auto want = first_screen_rows();
    for (int r = 0; r < 25; ++r) EXPECT_EQ(rows[r], want[r]) << "row " << r + 1;
    EXPECT_EQ(f.cursor_row, 24);
    EXPECT_EQ(f.cursor_col, 1);
    EXPECT_FALSE(f.cursor_visible);
}

TEST(FirstScreen, LightCyanOnTheMixedBlueBackground) {
    Harness h;
    h.type("x");
    h.run_app();
    const Frame& f = h.at_key(0);
    EXPECT_EQ(f.mode, 9);
    EXPECT_EQ(f.slots[0], 17);
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 80; ++c) {
            EXPECT_EQ(cell_bg_rgb(f, f.at(r, c)), (Rgb{0, 85, 170}));
            if (f.at(r, c).ch != ' ') {
                EXPECT_EQ(cell_fg_rgb(f, f.at(r, c)), (Rgb{85, 255, 255}));
            }
        }
    }
}

TEST(MainMenu, RedrawnWithBannerAndBoxOnRow4) {
    Harness h;
    h.type("aXx"); // into the resonance sub-menu and back, then out
    h.run_app();
    const auto rows = h.rows(h.at_key(2));
    EXPECT_EQ(rows[0], kBanner);
    EXPECT_EQ(rows[1], "");
    const auto body = menu_body_rows();
    for (std::size_t i = 0; i < body.size(); ++i) EXPECT_EQ(rows[2 + i], body[i]) << "row " << 3 + i;
    EXPECT_EQ(rows[3], kBoxTop);
    EXPECT_EQ(h.at_key(2).cursor_row, 13);
}

TEST(MainMenu, UnlistedAndNoCharacterKeysChangeNothing) {
    Harness h;
    h.type(R"(Z5\r \{up}\{f1}\{break}\{ignored}c)");
    h.run_app();
    for (std::size_t i = 1; i <= 7; ++i) {
        EXPECT_EQ(h.at_key(i).cells, h.at_key(0).cells) << "after key " << i;
    }
    // the last key still works: the coil sub-menu is drawn
    EXPECT_EQ(h.row(h.display.last(), 3), "  Calcolo della bobina");
}

TEST(MainMenu, GoingBackAndForthLeavesTheSameMenu) {
    Harness h;
    for (int i = 0; i < 50; ++i) h.type("ax").type("cx");
    h.run_app();
    EXPECT_EQ(h.at_key(198).cells, h.at_key(2).cells);
}

} // namespace
} // namespace torvex::testing
