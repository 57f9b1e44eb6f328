// Code page 437 and Unicode: the glyph of each code, and the code that shows a character (cp437.h).
#include "text/cp437.h"

namespace torvex {

void append_utf8(std::string& out, std::uint8_t c) { append_utf8_char(out, cp437_to_unicode(c)); }

void append_utf8_char(std::string& out, char32_t u) {
    if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) u = 0xFFFD;
    auto byte = [&out](char32_t v) { out.push_back(static_cast<char>(v)); };
    if (u < 0x80) {
        byte(u);
    } else if (u < 0x800) {
        byte(0xC0 | (u >> 6));
        byte(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        byte(0xE0 | (u >> 12));
        byte(0x80 | ((u >> 6) & 0x3F));
        byte(0x80 | (u & 0x3F));
    } else {
        byte(0xF0 | (u >> 18));
        byte(0x80 | ((u >> 12) & 0x3F));
        byte(0x80 | ((u >> 6) & 0x3F));
        byte(0x80 | (u & 0x3F));
    }
}

std::string cp437_to_utf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (char ch : cp437) append_utf8(out, static_cast<std::uint8_t>(ch));
    return out;
}

std::optional<std::string> utf8_to_cp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto u = decode_utf8(utf8, i);
        const auto code = u ? unicode_to_cp437(*u) : std::nullopt;
        if (!code) return std::nullopt;
        out.push_back(static_cast<char>(*code));
    }
    return out;
}

} // namespace torvex
