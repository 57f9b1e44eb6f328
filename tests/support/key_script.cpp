// Key scripts: one short text for the keys a user types (key_script.h).
#include "support/key_script.h"

#include <array>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "text/cp437.h"

namespace torvex::testing {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

constexpr std::array<NamedKey, 24> kNamedKeys = {{
    {"up", Key::scan(scan::up)},
    {"down", Key::scan(scan::down)},
    {"left", Key::scan(scan::left)},
    {"right", Key::scan(scan::right)},
    {"home", Key::scan(scan::home)},
    {"end", Key::scan(scan::end)},
    {"pgup", Key::scan(scan::pgup)},
    {"pgdn", Key::scan(scan::pgdn)},
    {"ins", Key::scan(scan::ins)},
    {"del", Key::scan(scan::del)},
    {"shift-tab", Key::scan(scan::shift_tab)},
    {"ctrl-left", Key::scan(scan::ctrl_left)},
    {"ctrl-right", Key::scan(scan::ctrl_right)},
    {"ctrl-home", Key::scan(scan::ctrl_home)},
    {"ctrl-end", Key::scan(scan::ctrl_end)},
    {"ctrl-pgup", Key::scan(scan::ctrl_pgup)},
    {"ctrl-pgdn", Key::scan(scan::ctrl_pgdn)},
    {"ctrl-2", Key::scan(scan::ctrl_2)},
    {"ctrl-prtsc", Key::scan(scan::ctrl_prtsc)},
    {"alt-minus", Key::scan(scan::alt_minus)},
    {"alt-equals", Key::scan(scan::alt_equals)},
    {"break", Key::brk()},
    {"ignored", Key::ignored()},
    {"gone", Key::end()},
}};

// A decimal number from 1 to max, or 0.
int small_number(std::string_view digits, int max) {
    if (digits.empty() || digits.size() > 3 || digits[0] == '0') return 0;
    int n = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') return 0;
        n = n * 10 + (ch - '0');
    }
    return n <= max ? n : 0;
}

// F1..F12 with a modifier: F1..F10 are one run of scan codes, F11 and F12 another.
std::optional<Key> function_key(std::string_view name) {
    struct Modifier {
        std::string_view prefix;
        std::uint8_t f1, f11;
    };
    static constexpr Modifier kModifiers[] = {
        {"f", scan::f1, scan::f11},
        {"shift-f", scan::shift_f1, scan::shift_f11},
        {"ctrl-f", scan::ctrl_f1, scan::ctrl_f11},
        {"alt-f", scan::alt_f1, scan::alt_f11},
    };
    for (const Modifier& m : kModifiers) {
        if (!name.starts_with(m.prefix)) continue;
        const int n = small_number(name.substr(m.prefix.size()), 12);
        if (n == 0) return std::nullopt;
        return Key::scan(static_cast<std::uint8_t>(n <= 10 ? m.f1 + n - 1 : m.f11 + n - 11));
    }
    return std::nullopt;
}

// Alt with a letter or a digit: the scan code of that key on the PC keyboard.
std::optional<Key> alt_key(std::string_view name) {
    if (name.size() != 5 || !name.starts_with("alt-")) return std::nullopt;
    const char c = name[4];
    static constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static constexpr std::uint8_t kRowStarts[] = {scan::alt_q, scan::alt_a, scan::alt_z};
    for (int row = 0; row < 3; ++row) {
        const std::size_t at = kRows[row].find(c);
        if (at != std::string_view::npos) return Key::scan(static_cast<std::uint8_t>(kRowStarts[row] + at));
    }
    if (c >= '1' && c <= '9') return Key::scan(static_cast<std::uint8_t>(scan::alt_1 + (c - '1')));
    if (c == '0') return Key::scan(static_cast<std::uint8_t>(scan::alt_1 + 9));
    return std::nullopt;
}

std::optional<Key> named_key(std::string_view name) {
    for (const NamedKey& k : kNamedKeys)
        if (k.name == name) return k.key;
    if (name.starts_with("scan-")) {
        const int n = small_number(name.substr(5), 255);
        if (n == 0) return std::nullopt;
        return Key::scan(static_cast<std::uint8_t>(n));
    }
    if (const std::optional<Key> k = function_key(name)) return k;
    return alt_key(name);
}

