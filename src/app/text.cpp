// Screen texts as code page 437.
#include "app/text.h"

namespace torvex {

std::string cp437(ScreenText text) {
    // Always a text: every screen text was checked when it was compiled.
    return utf8_to_cp437(text.utf8()).value_or(std::string());
}

std::string cp437(TextId id) { return screen_text(id); }

std::string repeat(ScreenText glyph, int n) {
    const std::string one = cp437(glyph);
    std::string s;
    for (int i = 0; i < n; ++i) s += one;
    return s;
}

} // namespace torvex
