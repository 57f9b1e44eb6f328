// Every row of the navigation table: from a screen, a key, and the screen that follows.
#include <gtest/gtest.h>

#include "screen/screen_texts.h"
#include "support/app_harness.h"

namespace torvex::testing {
namespace {

struct Probe {
    int row;
    std::string text;
};

const Probe kMainMenu{4, kBoxTop};
const Probe kLcMenu{5, " A) Calcola L per un determinato valore di C"};
const Probe kLCalc{5, " Calcola L per un determinato valore di C"};
const Probe kCCalc{5, " Calcola C per un determinato valore di L"};
const Probe kFrCalc{3, " Determina FR per determinati valori di L e C"};
const Probe kCoilMenu{3, "  Calcolo della bobina"};
const Probe kCoilL{3, " Calcola L di una bobina con determinate caratteristiche fisiche"};
const Probe kTurns{3, " Calcola n. di spire per ottenere una determinata L"};
const Probe kTurnsForL{3, " Calcola n. di spire per ottenere una induttanza di 5.169388 µH"};
const Probe kExit{2, "            ░▒▓▒░  QX0TRP@QX0BBS.IT  ░▒▓▒░  TORVEX v.1.4   ░▒▓▒░"};

const std::string kToLCalcQuestion = "aa7000\r100\r";
const std::string kToCCalcEnd = "ab7000\r5\r";
const std::string kToFrEnd = "b100\r5\r";
const std::string kToCoilLEnd = "ca2\r3\r20\r";
const std::string kToTurnsEnd = "cb10\r3\r5\r0.8\r";
const std::string kToTurnsForLEnd = "aa7000\r100\rs2\r3\r1\r";

struct Row {
    const char* name;
    std::string path; // keys that reach the screen
    std::string key;  // the key of the table row
    Probe next;
    friend void PrintTo(const Row& c, std::ostream* os) { *os << c.name; }
};

class Navigation : public ::testing::TestWithParam<Row> {};

TEST_P(Navigation, KeyLeadsToScreen) {
    const Row& r = GetParam();
    Harness h;
    h.type(r.path + r.key + "~"); // "~" is read on the next screen
    h.run_app();
    EXPECT_EQ(row_text(h.last_key_frame(), r.next.row), r.next.text);
}

// clang-format off
const Row kRows[] = {
    {"main_A", "", "A", kLcMenu},        {"main_a", "", "a", kLcMenu},
    {"main_X", "", "X", kExit},          {"main_x", "", "x", kExit},
    {"main_C", "", "C", kCoilMenu},      {"main_c", "", "c", kCoilMenu},
    {"main_B", "", "B", kFrCalc},        {"main_b", "", "b", kFrCalc},
    {"lc_A", "a", "A", kLCalc},          {"lc_a", "a", "a", kLCalc},
    {"lc_X", "a", "X", kMainMenu},       {"lc_x", "a", "x", kMainMenu},
    {"lc_B", "a", "B", kCCalc},          {"lc_b", "a", "b", kCCalc},
    {"lc_other", "a", "q", kLcMenu},     {"l_calc_S", kToLCalcQuestion, "S", kTurnsForL},
    {"l_calc_s", kToLCalcQuestion, "s", kTurnsForL},
    {"l_calc_N", kToLCalcQuestion, "N", kLcMenu},
    {"l_calc_other", kToLCalcQuestion, "\r", kLcMenu},
    {"c_calc_any", kToCCalcEnd, "s", kLcMenu},
    {"fr_any", kToFrEnd, "a", kMainMenu},
    {"coil_A", "c", "A", kCoilL},        {"coil_a", "c", "a", kCoilL},
    {"coil_X", "c", "X", kMainMenu},     {"coil_x", "c", "x", kMainMenu},
    {"coil_B", "c", "B", kTurns},        {"coil_b", "c", "b", kTurns},
    {"coil_other", "c", "7", kCoilMenu}, {"coil_l_any", kToCoilLEnd, "x", kCoilMenu},
    {"turns_R", kToTurnsEnd, "R", kTurns},
    {"turns_r", kToTurnsEnd, "r", kTurns},
    {"turns_other", kToTurnsEnd, "x", kCoilMenu},
    {"turns_for_l_R", kToTurnsForLEnd, "R", kTurnsForL},
    {"turns_for_l_r", kToTurnsForLEnd, "r", kTurnsForL},
    {"turns_for_l_other", kToTurnsForLEnd, "n", kMainMenu},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, Navigation, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A redirected output shows what is printed, so it tells a redraw from a wait on the same screen.
int times_printed(const std::string& keys, const std::string& text) {
    Harness h(false, true);
    h.type(keys);
    h.run_app();
    int n = 0;
    for (auto at = h.display.text().find(text); at != std::string::npos;
         at = h.display.text().find(text, at + 1))
        ++n;
    return n;
}

TEST(Navigation, MainMenuOtherKeyWaitsWithoutRedraw) {
    EXPECT_EQ(times_printed("ax", "MENU PRINCIPALE"), 2);
    EXPECT_EQ(times_printed("axq5 ", "MENU PRINCIPALE"), 2);
}

TEST(Navigation, SubMenusRedrawOnOtherKeys) {
    EXPECT_EQ(times_printed("a", "A) Calcola L per un determinato valore di C"), 1);
    EXPECT_EQ(times_printed("aq5", "A) Calcola L per un determinato valore di C"), 3);
    EXPECT_EQ(times_printed("cq", "B) Calcola n. di spire per ottenere una determinata L"), 2);
}

} // namespace
} // namespace torvex::testing
