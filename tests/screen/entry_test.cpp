// The numeric entry line on screen: echo, editing keys, refusals, the label line and the interrupt.
#include <gtest/gtest.h>

#include "console/number_input.h"
#include "support/app_harness.h"

namespace torvex::testing {
namespace {

constexpr const char* kPrompt = " Frequenza di risonanza FR in kHZ";

// Runs input_number on a fresh mode-9 console with the cursor on row start_row.
struct EntryRun {
    Harness h;
    float value = -999.0f;
    int status = 0;
    explicit EntryRun(int start_row = 6) : start_row_(start_row) {}
    EntryRun& run() {
        status = h.run([this] {
            set_screen_mode(9);
            set_colors(11, 17);
            for (int r = 1; r < start_row_; ++r) print_text("riga " + std::to_string(r), true);
            value = input_number(kPrompt);
            present();
        });
        return *this;
    }
    std::string row(int r) const { return row_text(h.display.last(), r); }

private:
    int start_row_;
};

TEST(Entry, AcceptedLineStaysOnItsRowAndReturnsBelow) {
    EntryRun e;
    e.h.line("7000");
    e.run();
    EXPECT_EQ(e.value, 7000.0f);
    EXPECT_EQ(e.row(6), std::string(kPrompt) + "? 7000");
    EXPECT_EQ(e.h.display.last().cursor_row, 7);
    EXPECT_EQ(e.h.display.last().cursor_col, 1);
}

struct RefusalCase {
    const char* name;
    std::string typed;
    std::vector<std::string> message_rows; // between the empty row and the prompt again
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, LayoutThenPromptAgain) {
    const RefusalCase& c = GetParam();
    EntryRun e;
    e.h.line(c.typed).line("5");
    e.run();
    EXPECT_EQ(e.value, 5.0f);
    int r = 6;
    EXPECT_EQ(e.row(r++), std::string(kPrompt) + "? " + c.typed);
    EXPECT_EQ(e.row(r++), "");
    for (const auto& m : c.message_rows) EXPECT_EQ(e.row(r++), m);
    EXPECT_EQ(e.row(r++), std::string(kPrompt) + "? 5");
}

const RefusalCase kRefusals[] = {
    {"plain", "abc", {"Ricominciare da capo"}},
    {"overflow", "1E39", {"Overflow", "Ricominciare da capo"}},
    {"type_mismatch", "1.5%", {"Mancata corrispondenza dei tipi", "Ricominciare da capo"}},
};
INSTANTIATE_TEST_SUITE_P(Lines, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Entry, RefusalNearTheBottomScrollsForEachLineEnd) {
    EntryRun e(24); // the prompt stands on row 24
    e.h.line("1E39").line("2");
    e.run();
    // prompt row, empty row, "Overflow", "Ricominciare da capo", prompt: four scrolls
    EXPECT_EQ(e.row(19), std::string(kPrompt) + "? 1E39");
    EXPECT_EQ(e.row(20), "");
    EXPECT_EQ(e.row(21), "Overflow");
    EXPECT_EQ(e.row(22), "Ricominciare da capo");
    EXPECT_EQ(e.row(23), std::string(kPrompt) + "? 2");
    EXPECT_EQ(e.row(24), "");
    EXPECT_EQ(e.row(25), "");
    EXPECT_EQ(e.row(1), "riga 6");
}

struct EditCase {
    const char* name;
    std::string keys;  // before Enter
    std::string shown; // the entry as the row shows it after Enter
    float value;
    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class Editing : public ::testing::TestWithParam<EditCase> {};

TEST_P(Editing, KeysThenEnter) {
    const EditCase& c = GetParam();
    EntryRun e;
    e.h.slow(c.keys).slow("\r");
    e.run();
    EXPECT_EQ(e.row(6), std::string(kPrompt) + "? " + c.shown);
    EXPECT_EQ(e.value, c.value);
}

const EditCase kEdits[] = {
    {"home_overwrites", R"(12\{home}9)", "92", 92},
    {"insert_mode", R"(12\{home}\{ins}9)", "912", 912},
    {"ctrl_r_then_left_ends_insert", R"(12\^R\{left}7)", "17", 17},
    {"backspace_at_zero", R"(12\{home}\b)", "2", 2},
    {"backspace_closes_up", R"(123\{left}\b)", "13", 13},
    {"del", R"(123\{home}\{del})", "23", 23},
    {"esc_erases", R"(12\e4)", "4", 4},
    {"ctrl_end_erases_rest", R"(123\{home}\{right}\{ctrl-end})", "1", 1},
    {"enter_mid_line_reads_all", R"(45\{home})", "45", 45},
    {"right_at_end_adds_blank", R"(4\{right}5)", "4 5", 45},
    {"tab_to_eight", R"(1\t2)", "1       2", 12},
    {"bell_keys_change_nothing", R"(3\{up}\{pgdn})", "3", 3},
};
INSTANTIATE_TEST_SUITE_P(Keys, Editing, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// The line runs past row 24: the text area scrolls with it, the cursor follows it over the row
// boundary, and what a longer line left behind is blanked when it shrinks.
TEST(Entry, LongLineOnTheLastRowScrollsAndShrinksBack) {
    EntryRun e(24);
    const std::string prompt = std::string(kPrompt) + "? ";
    const std::string digits(80 - prompt.size() + 5, '1'); // five past the end of row 24
    e.h.burst(digits).slow(R"(\{home}\{end})").slow(R"(\e5\r)");
    e.run();
    const auto& at_keys = e.h.keys.frames_at_keys();
    const Frame& long_line = at_keys.at(digits.size()); // shown when Home was read
    EXPECT_EQ(row_text(long_line, 23), prompt + digits.substr(0, 80 - prompt.size()));
    EXPECT_EQ(row_text(long_line, 24), "11111");
    EXPECT_EQ(long_line.cursor_row, 24); // after the last digit
    EXPECT_EQ(long_line.cursor_col, 6);
    const Frame& at_home = at_keys.at(digits.size() + 1); // shown when End was read
    EXPECT_EQ(at_home.cursor_row, 23);                    // on the entry's first cell
    EXPECT_EQ(at_home.cursor_col, static_cast<int>(prompt.size()) + 1);
    EXPECT_EQ(e.value, 5.0f);
    EXPECT_EQ(e.row(22), "riga 23");
    EXPECT_EQ(e.row(23), prompt + "5");
    EXPECT_EQ(e.row(24), "");
    EXPECT_EQ(e.h.display.last().cursor_row, 24);
    EXPECT_EQ(e.h.display.last().cursor_col, 1);
}

TEST(Entry, CursorShapeFollowsInsertMode) {
    EntryRun e;
    e.h.slow(R"(1\{ins}2\r)");
    e.run();
    const auto& frames = e.h.keys.frames_at_keys();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_TRUE(frames[0].cursor_visible);
    EXPECT_EQ(frames[0].cursor_shape, CursorShape::Block);
    EXPECT_EQ(frames[2].cursor_shape, CursorShape::Underline);
    EXPECT_EQ(frames[1].cursor_col, static_cast<int>(std::string(kPrompt).size()) + 4);
    EXPECT_FALSE(e.h.display.last().cursor_visible);
}

TEST(Entry, FullLineRefusesTheNextCharacterWithOneBell) {
    EntryRun e;
    e.h.slow(std::string(255, '1')).slow(R"(2\e8\r)");
    e.run();
    EXPECT_EQ(e.value, 8.0f);
    EXPECT_EQ(e.h.display.bells(), 1);
}

TEST(Entry, TypedAheadBatchOverTheLimitIsRefusedWhole) {
    EntryRun e;
    e.h.slow(std::string(250, '1'));
    e.h.burst("2222222222"); // ten at once: 260 would be too long
    e.h.slow(R"(\{end}\r)");
    e.run();
    EXPECT_EQ(e.h.display.bells(), 1);
    EXPECT_EQ(e.row(9).find('2'), std::string::npos);
}

TEST(Entry, RefusedBatchRingsWithTheNextFrameNotOneOfItsOwn) {
    // The same keys but for the length of a typed-ahead batch: one fits, the other is refused.
    auto presents_and_bells = [](std::string_view burst) {
        EntryRun e;
        e.h.slow(std::string(250, '1'));
        e.h.burst(burst);
        e.h.slow(R"(\e\r)");
        e.run();
        return std::pair{e.h.display.presents(), e.h.display.bells()};
    };
    const auto fits = presents_and_bells("22222");         // 255 characters
    const auto refused = presents_and_bells("2222222222"); // 260: refused whole
    EXPECT_EQ(fits.second, 0);
    EXPECT_EQ(refused.second, 1);
    EXPECT_EQ(refused.first, fits.first) << "the bell leaves with the frame the entry shows next";
}

TEST(Entry, LabelLineOnRow25StaysThroughClearScreen) {
    Harness h;
    h.type(R"(\^T1\r\^T2\r)");
    std::string row_after_clear, row_after_second;
    h.run([&] {
        set_screen_mode(9);
        input_number(kPrompt);
        clear_screen();
        row_after_clear = row_text(current_frame(), 25);
        input_number(kPrompt);
        row_after_second = row_text(current_frame(), 25);
    });
    EXPECT_EQ(row_after_clear, "1       2       3       4       5       6       7       8       9       10");
    EXPECT_EQ(row_after_second, "");
}

TEST(Entry, InterruptWritesItsWordAfterTheTextAndWaitsForOneKey) {
    EntryRun e;
    e.h.type(R"(12\{home}\^C)");
    e.h.type("k", e.h.clock.now_ns() + 5'000'000'000); // typed after the prompt line
    e.run();
    EXPECT_EQ(e.status, 130);
    const Frame& f = e.h.last_key_frame();
    EXPECT_EQ(row_text(f, 6), std::string(kPrompt) + "? 12*Interruzione*");
    EXPECT_EQ(row_text(f, 7), "Premere un tasto per tornare al sistema");
    EXPECT_EQ(e.value, -999.0f);
}

TEST(Entry, CtrlBreakInterruptsToo) {
    EntryRun e;
    e.h.type(R"(3\{break})").type("k", e.h.clock.now_ns() + 5'000'000'000);
    e.run();
    EXPECT_EQ(e.status, 130);
}

TEST(Entry, RedirectedInputTakesLfAndCrLfAsOneEnter) {
    Harness h(true, true);
    h.type("12\n34\r\n56\r");
    std::vector<float> got;
    const int status = h.run([&] {
        set_screen_mode(9);
        for (int i = 0; i < 3; ++i) got.push_back(input_number(" N"));
        end_program();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(got, (std::vector<float>{12, 34, 56}));
    EXPECT_EQ(h.display.text(), " N? 12\r\n N? 34\r\n N? 56\r\n");
}

TEST(Entry, RedirectedOutputWritesTheEntryOnceAsItStands) {
    Harness h(false, true);
    h.line(R"(19\{left}8)");
    h.run([] { input_number(" N"); });
    EXPECT_EQ(h.display.text(), " N? 18\r\n");
}

TEST(Entry, InterruptOnRedirectedOutputKeepsTheTypedText) {
    Harness h(false, true);
    h.type(R"(12\^C)");
    EXPECT_EQ(h.run([] { input_number(" N"); }), 130);
    EXPECT_EQ(h.display.text(), " N? 12*Interruzione*");
}

TEST(Entry, ControlCharactersShowAsGlyphs) {
    Harness h(false, true);
    h.line(R"(\^A)").line("0");
    h.run([] { input_number(" N"); });
    EXPECT_EQ(h.display.text(), " N? ☺\r\n\r\nRicominciare da capo\r\n N? 0\r\n");
}

} // namespace
} // namespace torvex::testing
