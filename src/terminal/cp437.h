#pragma once
// Code page 437 and Unicode: what each of the 256 codes looks like, and which code shows a typed
// character.
#include <cstdint>
#include <optional>
#include <string>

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

} // namespace torvex
