// The design face through the whole application on the test doubles: its menu, a calculation's
// result beside the batch command's, a refusal that asks again, and the way back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/antenna_commands.h"
#include "screen/screen_texts.h"
#include "support/app_harness.h"

namespace torvex::testing {
namespace {

int run_design(Harness& h) {
    return h.run([] { run_design_face(); });
}

// The digits of a batch command's answer that follow "NAME = " (up to the unit).
std::string batch_value(const std::string& command, const std::vector<std::string>& args,
                        const std::string& name) {
    const std::string out = run_antenna_command(command, args)->out;
    const std::size_t at = out.find(name + " = ");
    EXPECT_NE(at, std::string::npos) << out;
    const std::size_t from = at + name.size() + 3;
    return out.substr(from, out.find(' ', from) - from);
}

// The row that begins with the label, or empty.
std::string row_starting(const std::vector<std::string>& rows, const std::string& label) {
    for (const std::string& r : rows) {
        if (r.starts_with(label)) return r;
    }
    return {};
}

TEST(DesignFace, MenuInTheCalculatorsFrameAndXLeavesByTheFarewell) {
    Harness h;
    h.type("xq");
    const int status = run_design(h);
    const Frame& menu = h.at_key(0);
    const auto rows = h.rows(menu);
    EXPECT_EQ(rows[0], kBanner);
    EXPECT_EQ(rows[2], kBoxTop);
    EXPECT_EQ(rows[3], "          ║              PROGETTO DELL'ANTENNA                    ║");
    EXPECT_EQ(rows[5], "          ║    A)  Reattanza di una trappola                      ║");
    EXPECT_EQ(menu.mode, 9);
    EXPECT_EQ(menu.slots[0], 17);
    // the farewell screen, ended by a key
    EXPECT_EQ(h.row(h.at_key(1), 4), "           --∙∙∙ ∙∙∙-- -∙∙ ∙ --∙- -∙∙- ----- - ∙-∙ ∙--∙ --∙- ∙-∙ -");
    EXPECT_EQ(status, 0);
}

TEST(DesignFace, UnofferedKeysChangeNothingOnTheMenu) {
    Harness h;
    h.type(R"(Z9\r \{up}x)");
    run_design(h);
    for (std::size_t i = 1; i <= 5; ++i) EXPECT_EQ(h.at_key(i).cells, h.at_key(0).cells) << "after key " << i;
}

TEST(DesignFace, ReactanceShowsTheBatchCommandsNumbersAndGoesBack) {
    Harness h;
    h.type("a8.2\r60\r3700\r").type(" ").type("x");
    run_design(h);
    const std::size_t result_key = 13; // after "a" and the three lines with their Enters
    const auto rows = h.rows(h.at_key(result_key));
    const std::vector<std::string> args{"--l", "8.2", "--c", "60", "--at", "3700"};
    const std::string f0 = row_starting(rows, " Frequenza di risonanza della trappola");
    const std::string x = row_starting(rows, " Reattanza a F (induttiva)");
    const std::string l = row_starting(rows, " A F equivale a un'induttanza di");
    EXPECT_EQ(f0.substr(44), " " + batch_value("reactance", args, "FR") + " kHz");
    EXPECT_EQ(x.substr(44), " " + batch_value("reactance", args, "X") + " ohm");
    EXPECT_EQ(l.substr(44), " " + batch_value("reactance", args, "L") + " µH");
    // the key after the result leads back to the menu as it was first drawn
    EXPECT_EQ(h.at_key(result_key + 1).cells, h.at_key(0).cells);
}

TEST(DesignFace, CapacitiveAboveResonance) {
    Harness h;
    h.type("a8.2\r60\r14200\r ");
    run_design(h);
    const auto rows = h.rows(h.last_key_frame());
    EXPECT_NE(row_starting(rows, " Reattanza a F (capacitiva)").find(" -"), std::string::npos);
    EXPECT_NE(row_starting(rows, " A F equivale a una capacità di"), "");
}

// Each value that is not one is refused with the screen's line, the bell, and asked again.
TEST(DesignFace, RefusalsAskAgain) {
    const struct {
        const char* keys;
        const char* refusal;
        const char* asked_again;
    } cases[] = {
        {"a0\r", " Serve un valore maggiore di zero", " Induttanza L della trappola in µH?"},
        {"a8.2\r-60\r", " Serve un valore maggiore di zero", " Capacità C della trappola in pF?"},
        {"b14150\r14150\r", " Alla sua frequenza di risonanza la trappola non ha reattanza finita",
         " Frequenza di lavoro F in kHz?"},
        {"b14150\r7100\r-300\r", " Sotto la sua risonanza la trappola è induttiva: X sopra 0",
         " Reattanza voluta a F in ohm (induttiva, sopra 0)?"},
        {"b7100\r14150\r300\r", " Sopra la sua risonanza la trappola è capacitiva: X sotto 0",
         " Reattanza voluta a F in ohm (capacitiva, sotto 0)?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Harness h;
        h.type(c.keys).type("5");
        run_design(h);
        const Frame& f = h.last_key_frame();
        const auto rows = h.rows(f);
        int refusal_row = 0;
        for (int r = 0; r < 25; ++r) {
            if (rows[r] == c.refusal) refusal_row = r;
        }
        ASSERT_GT(refusal_row, 0) << rows[refusal_row];
        EXPECT_EQ(rows[refusal_row + 1], c.asked_again);
        EXPECT_EQ(row_starting(rows, "Premi un tasto"), ""); // no result
        EXPECT_GE(h.display.bells(), 1);
    }
}

} // namespace
} // namespace torvex::testing
