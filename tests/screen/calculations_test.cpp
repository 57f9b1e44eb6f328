// The five calculations: worked values as the screens show them.
#include <gtest/gtest.h>

#include <map>

#include "screen/screen_texts.h"
#include "support/app_harness.h"

namespace torvex::testing {
namespace {

// Runs the application on keys; the last key is read on the screen to be checked.
Frame screen_at_last_key(const std::string& keys) {
    Harness h;
    h.type(keys);
    h.run_app();
    return h.last_key_frame();
}

struct WorkedCase {
    const char* name;
    std::string keys;
    std::map<int, std::string> rows; // row number -> text (trailing blanks trimmed)
    friend void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }
};

class WorkedValues : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedValues, RowsAsShown) {
    const WorkedCase& c = GetParam();
    const Frame f = screen_at_last_key(c.keys);
    for (const auto& [row, text] : c.rows) EXPECT_EQ(row_text(f, row), text) << "row " << row;
}

const WorkedCase kWorked[] = {
    {"L_7000_100",
     "aa7000\r100\rn",
     {{1, kBanner},
      {2, ""},
      {3, " Determina L e C per una determinata FR"},
      {4, ""},
      {5, " Calcola L per un determinato valore di C"},
      {6, " Frequenza di risonanza FR in kHZ? 7000"},
      {7, " Capacita' in parallelo in pF? 100"},
      {8, "Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di"},
      {9, " 5.169388 µH"},
      {10, ""},
      {11, "Vuoi calcolare la bobina? (S/N)"},
      {12, ""}}},
    {"L_14000_50",
     "aa14000\r50\rn",
     {{8, "Per ottenere la risonanza del circuito LC a 14000 kHZ necessita una L di"}, {9, " 2.584694 µH"}}},
    {"L_3600_200", "aa3600\r200\rn", {{9, " 9.772377 µH"}}},
    {"L_negative_frequency_same_result",
     "aa-7000\r100\rn",
     {{8, "Per ottenere la risonanza del circuito LC a-7000 kHZ necessita una L di"}, {9, " 5.169388 µH"}}},
    {"L_negative_capacitance_negative_result", "aa7000\r-100\rn", {{9, "-5.169388 µH"}}},
    {"C_7000_L",
     "ab7000\r5.169388\rn",
     {{5, " Calcola C per un determinato valore di L"},
      {7, " Induttanza della bobina in µH ? 5.169388"},
      {8, "Per ottenere la risonanza del circuito LC"},
      {9, "a 7000 kHZ necessita un C di 100 pF"},
      {10, ""}}},
    {"C_3600_10", "ab3600\r10\rn", {{9, "a 3600 kHZ necessita un C di 195.4475 pF"}}},
    {"FR_100_L",
     "b100\r5.169388\rn",
     {{3, " Determina FR per determinati valori di L e C"},
      {5, " Capacita' in parallelo in pF? 100"},
      {6, " Induttanza della bobina in µH ? 5.169388"},
      {7, "Il circuito LC parallelo risuona su una freq."},
      {8, "di 7000.062 kHz, pari a una lunghezza d'onda di 42.85677 m."},
      {9, ""}}},
    {"FR_200_10", "b200\r10\rn", {{8, "di 3558.823 kHz, pari a una lunghezza d'onda di 84.29753 m."}}},
    {"COIL_2_3_20",
     "ca2\r3\r20\rn",
     {{3, " Calcola L di una bobina con determinate caratteristiche fisiche"},
      {5, " Diametro del supporto della bobina in cm.? 2"},
      {6, " Lunghezza della bobina in cm.? 3"},
      {7, " Numero delle spire? 20"},
      {8, ""},
      {9, "L'induttanza di questa bobina e' di  4.102564 µH"},
      {10, ""}}},
    {"COIL_3_5_15", "ca3\r5\r15\rn", {{9, "L'induttanza di questa bobina e' di  3.188976 µH"}}},
    {"COIL_negative_length_negative_result",
     "ca2\r-3\r20\rn",
     {{9, "L'induttanza di questa bobina e' di -7.619048 µH"}}},
    {"COIL_negative_diameter_accepted",
     "ca-2\r3\r20\rn",
     {{9, "L'induttanza di questa bobina e' di  7.619048 µH"}}},
    {"COIL_turns_asked_again",
     "ca2\r3\r0.5\r0\r20\rn",
     {{7, " Numero delle spire? 0.5"},
      {8, " Numero delle spire? 0"},
      {9, " Numero delle spire? 20"},
      {10, ""},
      {11, "L'induttanza di questa bobina e' di  4.102564 µH"},
      {12, ""}}},
    {"TURNS_first_row",
     "cb4.102564\r2\r3\r1\rn",
     {{3, " Calcola n. di spire per ottenere una determinata L"},
      {5, " Induttanza della bobina in µH ? 4.102564"},
      {6, " Diametro del supporto della bobina in cm.? 2"},
      {7, " Lunghezza della bobina in cm.? 3"},
      {8, " Diametro del filo in mm.? 1"},
      {9, ""},
      {10, " Il numero di spire per ottenere l'induttanza voluta è 20"},
      {11, " Lo spazio tra le spire e' di .5263157 mm"},
      {12, ""},
      {13, " Se vuoi ricalcolare la bobina premi R"},
      {14, ""}}},
    {"TURNS_second_row",
     "cb10\r3\r5\r0.8\rn",
     {{10, " Il numero di spire per ottenere l'induttanza voluta è 26.5623"},
      {11, " Lo spazio tra le spire e' di 1.12471 mm"}}},
    {"TURNS_negative_gap", "cb4.102564\r2\r3\r2\rn", {{11, " Lo spazio tra le spire e' di-.5263158 mm"}}},
    {"TURNS_FOR_L_after_L_CALC",
     "aa7000\r100\rs2\r3\r1\rn",
     {{1, kBanner},
      {2, ""},
      {3, " Calcola n. di spire per ottenere una induttanza di 5.169388 µH"},
      {4, " Diametro del supporto della bobina in cm.? 2"},
      {7, ""}}},
};

INSTANTIATE_TEST_SUITE_P(Screens, WorkedValues, ::testing::ValuesIn(kWorked),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Calculations, LThenCGivesBackExactly100) {
    Harness h;
    h.type("aa7000\r100\rn");
    h.type("b7000\r5.169388\rn");
    h.run_app();
    EXPECT_EQ(row_text(h.last_key_frame(), 9), "a 7000 kHZ necessita un C di 100 pF");
}

TEST(Calculations, TurnsForLKeepsItsLOnRecalculation) {
    Harness h;
    h.type("aa7000\r100\rs2\r3\r1\rr9\r9\r9\rn");
    h.run_app();
    EXPECT_EQ(row_text(h.last_key_frame(), 3),
              " Calcola n. di spire per ottenere una induttanza di 5.169388 µH");
    EXPECT_EQ(row_text(h.last_key_frame(), 4), " Diametro del supporto della bobina in cm.? 9");
}

TEST(Calculations, TurnsRecalculationAsksForTheInductanceAgain) {
    Harness h;
    h.type("cb10\r3\r5\r0.8\rR");
    h.run_app();
    EXPECT_EQ(row_text(h.display.last(), 5), " Induttanza della bobina in µH ?");
}

} // namespace
} // namespace torvex::testing
