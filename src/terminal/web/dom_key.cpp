// A browser key event turned into the key the PC keyboard gives (dom_key.h).
#include "terminal/web/dom_key.h"

#include <array>
#include <optional>

#include "text/cp437.h"

namespace torvex {
namespace {

// Keys that give no character, with the scan code of each modifier; 0: the PC has none, and the press
// is dropped.
struct NamedKey {
    std::string_view name;
    std::uint8_t plain, shift, ctrl, alt;
};

constexpr std::array<NamedKey, 10> kEditingKeys = {{
    {"ArrowUp", scan::up, scan::up, 0, 0},
    {"ArrowDown", scan::down, scan::down, 0, 0},
    {"ArrowLeft", scan::left, scan::left, scan::ctrl_left, 0},
    {"ArrowRight", scan::right, scan::right, scan::ctrl_right, 0},
    {"Home", scan::home, scan::home, scan::ctrl_home, 0},
    {"End", scan::end, scan::end, scan::ctrl_end, 0},
    {"PageUp", scan::pgup, scan::pgup, scan::ctrl_pgup, 0},
    {"PageDown", scan::pgdn, scan::pgdn, scan::ctrl_pgdn, 0},
    {"Insert", scan::ins, scan::ins, 0, 0},
    {"Delete", scan::del, scan::del, 0, 0},
}};

// Alt takes precedence over Ctrl, and Ctrl over Shift, as on the PC keyboard.
std::uint8_t pick(unsigned mods, std::uint8_t plain, std::uint8_t shift, std::uint8_t ctrl,
                  std::uint8_t alt) {
    if (mods & dom_mod::alt) return alt;
    if (mods & dom_mod::ctrl) return ctrl;
    if (mods & dom_mod::shift) return shift;
    return plain;
}

Key scan_or_ignored(std::uint8_t code) { return code == 0 ? Key::ignored() : Key::scan(code); }

// F1..F12, or nothing when the name is not a function key.
std::optional<Key> function_key(std::string_view key, unsigned mods) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return std::nullopt;
    int n = 0;
    for (char ch : key.substr(1)) {
        if (ch < '0' || ch > '9') return std::nullopt;
        n = n * 10 + (ch - '0');
    }
    if (n < 1 || n > 12) return std::nullopt;
    if (n <= 10) {
        const auto i = static_cast<std::uint8_t>(n - 1);
        return Key::scan(
            pick(mods, static_cast<std::uint8_t>(scan::f1 + i), static_cast<std::uint8_t>(scan::shift_f1 + i),
                 static_cast<std::uint8_t>(scan::ctrl_f1 + i), static_cast<std::uint8_t>(scan::alt_f1 + i)));
    }
    const auto i = static_cast<std::uint8_t>(n - 11);
    return Key::scan(
        pick(mods, static_cast<std::uint8_t>(scan::f11 + i), static_cast<std::uint8_t>(scan::shift_f11 + i),
             static_cast<std::uint8_t>(scan::ctrl_f11 + i), static_cast<std::uint8_t>(scan::alt_f11 + i)));
}

std::optional<Key> control_key(std::string_view key, unsigned mods) {
    const bool alt = mods & dom_mod::alt, ctrl = mods & dom_mod::ctrl, shift = mods & dom_mod::shift;
    if (key == "Escape") return alt ? Key::ignored() : Key::ch(27);
    if (key == "Enter") return alt ? Key::ignored() : Key::ch(ctrl ? 10 : 13);
    if (key == "Backspace") return alt ? Key::ignored() : Key::ch(ctrl ? 127 : 8);
    if (key == "Tab") {
        if (alt || ctrl) return Key::ignored();
        return shift ? Key::scan(scan::shift_tab) : Key::ch(9);
    }
    // Ctrl+Pause is Ctrl+Break; browsers name it "Cancel".
    if (key == "Cancel" || (key == "Pause" && ctrl)) return Key::brk();
    if (key == "PrintScreen") return ctrl ? Key::scan(scan::ctrl_prtsc) : Key::ignored();
    for (const NamedKey& k : kEditingKeys)
        if (k.name == key) return scan_or_ignored(pick(mods, k.plain, k.shift, k.ctrl, k.alt));
    return function_key(key, mods);
}

// The letter of a key: from its character where that is a Latin letter, else from its position.
std::optional<char> letter_of(std::string_view key, std::string_view code) {
    if (key.size() == 1) {
        const char c = key[0];
        if (c >= 'a' && c <= 'z') return c;
        if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    }
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<char>(code[3] - 'A' + 'a');
    return std::nullopt;
}

Key ctrl_with(std::string_view key, std::string_view code) {
    if (auto letter = letter_of(key, code)) return Key::ch(static_cast<std::uint8_t>(*letter - 'a' + 1));
    if (key == " " || code == "Space") return Key::ch(32);
    if (key == "[" || code == "BracketLeft") return Key::ch(27);
    if (key == "\\" || code == "Backslash") return Key::ch(28);
    if (key == "]" || code == "BracketRight") return Key::ch(29);
    if (key == "^" || code == "Digit6") return Key::ch(30);
    if (key == "_" || key == "-" || code == "Minus") return Key::ch(31);
    if (key == "@" || code == "Digit2") return Key::scan(scan::ctrl_2);
    return Key::ignored();
}

Key alt_with(std::string_view key, std::string_view code) {
    static constexpr std::string_view kTopRow = "qwertyuiop", kMiddleRow = "asdfghjkl",
                                      kBottomRow = "zxcvbnm";
    if (auto letter = letter_of(key, code)) {
        if (auto i = kTopRow.find(*letter); i != std::string_view::npos)
            return Key::scan(static_cast<std::uint8_t>(scan::alt_q + i));
        if (auto i = kMiddleRow.find(*letter); i != std::string_view::npos)
            return Key::scan(static_cast<std::uint8_t>(scan::alt_a + i));
        return Key::scan(static_cast<std::uint8_t>(scan::alt_z + kBottomRow.find(*letter)));
    }
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') {
        const int digit = code[5] - '0';
        return Key::scan(static_cast<std::uint8_t>(scan::alt_1 + (digit == 0 ? 9 : digit - 1)));
    }
    if (code == "Minus") return Key::scan(scan::alt_minus);
    if (code == "Equal") return Key::scan(scan::alt_equals);
    return Key::ignored();
}

// The one character that key names, or nothing when it names more or none ("Shift", "F1").
std::optional<char32_t> single_character(std::string_view key) {
    if (key.empty()) return std::nullopt;
    const auto lead = static_cast<std::uint8_t>(key[0]);
    std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (len == 0 || key.size() != len) return std::nullopt;
    char32_t u = len == 1 ? lead : lead & (0x7F >> len);
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<std::uint8_t>(key[i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        u = (u << 6) | (b & 0x3F);
    }
    if (u < 0x20 || u == 0x7F) return std::nullopt;
    return u;
}

} // namespace

Key key_from_dom(std::string_view key, std::string_view code, unsigned mods) {
    if (auto k = control_key(key, mods)) return *k;
    const auto ch = single_character(key);
    // AltGr gives characters, though some systems report it as Ctrl and Alt held together.
    const bool alt_graph = mods & dom_mod::alt_graph;
    if (ch && (alt_graph || !(mods & (dom_mod::ctrl | dom_mod::alt)))) {
        if (const auto c = unicode_to_cp437(*ch)) return Key::ch(*c);
        return Key::ignored();
    }
    if (mods & dom_mod::alt) return alt_with(key, code);
    if (mods & dom_mod::ctrl) return ctrl_with(key, code);
    return Key::ignored();
}

} // namespace torvex