int hex_digit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// Reads the escape that starts at s[i] (the backslash), advancing i past it.
std::optional<Key> escape(std::string_view s, std::size_t& i, std::string& error) {
    if (i + 1 >= s.size()) {
        error = "a backslash ends the script";
        return std::nullopt;
    }
    const char what = s[i + 1];
    i += 2;
    switch (what) {
    case 'r': return Key::ch(13);
    case 'n': return Key::ch(10);
    case 't': return Key::ch(9);
    case 'b': return Key::ch(8);
    case 'e': return Key::ch(27);
    case '\\': return Key::ch('\\');
    case 'x': {
        const int hi = i < s.size() ? hex_digit(s[i]) : -1;
        const int lo = i + 1 < s.size() ? hex_digit(s[i + 1]) : -1;
        if (hi < 0 || lo < 0 || hi * 16 + lo == 0) {
            error = "\\x needs two hexadecimal digits, not 00";
            return std::nullopt;
        }
        i += 2;
        return Key::ch(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    case '^': {
        const char x = i < s.size() ? s[i] : '\0';
        const char upper = x >= 'a' && x <= 'z' ? static_cast<char>(x - 'a' + 'A') : x;
        if (upper < 'A' || upper > '_') {
            error = "\\^ needs a letter or one of [ \\ ] ^ _";
            return std::nullopt;
        }
        i += 1;
        return Key::ch(static_cast<std::uint8_t>(upper - '@'));
    }
    case '{': {
        const std::size_t close = s.find('}', i);
        const std::string_view name = s.substr(i, close == std::string_view::npos ? 0 : close - i);
        const std::optional<Key> k = close == std::string_view::npos ? std::nullopt : named_key(name);
        if (!k) {
            error = "unknown key \\{" + std::string(name) + "}";
            return std::nullopt;
        }
        i = close + 1;
        return k;
    }
    default: error = std::string("unknown escape \\") + what; return std::nullopt;
    }
}

} // namespace

std::optional<std::vector<Key>> parse_key_script(std::string_view s, std::string& error) {
    std::vector<Key> keys;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '\\') {
            const std::optional<Key> k = escape(s, i, error);
            if (!k) return std::nullopt;
            keys.push_back(*k);
            continue;
        }
        const std::optional<char32_t> u = decode_utf8(s, i);
        const bool control = u && ((*u >= 1 && *u < 32) || *u == 127);
        const std::optional<std::uint8_t> code =
            control ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*u))
            : u     ? unicode_to_cp437(*u)
                    : std::nullopt;
        if (!code || *code == 0) {
            error = "a character of the script has no key that types it";
            return std::nullopt;
        }
        keys.push_back(Key::ch(*code));
    }
    return keys;
}

std::vector<Key> keys_of(std::string_view script) {
    std::string error;
    std::optional<std::vector<Key>> keys = parse_key_script(script, error);
    if (!keys) throw std::invalid_argument("key script \"" + std::string(script) + "\": " + error);
    return std::move(*keys);
}

} // namespace torvex::testing

namespace torvex {

void PrintTo(const Key& key, std::ostream* os) {
    char text[16];
    switch (key.kind) {
    case Key::Kind::Char:
        if (key.code == '\\') *os << "\\\\";
        else if (key.code >= 32 && key.code < 127) *os << static_cast<char>(key.code);
        else {
            std::snprintf(text, sizeof text, "\\x%02X", unsigned{key.code});
            *os << text;
        }
        return;
    case Key::Kind::Scan: *os << "\\{scan-" << unsigned{key.code} << "}"; return;
    case Key::Kind::Break: *os << "\\{break}"; return;
    case Key::Kind::Ignored: *os << "\\{ignored}"; return;
    case Key::Kind::End: *os << (key.code == 0 ? "\\{gone}" : "\\{gone} (hang-up)"); return;
    case Key::Kind::ScreenChanged: *os << (key.code == 0 ? "(resized)" : "(resumed)"); return;
    }
}

} // namespace torvex
