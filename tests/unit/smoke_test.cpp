// The console's colour levels, as the EGA palette has them (frame.h).
#include <gtest/gtest.h>

#include "terminal/frame.h"

namespace torvex::testing {
namespace {

TEST(Frame, EgaColourLevels) {
    EXPECT_EQ(ega_rgb(17), (Rgb{0, 85, 170}));
    EXPECT_EQ(ega_rgb(59), (Rgb{85, 255, 255}));
    EXPECT_EQ(ega_rgb(20), (Rgb{170, 85, 0}));
}

} // namespace
} // namespace torvex::testing
