#include "svg/key_script.h"

#include <array>

#include "terminal/cp437.h"
#include "support/app_harness.h"

namespace torvex::svg {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

constexpr std::array<NamedKey, 18> kNamedKeys = {{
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
    {"ctrl-left", Key::scan(scan::ctrl_left)},
    {"ctrl-right", Key::scan(scan::ctrl_right)},
    {"ctrl-home", Key::scan(scan::ctrl_home)},
    {"ctrl-end", Key::scan(scan::ctrl_end)},
    {"ctrl-pgup", Key::scan(scan::ctrl_pgup)},
    {"ctrl-pgdn", Key::scan(scan::ctrl_pgdn)},
    {"shift-tab", Key::scan(scan::shift_tab)},
    {"break", Key::brk()},
}};

std::optional<Key> named_key(std::string_view name) {
    for (const NamedKey& k : kNamedKeys)
        if (k.name == name) return k.key;
    // f1..f10 are one run of scan codes, f11 and f12 another
    if (name.size() >= 2 && name[0] == 'f') {
        int n = 0;
        for (char ch : name.substr(1)) {
            if (ch < '0' || ch > '9' || n > 12) return std::nullopt;
            n = n * 10 + (ch - '0');
        }
        if (n >= 1 && n <= 10) return Key::scan(static_cast<std::uint8_t>(scan::f1 + n - 1));
        if (n == 11) return Key::scan(scan::f11);
        if (n == 12) return Key::scan(scan::f12);
    }
    return std::nullopt;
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
        const std::optional<std::uint8_t> code = u ? unicode_to_cp437(*u) : std::nullopt;
        if (!code) {
            error = "a character of the script has no key that types it";
            return std::nullopt;
        }
        keys.push_back(Key::ch(*code));
    }
    return keys;
}

Frame screen_after_keys(const std::vector<Key>& keys, FramePick pick) {
    testing::Harness h;
    for (const Key& k : keys) h.slow(k);
    // An explicit end of the keys, so that the screen waiting for more is kept as well.
    h.slow(Key::end());
    h.run_app();
    if (pick == FramePick::LastKey && keys.empty()) return h.display.last();
    const std::size_t wanted = pick == FramePick::End ? keys.size() : keys.size() - 1;
    if (h.keys.keys_read() > wanted) return h.at_key(wanted);
    return h.display.last();
}

} // namespace torvex::svg
