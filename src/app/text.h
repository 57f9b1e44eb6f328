#pragma once
// Screen texts are written in the sources as UTF-8 and shown as code page 437.
#include <string>
#include <string_view>

#include "text/catalogue.h"
#include "text/cp437.h"

namespace torvex {

// A screen text as the sources write it: UTF-8 made of ASCII and the code page 437 glyphs the screens
// use. It is checked while the program is compiled, so a glyph the code page lacks is a build error,
// never a failure at run time.
class ScreenText {
public:
    // Implicit: a literal is written wherever a text is wanted.
    consteval ScreenText(const char* utf8) : utf8_(utf8) {
        if (!fits_cp437(utf8_)) throw "screen text has a glyph without a code page 437 code";
    }
    constexpr std::string_view utf8() const { return utf8_; }

private:
    std::string_view utf8_;
};

// The code page 437 bytes of a screen text, and of a screen text of the catalogue in the run's
// language (checked against the code page when the catalogue was compiled).
std::string cp437(ScreenText text);
std::string cp437(TextId id);

// A line of n copies of one glyph, and of blanks.
std::string repeat(ScreenText glyph, int n);
inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// A code page 437 text with blanks after it up to width characters (none when it is as wide).
inline std::string padded(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text += blanks(width - static_cast<int>(text.size()));
    return text;
}

} // namespace torvex
