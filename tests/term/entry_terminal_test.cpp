// The numeric entry line through a real terminal: editing keys as the sequences terminals send, the
// cursor shapes, one whole calculation, the interrupt key and a fatal report, all read back by libvterm.
#include <gtest/gtest.h>
#include <vterm.h>

#include <string>

#include "support/terminfo_folder.h"
#include "term/term_support.h"

namespace torvex::testing {
namespace {

// The entry line starts right after the prompt and its "? ".
const int kLineCol = static_cast<int>(kFrPrompt.size()) + 1;

enum class Shape { Block, Underline };

struct EditStep {
    const char* keys; // bytes as a terminal sends them
    const char* line; // the entry line afterwards, as UTF-8
    int cursor;       // the cursor position in the line afterwards
    Shape shape;
};

// Each step changes the line, the cursor or its shape, so each one is seen to happen.
const EditStep kSteps[] = {
    {"7000", "7000", 4, Shape::Block},
    {"\x1b[D", "7000", 3, Shape::Block},      // Left
    {"5", "7005", 4, Shape::Block},           // overwrite mode replaces
    {"\x1b[H", "7005", 0, Shape::Block},      // Home, xterm form
    {"\x1b[2~", "7005", 0, Shape::Underline}, // Ins
    {"1", "17005", 1, Shape::Underline},      // insert mode pushes the rest right
    {"\x1b[F", "17005", 5, Shape::Block},     // End switches insert mode off
    {"\x1b[1;5D", "17005", 0, Shape::Block},  // Ctrl+Left to the start of the word
    {"\x1b[3~", "7005", 0, Shape::Block},     // Del
    {"\x1b[4~", "7005", 4, Shape::Block},     // End, Linux console form
    {"\x7f", "700", 3, Shape::Block},         // Backspace as DEL
    {"\x1b[1~", "700", 0, Shape::Block},      // Home, Linux console form
    {"8", "800", 1, Shape::Block},
    {"\x1b[2~", "800", 1, Shape::Underline},
    {"5", "8500", 2, Shape::Underline},
    {"\x1bOF", "8500", 4, Shape::Block}, // End, application cursor form
    {"\x01", "8500☺", 5, Shape::Block},  // a control character shows as its glyph
    {"\x1b"
     "7000",
     "7000", 4, Shape::Block},     // Esc and a number in one read: the line is typed again, no digit lost
    {"\x1b", "", 0, Shape::Block}, // a lone Esc, decided by time, empties the line
};

bool shows_entry(const VtScreen& s, int row, const EditStep& step) {
    const int want_shape =
        step.shape == Shape::Block ? VTERM_PROP_CURSORSHAPE_BLOCK : VTERM_PROP_CURSORSHAPE_UNDERLINE;
    return s.row(row) == full_row(std::string(kFrPrompt) + step.line) && s.cursor_visible() &&
           s.cursor_row() == row && s.cursor_col() == kLineCol + step.cursor &&
           s.cursor_shape() == want_shape && !s.cursor_blinks();
}

TEST(TerminalEntry, EditingKeysAsTerminalSequences) {
    RunningProgram p;
    ASSERT_TRUE(open_l_calc(p));
    const int row = find_row(p.screen(), kFrPrompt);
    ASSERT_TRUE(p.wait_until([row](const VtScreen& s) {
        return shows_entry(s, row, {"", "", 0, Shape::Block});
    }));
    for (const EditStep& step : kSteps) {
        p.send(step.keys);
        ASSERT_TRUE(p.wait_until([&](const VtScreen& s) { return shows_entry(s, row, step); }))
            << "after " << ::testing::PrintToString(std::string(step.keys)) << ": [" << p.screen().row(row)
            << "] cursor " << p.screen().cursor_row() << "," << p.screen().cursor_col() << " shape "
            << p.screen().cursor_shape();
    }
    EXPECT_EQ(p.output().find('\x01'), std::string::npos) << "no raw control byte reaches the terminal";

    p.send("7000\r");
    ASSERT_TRUE(wait_for_text(p, kCPrompt));
    EXPECT_EQ(p.screen().row(row), full_row(std::string(kFrPrompt) + "7000"));
    p.send("100\r");
    ASSERT_TRUE(wait_for_text(p, "Vuoi calcolare la bobina? (S/N)"));
    EXPECT_FALSE(p.screen().cursor_visible()) << "hidden after the entry";

    EXPECT_EQ(leave_after_l(p), 0);
    expect_given_back(p); // the shape given back by the entry's Se
}

// The cursor's shape is given back by the entry's own Se, whatever it holds; a program that never
// set the shape (left from the main menu, or ended by a signal there) sends no shape at all.
TEST(TerminalEntry, CursorShapeGivenBackByTheEntrysOwnString) {
    if (!have_tic()) GTEST_SKIP() << "tic is needed";
    TerminfoFolder folder;
    ASSERT_TRUE(folder.compile("xterm-own-se|xterm-256color with a shape of its own at the end,\n"
                               "\tSe=\\E[3 q, use=xterm-256color,\n"));
    const PtyOptions own{.term = "xterm-own-se", .env = {{"TERMINFO", folder.path()}}};
    {
        RunningProgram p(own);
        ASSERT_TRUE(calculate_l(p) != 0);
        EXPECT_EQ(leave_after_l(p), 0);
        const std::string& out = p.output();
        const std::string want = "\x1b[3 q" + std::string(kLeave);
        ASSERT_GE(out.size(), want.size());
        EXPECT_EQ(out.substr(out.size() - want.size()), want);
    }
    for (const bool by_signal : {false, true}) {
        RunningProgram p(own);
        ASSERT_TRUE(p.started());
        if (by_signal) {
            EXPECT_EQ(p.terminate(), 128 + SIGTERM);
        } else {
            p.send("x");
            ASSERT_TRUE(wait_for_text(p, "∙∙∙--"));
            p.send(" ");
            EXPECT_EQ(p.wait_exit(), 0);
        }
        EXPECT_EQ(p.output().find(" q"), std::string::npos) << by_signal;
        expect_given_back(p);
    }
}

TEST(TerminalEntry, WholeInductanceCalculation) {
    RunningProgram p;
    const int row = calculate_l(p);
    ASSERT_NE(row, 0);
    const std::string want[] = {
        " Frequenza di risonanza FR in kHZ? 7000",
        " Capacita' in parallelo in pF? 100",
        "Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di",
        " 5.169388 µH",
        "",
        "Vuoi calcolare la bobina? (S/N)",
    };
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.screen().row(row + i), full_row(want[i])) << "row " << row + i;
    for (int r = row + 6; r <= 25; ++r) EXPECT_EQ(p.screen().row(r), full_row("")) << "row " << r;
    p.send("n");
    EXPECT_TRUE(wait_for_text(p, "X) torna al menu precedente"));
}

TEST(TerminalEntry, InterruptKeyEndsAfterOneKey) {
    RunningProgram p;
    ASSERT_TRUE(open_l_calc(p));
    const int row = find_row(p.screen(), kFrPrompt);
    p.send("70");
    ASSERT_TRUE(p.wait_for_row(row, std::string(kFrPrompt) + "70"));
    p.send("\x03"); // Ctrl+C: in raw mode a character, not a signal
    ASSERT_TRUE(p.wait_for_row(row + 1, "Premere un tasto per tornare al sistema"));
    EXPECT_EQ(p.screen().row(row), full_row(std::string(kFrPrompt) + "70*Interruzione*"));
    EXPECT_EQ(p.screen().row(row + 1), full_row("Premere un tasto per tornare al sistema"));
    EXPECT_FALSE(p.screen().cursor_visible());
    ASSERT_TRUE(wait_in_key_wait(p));
    EXPECT_FALSE(p.wait_exit(200)) << "it waits for a key";
    p.send("k");
    EXPECT_EQ(p.wait_exit(), 130);
    // The screen that showed the report is gone: its line stays on the user's own screen.
    expect_given_back(p, "torvex: *Interruzione*\r\n");
    EXPECT_TRUE(shows_text(p.screen(), "torvex: *Interruzione*"));
}

TEST(TerminalEntry, FatalReportEndsAfterOneKey) {
    RunningProgram p;
    ASSERT_TRUE(open_l_calc(p));
    const int row = find_row(p.screen(), kFrPrompt);
    p.send("0\r");
    ASSERT_TRUE(wait_for_text(p, kCPrompt));
    p.send("100\r");
    ASSERT_TRUE(wait_for_text(p, "Premere un tasto per tornare al sistema"));
    const std::string want[] = {
        " Frequenza di risonanza FR in kHZ? 0",
        " Capacita' in parallelo in pF? 100",
        "",
        "Divisione per zero nel modulo VARPEN6  all'indirizzo 1A20:0028",
        "",
        "Premere un tasto per tornare al sistema",
    };
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.screen().row(row + i), full_row(want[i])) << "row " << row + i;
    ASSERT_TRUE(wait_in_key_wait(p));
    EXPECT_FALSE(p.wait_exit(200)) << "it waits for a key";
    p.send("\r");
    EXPECT_EQ(p.wait_exit(), 1);
    const std::string note = "torvex: " + want[3];
    expect_given_back(p, note + "\r\n");
    EXPECT_TRUE(shows_text(p.screen(), note));
}

// With the keys from a pipe there is no closing prompt: the report, the terminal given back, and
// the report line again on standard error.
TEST(TerminalEntry, FatalReportWithKeysFromAPipe) {
    RunningProgram p({.keys_from_pipe = true});
    ASSERT_TRUE(p.started());
    p.send_input("aa0\n100\n");
    EXPECT_EQ(p.wait_exit(), 1);
    const std::string note = "torvex: Divisione per zero nel modulo VARPEN6  all'indirizzo 1A20:0028";
    expect_given_back(p, note + "\r\n");
    EXPECT_TRUE(shows_text(p.screen(), note));
}

} // namespace
} // namespace torvex::testing
