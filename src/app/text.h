#pragma once
// Screen texts are written in the sources as UTF-8 and shown as code page 437.
#include <string>
#include <string_view>

namespace torvex {

// Converts a UTF-8 text made of ASCII and the few code page 437 glyphs the screens use.
std::string cp437(std::string_view utf8);

// A line of n copies of one glyph, and of blanks.
std::string repeat(std::string_view utf8_glyph, int n);
inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

} // namespace torvex
