// The design face on the test doubles: its menu in the calculator's frame, a dipole designed on its
// screen with the lengths the batch command gives and the drawing of the wire, a refusal said on the
// screen, and the way out through the farewell.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/command_line.h"
#include "support/app_harness.h"

namespace torvex::testing {
namespace {

// The columns a UTF-8 text takes.
std::size_t columns(const std::string& utf8) {
    std::size_t n = 0;
    for (const char ch : utf8) n += (static_cast<unsigned char>(ch) & 0xc0U) != 0x80U ? 1 : 0;
    return n;
}

Frame design_at_last_key(const std::string& keys, int* status = nullptr) {
    Harness h;
    h.type(keys);
    const int s = h.run([] { run_design_face(); });
    if (status != nullptr) *status = s;
    return h.last_key_frame();
}

TEST(DesignFace, MenuInTheCalculatorsFrame) {
    const Frame f = design_at_last_key("q");
    EXPECT_EQ(row_text(f, 5).substr(10), "║                 PROGETTO DELL'ANTENNA                 ║");
    EXPECT_EQ(row_text(f, 9).substr(10), "║    C)  Dipolo a trappole per 2 o 3 bande              ║");
    EXPECT_EQ(row_text(f, 12).substr(10), "║    X)  Fine del programma                             ║");
}

TEST(DesignFace, DipoleShowsTheCommandsLengthsAndTheWire) {
    const Frame f = design_at_last_key("c14150\r7100\r0\r2\r300\r0\r ");
    const std::string batch =
        read_command_line({"dipole", "--fr", "14150,7100", "--wire", "2", "--x", "300"}, Language::Italian)
            .out;
    // the sections as the command writes them: "tratto 1 = 5.142116 m   tratto 2 = 3.576865 m"
    const std::size_t at = batch.find("tratto 1 = ");
    ASSERT_NE(at, std::string::npos);
    const std::string first = batch.substr(at + 11, batch.find(' ', at + 11) - at - 11);
    EXPECT_EQ(row_text(f, 13).rfind("Tratti dal centro: " + first + " m", 0), 0U) << row_text(f, 13);
    EXPECT_EQ(row_text(f, 15), "nello spazio libero");
    const std::string wire = row_text(f, 17);
    EXPECT_EQ(columns(wire.substr(0, wire.find('o'))), 37U) << wire;
    EXPECT_EQ(columns(wire), 74U) << wire;
    EXPECT_NE(wire.find("■"), std::string::npos) << wire;
}

TEST(DesignFace, RefusalOnTheScreenThenTheMenu) {
    // Two equal bands are refused as too close, on the row after the prompts.
    const Frame f = design_at_last_key("c7100\r7100\r0\r2\r300\r0\r ");
    EXPECT_EQ(row_text(f, 12), "due bande distanti meno del 10 %: nessuna trappola le separa");
    const Frame back = design_at_last_key("c7100\r7100\r0\r2\r300\r0\r q");
    EXPECT_EQ(row_text(back, 5).substr(10), "║                 PROGETTO DELL'ANTENNA                 ║");
}

TEST(DesignFace, QuitsThroughTheFarewell) {
    int status = -2;
    design_at_last_key("x", &status);
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace torvex::testing
