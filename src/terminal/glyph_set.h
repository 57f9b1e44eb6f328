#pragma once
// What each code page 437 glyph is sent as: its UTF-8 on a UTF-8 terminal; elsewhere the byte of the
// locale's own character set that stands for it, a line or block of the terminal's alternate
// character set, or an ASCII stand-in. The cells keep their code page glyphs whatever is sent.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace torvex {

struct Glyph {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
    bool alternate = false; // sent between the entry's smacs and rmacs
    std::string_view text() const { return {bytes.data(), size}; }
};

struct GlyphSet {
    std::array<Glyph, 256> glyphs;
    bool utf8 = false;
    const Glyph& operator[](std::uint8_t code) const { return glyphs[code]; }
};

// A character set of one byte a character, ASCII below 0x80: the character of each byte from 0x80
// (0: none).
struct ByteCharset {
    std::array<char32_t, 128> high{};
};

// The glyphs as UTF-8 (every terminal but those in a locale of another character set).
const GlyphSet& utf8_glyphs();

// The glyphs in a byte character set. acsc is the entry's pairs of line-drawing characters and the
// characters that draw them in its alternate set (empty: none to use). Bytes 0x80 to 0x9F are never
// sent: a terminal of such a set takes them as control codes.
std::shared_ptr<const GlyphSet> byte_glyphs(const ByteCharset& set, std::string_view acsc);

} // namespace torvex
