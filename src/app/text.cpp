#include "app/text.h"

#include <cstdint>
#include <stdexcept>

#include "terminal/cp437.h"

namespace torvex {
namespace {

char32_t next_code_point(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<std::uint8_t>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : 1;
    char32_t cp = b0 & (0x3F >> extra);
    while (extra-- > 0 && i < s.size()) cp = (cp << 6) | (static_cast<std::uint8_t>(s[i++]) & 0x3F);
    return cp;
}

} // namespace

std::string cp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto code = unicode_to_cp437(next_code_point(utf8, i));
        if (!code) throw std::logic_error("screen text has a glyph without a code page 437 code");
        out.push_back(static_cast<char>(*code));
    }
    return out;
}

std::string repeat(std::string_view utf8_glyph, int n) {
    const std::string one = cp437(utf8_glyph);
    std::string s;
    for (int i = 0; i < n; ++i) s += one;
    return s;
}

} // namespace torvex
