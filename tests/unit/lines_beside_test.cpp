// The plain face's lines beside the grid (the page's): the grid is drawn as without them, and the
// lines say the run as the plain face does, each typed value on its prompt's line.
#include <gtest/gtest.h>

#include <string>

#include "support/app_harness.h"

namespace torvex::testing {
namespace {

// L for C (a refusal on the way), then the inductance's question answered, and the farewell.
constexpr std::string_view kKeys = "aa7000\r12x\r100\rnxx";

std::vector<std::vector<std::string>> frames_of(Harness& h) {
    std::vector<std::vector<std::string>> frames;
    for (const Frame& f : h.keys.frames_at_keys()) frames.push_back(h.rows(f));
    return frames;
}

TEST(LinesBeside, TheGridIsDrawnAsWithoutThem) {
    Harness plain_grid;
    plain_grid.slow(kKeys);
    plain_grid.run_app();
    Harness with_lines;
    with_lines.display.show_lines_beside();
    with_lines.slow(kKeys);
    with_lines.run_app();
    EXPECT_EQ(frames_of(with_lines), frames_of(plain_grid));
    EXPECT_EQ(with_lines.status, plain_grid.status);
}

TEST(LinesBeside, TheLinesSayTheRunWithEachValueOnItsPromptsLine) {
    Harness h;
    h.display.show_lines_beside();
    h.slow(kKeys);
    h.run_app();
    const std::string& said = h.display.lines();
    for (const char* line :
         {"MENU PRINCIPALE\n", "X)  Esci dal programma\n", "? a\n",
          "\nCalcola L per un determinato valore di C\nFrequenza di risonanza FR in kHZ? 7000\n",
          "Capacita' in parallelo in pF? 12x\n", "Capacita' in parallelo in pF? 100\n", "5.169388 µH\n"}) {
        EXPECT_NE(said.find(line), std::string::npos) << line << "\nin:\n" << said;
    }
    EXPECT_EQ(said.find("║"), std::string::npos) << said;
    EXPECT_EQ(said.find("░"), std::string::npos) << said;
}

} // namespace
} // namespace torvex::testing
