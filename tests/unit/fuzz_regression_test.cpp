// Inputs with which the fuzz targets found faults, replayed as the keys they stand for. The inputs
// themselves are kept in fuzz/seeds/<target>/, so that every fuzz run tries them again.
#include <gtest/gtest.h>

#include "console/number_input.h"
#include "support/app_harness.h"

namespace torvex::testing {
namespace {

constexpr std::string_view kPrompt19 = " Diametro bobina cm"; // 19 characters: "? " ends in column 21

struct CursorCase {
    const char* name;
    int typed;       // blanks typed ahead with the Right arrow, then "9" and the key below
    const char* key; // a key script
    int row, col;    // where the cursor must stand after the key
    friend void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }
};

class FuzzEntryCursor : public ::testing::TestWithParam<CursorCase> {};

// fuzz/seeds/fuzz_entry/cursor_after_end_of_full_row: with the text filling its row to column 80,
// the cursor at the position after it was shown on the last character of that row instead of at
// column 1 of the next row, where the next character goes.
TEST_P(FuzzEntryCursor, StandsWhereTheNextCharacterGoes) {
    const CursorCase& c = GetParam();
    Harness h;
    for (int i = 0; i < c.typed; ++i) h.type(R"(\{right})");
    h.slow("9").slow(c.key).slow("\r");
    h.run([] {
        set_screen_mode(9);
        input_number(kPrompt19);
    });
    const Frame& f = h.at_key(static_cast<std::size_t>(c.typed) + 2);
    EXPECT_TRUE(f.cursor_visible);
    EXPECT_EQ(f.cursor_row, c.row);
    EXPECT_EQ(f.cursor_col, c.col);
}

const CursorCase kCursorCases[] = {
    {"end_after_text_filling_the_row", 58, R"(\{end})", 2, 1},
    {"left_onto_the_first_cell_of_the_next_row", 59, R"(\{left})", 2, 1},
    {"left_onto_column_80", 58, R"(\{left})", 1, 80},
};
INSTANTIATE_TEST_SUITE_P(Cases, FuzzEntryCursor, ::testing::ValuesIn(kCursorCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace torvex::testing
