// What the glyphs are sent as in a locale whose character set is not UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "terminal/glyph_set.h"

namespace torvex::testing {
namespace {

ByteCharset latin1() {
    ByteCharset set;
    for (int b = 0x80; b < 0x100; ++b) set.high[b - 0x80] = static_cast<char32_t>(b);
    return set;
}

constexpr std::string_view kXtermPairs = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

struct Case {
    std::uint8_t code;
    std::string bytes;
    bool alternate;
};

void expect_glyphs(const GlyphSet& set, std::initializer_list<Case> cases, const char* what) {
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(set[c.code].text()), c.bytes) << what << " code " << int(c.code);
        EXPECT_EQ(set[c.code].alternate, c.alternate) << what << " code " << int(c.code);
    }
}

TEST(GlyphSet, Latin1WithTheAlternateSet) {
    const auto set = byte_glyphs(latin1(), kXtermPairs);
    expect_glyphs(*set,
                  {{'A', "A", false},
                   {0x8A, "\xE8", false},
                   {0xE6, "\xB5", false}, // è µ
                   {0x85, "\xE0", false},
                   {0xF9, "\xB7", false},
                   {0xFA, "\xB7", false}, // à ∙ ·
                   {0xC9, "l", true},
                   {0xCD, "q", true},
                   {0xBA, "x", true}, // ╔ ═ ║
                   {0xBC, "j", true},
                   {0xCE, "n", true},
                   {0xB0, "a", true}, // ╝ ╬ ░
                   {0xDB, "#", false},
                   {0xDF, "#", false},
                   {0x01, "?", false}, // █ ▀ ☺
                   {0x00, " ", false},
                   {0xFF, " ", false}},
                  "Latin-1");
}

TEST(GlyphSet, AsciiStandIns) {
    const auto set = byte_glyphs(ByteCharset{}, "");
    expect_glyphs(*set,
                  {{0xC9, "+", false},
                   {0xCD, "-", false},
                   {0xBA, "|", false},
                   {0xB1, "#", false},
                   {0x8A, "e", false},
                   {0xE6, "u", false},
                   {0x85, "a", false},
                   {0xE3, "?", false},
                   {0x7F, "?", false}},
                  "ASCII");
    for (int c = 0; c < 256; ++c) {
        const Glyph& g = (*set)[static_cast<std::uint8_t>(c)];
        ASSERT_EQ(g.size, 1) << c;
        ASSERT_TRUE(g.bytes[0] >= 0x20 && g.bytes[0] < 0x7F) << c << ": only printable ASCII";
    }
}

// A set that has a box glyph only among the bytes 0x80 to 0x9F, which such terminals take as control
// codes, and an entry whose alternate set draws a line with a control character.
TEST(GlyphSet, NoControlBytes) {
    ByteCharset set;
    set.high[0x84 - 0x80] = U'\u2500';
    const auto glyphs = byte_glyphs(set, "q\x0ex|");
    expect_glyphs(*glyphs, {{0xC4, "-", false}, {0xB3, "|", true}}, "control bytes");
}

} // namespace
} // namespace torvex::testing
