#include "app/text.h"

#include <stdexcept>

#include "terminal/cp437.h"

namespace torvex {

std::string cp437(std::string_view utf8) {
    auto text = utf8_to_cp437(utf8);
    if (!text) throw std::logic_error("screen text has a glyph without a code page 437 code");
    return *std::move(text);
}

std::string repeat(std::string_view utf8_glyph, int n) {
    const std::string one = cp437(utf8_glyph);
    std::string s;
    for (int i = 0; i < n; ++i) s += one;
    return s;
}

} // namespace torvex
