// Arithmetic faults in the formulas: the report row, the closing prompt and the exit status.
#include <gtest/gtest.h>

#include "console/program_end.h"
#include "support/app_harness.h"

namespace torvex::testing {
namespace {

struct FaultCase {
    const char* name;
    std::string keys;
    int report_row;   // the row of the report; the prompt line is two rows below
    std::string text; // the report
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class Faults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Faults, ReportThenPromptLineThenOneKey) {
    const FaultCase& c = GetParam();
    Harness h;
    h.type(c.keys).type("k", h.clock.now_ns() + 5'000'000'000); // answers the prompt line
    EXPECT_EQ(h.run_app(), 1);
    const Frame& f = h.last_key_frame();
    EXPECT_EQ(row_text(f, c.report_row - 1), "");
    EXPECT_EQ(row_text(f, c.report_row), c.text);
    EXPECT_EQ(row_text(f, c.report_row + 1), "");
    EXPECT_EQ(row_text(f, c.report_row + 2), "Premere un tasto per tornare al sistema");
    EXPECT_EQ(h.display.restores(), 1);
}

const FaultCase kFaults[] = {
    {"l_calc_fr_zero", "aa0\r100\r", 9, "Divisione per zero nel modulo VARPEN6  all'indirizzo 1A20:0028"},
    {"l_calc_c_zero", "aa7000\r0\r", 9, "Divisione per zero nel modulo VARPEN6  all'indirizzo 1A20:0028"},
    {"l_calc_overflow", "aa1\r1E-30\r", 9, "Overflow nel modulo VARPEN6  all'indirizzo 1A20:0030"},
    {"c_calc_l_zero", "ab7000\r0\r", 9, "Divisione per zero nel modulo VARPEN6  all'indirizzo 1A60:0028"},
    {"fr_negative", "b-100\r5\r", 8,
     "Chiamata di funzione non lecita nel modulo VARPEN6  all'indirizzo 1B40:0018"},
    {"fr_zero", "b0\r5\r", 8, "Divisione per zero nel modulo VARPEN6  all'indirizzo 1B40:0030"},
    {"coil_zero_over_zero", "ca0\r0\r20\r", 9, "Overflow nel modulo VARPEN6  all'indirizzo 1C80:0040"},
    {"coil_zero_divisor", "ca100\r-45\r20\r", 9,
     "Divisione per zero nel modulo VARPEN6  all'indirizzo 1C80:0040"},
    {"turns_d_zero", "cb10\r0\r5\r1\r", 10, "Divisione per zero nel modulo VARPEN6  all'indirizzo 1D20:0030"},
    {"turns_d_zero_len_zero", "cb10\r0\r0\r1\r", 10, "Overflow nel modulo VARPEN6  all'indirizzo 1D20:0030"},
    {"turns_negative_l", "cb-10\r3\r5\r1\r", 10,
     "Chiamata di funzione non lecita nel modulo VARPEN6  all'indirizzo 1D20:0040"},
    {"turns_one_turn", "cb.25\r25\r13.75\r1\r", 12,
     "Divisione per zero nel modulo VARPEN6  all'indirizzo 1D20:0078"},
    {"turns_one_turn_no_room", "cb.25\r25\r13.75\r137.5\r", 12,
     "Overflow nel modulo VARPEN6  all'indirizzo 1D20:0078"},
    {"turns_for_l_d_zero", "aa7000\r100\rs0\r3\r1\r", 8,
     "Divisione per zero nel modulo VARPEN6  all'indirizzo 1D60:0030"},
};

INSTANTIATE_TEST_SUITE_P(Screens, Faults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Faults, TinyResultIsStoredAsDenormalWithoutReport) {
    Harness h;
    h.type("aa1E6\r2.5E38\rn");
    EXPECT_EQ(h.run_app(), 0);
    EXPECT_EQ(row_text(h.last_key_frame(), 9), " 1.013195E-40 µH");
}

TEST(Faults, NothingAfterTheFaultIsPrinted) {
    Harness h;
    h.type("aa0\r100\r");
    h.run_app();
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(row_text(h.display.last(), r).find("Per ottenere"), std::string::npos);
    }
}

TEST(Faults, KeysTypedAheadAreDiscardedBeforeThePrompt) {
    // "zzz" arrives at once (typed ahead) and is dropped; "k", typed later, answers the prompt.
    Harness g;
    const std::int64_t later = g.clock.now_ns() + 1'000'000'000;
    g.type("aa0\r100\rzzz").type("k", later);
    EXPECT_EQ(g.run_app(), 1);
    EXPECT_EQ(g.keys.keys_read(), std::string("aa0\r100\r").size() + 1);
}

TEST(Faults, RedirectedOutputHasNoPromptLine) {
    Harness h(false, true);
    h.type("aa0\r100\r");
    EXPECT_EQ(h.run_app(), 1);
    const std::string& t = h.display.text();
    EXPECT_NE(t.find("\r\n\r\nDivisione per zero nel modulo VARPEN6  all'indirizzo 1A20:0028\r\n"),
              std::string::npos);
    EXPECT_EQ(t.find("Premere"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 2), "\r\n");
}

TEST(Faults, GapTenfoldOverflowAfterTheText) {
    // length 1E31 over N - 1 = 2^-23 gives a gap near 8.4E37 cm; its tenfold value overflows.
    Harness h;
    h.type("cb.1000000238418579\r1E16\r1E31\r0\r").type("k", h.clock.now_ns() + 5'000'000'000);
    const int status = h.run_app();
    EXPECT_EQ(status, 1);
    const Frame& f = h.last_key_frame();
    EXPECT_EQ(row_text(f, 11), " Lo spazio tra le spire e' di");
    EXPECT_EQ(row_text(f, 12), "Overflow nel modulo VARPEN6  all'indirizzo 1D20:0090");
}

// Every way out gives the display back exactly once, and the console is the one that does.
TEST(WaysOut, EachGivesTheDisplayBackOnce) {
    struct End {
        const char* what;
        const char* keys;
        int status;
    };
    const End ends[] = {
        {"the farewell's key", "xq", kStatusNormal},
        {"the keys run out on a menu", "a", kStatusNormal},
        {"Ctrl+C at a prompt, then a key", R"(aa7\^C)", kStatusInterrupt},
        {"a fault, the keys run out at its prompt", R"(aa0\r100\r)", kStatusFatal},
        {"a fault, Ctrl+Break answers its prompt", R"(aa0\r100\r\{break})", kStatusFatal},
    };
    for (const End& e : ends) {
        Harness h;
        h.type(e.keys);
        EXPECT_EQ(h.run_app(), e.status) << e.what;
        EXPECT_EQ(h.display.restores(), 1) << e.what;
    }
}

} // namespace
} // namespace torvex::testing
