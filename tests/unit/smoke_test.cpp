#include <gtest/gtest.h>

#include "terminal/frame.h"

TEST(Frame, EgaColourLevels) {
    EXPECT_EQ(torvex::ega_rgb(17), (torvex::Rgb{0, 85, 170}));
    EXPECT_EQ(torvex::ega_rgb(59), (torvex::Rgb{85, 255, 255}));
    EXPECT_EQ(torvex::ega_rgb(20), (torvex::Rgb{170, 85, 0}));
}
