#pragma once
// Code page 437 and Unicode: what each of the 256 codes looks like, and which code shows a typed
// character. The console's character set: the application's texts, the console's cells and every
// platform's output use it, so it sits below all of them. The lookups are constexpr, so a text can be
// checked while the program is compiled.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvex {

namespace cp437_detail {

// clang-format off
inline constexpr std::array<char16_t, 256> kGlyphs = {
    // 0x00..0x1F: blank, then the PC's symbols for the control codes
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    // 0x20..0x7F: ASCII, and the house for 0x7F
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B,
    0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043,
    0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B,
    0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073,
    0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    // 0x80..0xAF: accented letters, currency, punctuation
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // 0xB0..0xDF: shades, box drawing, blocks
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0..0xFF: Greek letters and mathematics
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

static_assert(kGlyphs[0xFE] == 0x25A0 && kGlyphs[0xFF] == 0x00A0, "the glyph table must fill all 256 codes");

struct Reverse {
    char16_t unicode;
    std::uint8_t code;
};

// Characters a keyboard may produce that look like a code page 437 glyph but are other code points.
inline constexpr std::array<Reverse, 3> kTwins = {{{0x03B2, 0xE1}, {0x03BC, 0xE6}, {0x2126, 0xEA}}};

// Every glyph except that of code 0 (which repeats the space), plus the twins, sorted by code point.
inline constexpr auto kReverse = [] {
    std::array<Reverse, 255 + kTwins.size()> rows{};
    std::size_t n = 0;
    for (std::size_t c = 1; c < 256; ++c) rows[n++] = {kGlyphs[c], static_cast<std::uint8_t>(c)};
    for (const Reverse& t : kTwins) rows[n++] = t;
    std::sort(rows.begin(), rows.end(),
              [](const Reverse& a, const Reverse& b) { return a.unicode < b.unicode; });
    return rows;
}();

static_assert(std::adjacent_find(kReverse.begin(), kReverse.end(),
                                 [](const Reverse& a, const Reverse& b) { return a.unicode == b.unicode; }) ==
                  kReverse.end(),
              "two codes with one glyph would make the reverse map ambiguous");

} // namespace cp437_detail

// The character that code c is drawn as. Every code has a glyph: 1..31 and 127 are the PC's symbols
// (smileys, arrows, ⌂), 0 is drawn blank (U+0020) and 255 as a no-break space (U+00A0).
constexpr char32_t cp437_to_unicode(std::uint8_t c) { return cp437_detail::kGlyphs[c]; }

// The code that draws u, or nothing when code page 437 has no such glyph. A few look-alikes that
// keyboards produce (Greek small mu, Greek small beta, the ohm sign) give the code of their twin.
// U+0020 gives 32 (never 0), U+00A0 gives 255.
constexpr std::optional<std::uint8_t> unicode_to_cp437(char32_t u) {
    using cp437_detail::kReverse;
    // Printable ASCII is its own code: no search, so that the catalogues' many texts stay well within
    // what a compiler evaluates while it checks them.
    if (u >= 0x20 && u <= 0x7E) return static_cast<std::uint8_t>(u);
    if (u > 0xFFFF) return std::nullopt;
    const auto it = std::lower_bound(kReverse.begin(), kReverse.end(), u,
                                     [](const auto& r, char32_t v) { return r.unicode < v; });
    if (it == kReverse.end() || it->unicode != u) return std::nullopt;
    return it->code;
}

// Appends the UTF-8 form of the glyph of code c.
void append_utf8(std::string& out, std::uint8_t c);

// Appends the UTF-8 form of u (a scalar value; anything else is written as U+FFFD).
void append_utf8_char(std::string& out, char32_t u);

// The length of the UTF-8 sequence that lead begins: 1 for ASCII, 2 to 4, or 0 for a byte that
// cannot begin one (a continuation byte, C0, C1, F5 to FF).
constexpr std::size_t utf8_sequence_length(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes the UTF-8 character at s[i] and moves i past it. nullopt (i unchanged) for a sequence that
// is cut short, overlong, a surrogate, beyond U+10FFFF or no UTF-8 at all.
constexpr std::optional<char32_t> decode_utf8(std::string_view s, std::size_t& i) {
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr std::uint8_t kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    if (i >= s.size()) return std::nullopt;
    const auto lead = static_cast<std::uint8_t>(s[i]);
    const std::size_t length = utf8_sequence_length(lead);
    if (length == 0 || s.size() - i < length) return std::nullopt;
    char32_t u = lead & kLeadBits[length];
    for (std::size_t k = 1; k < length; ++k) {
        const auto cont = static_cast<std::uint8_t>(s[i + k]);
        if ((cont >> 6) != 0x2) return std::nullopt;
        u = (u << 6) | (cont & 0x3Fu);
    }
    if (length > 1 && u < kShortest[length]) return std::nullopt;
    if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return std::nullopt;
    i += length;
    return u;
}

// Whether every character of utf8 is UTF-8 with a glyph in the code page: exactly when
// utf8_to_cp437 gives a text.
constexpr bool fits_cp437(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto u = decode_utf8(utf8, i);
        if (!u || !unicode_to_cp437(*u)) return false;
    }
    return true;
}

// Whole texts: code page 437 bytes as UTF-8 glyphs, and UTF-8 as code page 437 (nullopt when a
// character is not UTF-8 or has no glyph in the code page).
std::string cp437_to_utf8(std::string_view cp437);
std::optional<std::string> utf8_to_cp437(std::string_view utf8);

} // namespace torvex
