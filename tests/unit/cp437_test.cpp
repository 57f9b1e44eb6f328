// Code page 437: the glyphs of the codes, the codes of typed characters, and checked screen texts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "text/cp437.h"

namespace torvex::testing {
namespace {

TEST(Cp437, GlyphAnchors) {
    const std::map<int, char32_t> anchors = {
        {0x00, U' '}, {0x01, U'☺'}, {0x1F, U'▼'}, {0x41, U'A'}, {0x7F, U'⌂'}, {0x8A, U'è'},      {0xB0, U'░'},
        {0xB1, U'▒'}, {0xB2, U'▓'}, {0xBA, U'║'}, {0xBB, U'╗'}, {0xBC, U'╝'}, {0xC8, U'╚'},      {0xC9, U'╔'},
        {0xCD, U'═'}, {0xE6, U'µ'}, {0xF9, U'∙'}, {0xFA, U'·'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
    };
    for (const auto& [code, glyph] : anchors)
        EXPECT_EQ(cp437_to_unicode(static_cast<std::uint8_t>(code)), glyph) << "code " << code;
}

TEST(Cp437, ReverseUndoesForwardForEveryCodeWithItsOwnGlyph) {
    std::map<char32_t, int> codes_of_glyph;
    for (int c = 1; c < 255; ++c) ++codes_of_glyph[cp437_to_unicode(static_cast<std::uint8_t>(c))];
    for (int c = 1; c < 255; ++c) {
        const char32_t u = cp437_to_unicode(static_cast<std::uint8_t>(c));
        if (codes_of_glyph[u] > 1) continue;
        EXPECT_EQ(unicode_to_cp437(u), c) << "code " << c;
    }
    // Code 0 is drawn as a space, and a space is code 32.
    EXPECT_EQ(unicode_to_cp437(U' '), 32);
    EXPECT_EQ(unicode_to_cp437(U'\u00A0'), 255);
}

TEST(Cp437, ReverseRefusesWhatHasNoGlyph) {
    for (char32_t u : {U'\u0001', U'\u001B', U'\u007F', U'\u0080', U'€', U'ł', U'😀', U'\uFFFD'})
        EXPECT_FALSE(unicode_to_cp437(u).has_value()) << static_cast<unsigned>(u);
    // Look-alikes a keyboard types for the same glyph.
    EXPECT_EQ(unicode_to_cp437(U'μ'), 0xE6);
    EXPECT_EQ(unicode_to_cp437(U'Ω'), 0xEA);
}

TEST(Cp437, Utf8OfGlyphs) {
    std::string s;
    for (int c : {0x41, 0x8A, 0xE6, 0xC9, 0x00, 0xFF}) append_utf8(s, static_cast<std::uint8_t>(c));
    EXPECT_EQ(s, "Aèµ╔ \u00A0");
    std::string wide;
    append_utf8_char(wide, U'😀');
    EXPECT_EQ(wide, "😀");
}

} // namespace
} // namespace torvex::testing
