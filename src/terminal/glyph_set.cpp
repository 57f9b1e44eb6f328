// What each code page 437 glyph is sent to the terminal as (glyph_set.h).
#include "terminal/glyph_set.h"

#include "text/cp437.h"

namespace torvex {

namespace {

Glyph one_byte(char c, bool alternate = false) {
    Glyph g;
    g.bytes[0] = c;
    g.size = 1;
    g.alternate = alternate;
    return g;
}

// The line-drawing character of the alternate set that draws a code page glyph, and the ASCII
// stand-in where there is none: the double and mixed lines are drawn as single ones.
struct Fallback {
    char line; // 0: none
    char ascii;
};

Fallback fallback_of(std::uint8_t code) {
    // Box drawing: which of the corners, tees, cross and lines each code is.
    static constexpr char kBox[] = // 0xB3..0xDA
        "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
    if (code >= 0xB3 && code <= 0xDA) {
        const char line = kBox[code - 0xB3];
        return {line, line == 'q' ? '-' : line == 'x' ? '|' : '+'};
    }
    switch (code) {
    case 0xB0:
    case 0xB1:
    case 0xB2: return {'a', '#'}; // the shades: the checkerboard
    case 0xDB: return {'0', '#'}; // the full block
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
    case 0xFE: return {0, '#'};
    case 0xF9:
    case 0xFA:
    case 0x07: return {'~', '.'}; // bullets
    case 0xF8: return {'f', 'o'}; // degree
    case 0xF1: return {'g', '?'}; // plus-minus
    case 0xF2: return {'z', '>'}; // greater than or equal
    case 0xF3: return {'y', '<'}; // less than or equal
    case 0xE3: return {'{', '?'}; // pi
    case 0x9C: return {'}', '?'}; // pound sign
    case 0x04: return {'`', '?'}; // diamond
    case 0x18: return {'-', '^'}; // arrows
    case 0x19: return {'.', 'v'};
    case 0x1A: return {'+', '>'};
    case 0x1B: return {',', '<'};
    case 0xE6: return {0, 'u'}; // micro sign
    default: break;
    }
    // Accented letters: the letter without its accent.
    static constexpr char kLetters[] = // 0x80..0xA5
        "CueaaaaceeeiiiAAEaAooouuyOUc?Y?faiounN";
    if (code >= 0x80 && code <= 0xA5) return {0, kLetters[code - 0x80]};
    return {0, '?'};
}

// The byte of the set that stands for u, or 0.
char byte_for(const ByteCharset& set, char32_t u) {
    if (u >= 0x20 && u < 0x7F) return static_cast<char>(u);
    for (int b = 0xA0; b < 0x100; ++b)
        if (set.high[b - 0x80] == u) return static_cast<char>(b);
    return 0;
}

// What the alternate set draws for a line-drawing character: the second of its pair in acsc, when it
// is a printable ASCII character.
char alternate_for(std::string_view acsc, char line) {
    if (line == 0) return 0;
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2)
        if (acsc[i] == line) {
            const auto c = static_cast<unsigned char>(acsc[i + 1]);
            return c >= 0x20 && c < 0x7F ? static_cast<char>(c) : 0;
        }
    return 0;
}

} // namespace

const GlyphSet& utf8_glyphs() {
    static const GlyphSet set = [] {
        GlyphSet s;
        s.utf8 = true;
        for (int c = 0; c < 256; ++c) {
            std::string u;
            append_utf8(u, static_cast<std::uint8_t>(c));
            Glyph& g = s.glyphs[c];
            g.size = static_cast<std::uint8_t>(u.size());
            for (std::size_t i = 0; i < u.size(); ++i) g.bytes[i] = u[i];
        }
        return s;
    }();
    return set;
}

std::shared_ptr<const GlyphSet> byte_glyphs(const ByteCharset& set, std::string_view acsc) {
    auto glyphs = std::make_shared<GlyphSet>();
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        Glyph& g = glyphs->glyphs[c];
        // Codes 0 and 255 are blanks, whatever the set.
        if (code == 0 || code == 0xFF) {
            g = one_byte(' ');
            continue;
        }
        char b = byte_for(set, cp437_to_unicode(code));
        // The bullet operator has the middle dot for a near twin.
        if (b == 0 && code == 0xF9) b = byte_for(set, U'\u00B7');
        if (b != 0) {
            g = one_byte(b);
            continue;
        }
        const Fallback f = fallback_of(code);
        const char alt = alternate_for(acsc, f.line);
        g = alt ? one_byte(alt, true) : one_byte(f.ascii);
    }
    return glyphs;
}

} // namespace torvex
