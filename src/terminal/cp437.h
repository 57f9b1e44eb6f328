#pragma once
// Code page 437 and Unicode: what each of the 256 codes looks like, and which code shows a typed
// character.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvex {

// The character that code c is drawn as. Every code has a glyph: 1..31 and 127 are the PC's symbols
// (smileys, arrows, ⌂), 0 is drawn blank (U+0020) and 255 as a no-break space (U+00A0).
char32_t cp437_to_unicode(std::uint8_t c);

// The code that draws u, or nothing when code page 437 has no such glyph. A few look-alikes that
// keyboards produce (Greek small mu, Greek small beta, the ohm sign) give the code of their twin.
// U+0020 gives 32 (never 0), U+00A0 gives 255.
std::optional<std::uint8_t> unicode_to_cp437(char32_t u);

// Appends the UTF-8 form of the glyph of code c.
void append_utf8(std::string& out, std::uint8_t c);

// Appends the UTF-8 form of u (a scalar value; anything else is written as U+FFFD).
void append_utf8_char(std::string& out, char32_t u);

// The length of the UTF-8 sequence that lead begins: 1 for ASCII, 2 to 4, or 0 for a byte that
// cannot begin one (a continuation byte, C0, C1, F5 to FF).
std::size_t utf8_sequence_length(std::uint8_t lead);

// Decodes the UTF-8 character at s[i] and moves i past it. nullopt (i unchanged) for a sequence that
// is cut short, overlong, a surrogate, beyond U+10FFFF or no UTF-8 at all.
std::optional<char32_t> decode_utf8(std::string_view s, std::size_t& i);

// Whole texts: code page 437 bytes as UTF-8 glyphs, and UTF-8 as code page 437 (nullopt when a
// character is not UTF-8 or has no glyph in the code page).
std::string cp437_to_utf8(std::string_view cp437);
std::optional<std::string> utf8_to_cp437(std::string_view utf8);

} // namespace torvex
