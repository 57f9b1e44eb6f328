// The escape sequences terminals send for keys, and the PC codes of those keys (key_table.h).
#include "terminal/key_table.h"

#include <algorithm>
#include <array>

namespace torvex {
namespace {

struct Row {
    std::string_view bytes; // after the ESC
    Key key;
};

constexpr Key s(std::uint8_t code) { return Key::scan(code); }
constexpr Key s(std::uint8_t base, int offset) { return Key::scan(static_cast<std::uint8_t>(base + offset)); }
constexpr Key c(char ch) { return Key::ch(static_cast<std::uint8_t>(ch)); }

// Keys with modifiers in the xterm parameter forms are not rows: they are decoded from these rows'
// keys by with_modifiers (see the decoder).
// clang-format off
constexpr Row kRows[] = {
    // Cursor keys, normal and application mode
    {"[A", s(scan::up)}, {"[B", s(scan::down)}, {"[C", s(scan::right)}, {"[D", s(scan::left)},
    {"[H", s(scan::home)}, {"[F", s(scan::end)},
    {"OA", s(scan::up)}, {"OB", s(scan::down)}, {"OC", s(scan::right)}, {"OD", s(scan::left)},
    {"OH", s(scan::home)}, {"OF", s(scan::end)},
    // The keypad's centre key with Num Lock off: no PC code
    {"[E", Key::ignored()}, {"[G", Key::ignored()}, {"OE", Key::ignored()},
    {"[Z", s(scan::shift_tab)},
    // Editing keys; Home and End are also 1 and 4 (Linux console, tmux, screen) and 7 and 8 (rxvt)
    {"[1~", s(scan::home)}, {"[2~", s(scan::ins)}, {"[3~", s(scan::del)}, {"[4~", s(scan::end)},
    {"[5~", s(scan::pgup)}, {"[6~", s(scan::pgdn)}, {"[7~", s(scan::home)}, {"[8~", s(scan::end)},
    // F1..F4 as SS3, in the VT numbering, and on the Linux console (which also has its own F5)
    {"OP", s(scan::f1, 0)}, {"OQ", s(scan::f1, 1)}, {"OR", s(scan::f1, 2)}, {"OS", s(scan::f1, 3)},
    {"[11~", s(scan::f1, 0)}, {"[12~", s(scan::f1, 1)}, {"[13~", s(scan::f1, 2)}, {"[14~", s(scan::f1, 3)},
    {"[[A", s(scan::f1, 0)}, {"[[B", s(scan::f1, 1)}, {"[[C", s(scan::f1, 2)}, {"[[D", s(scan::f1, 3)},
    {"[[E", s(scan::f1, 4)},
    {"[15~", s(scan::f1, 4)}, {"[17~", s(scan::f1, 5)}, {"[18~", s(scan::f1, 6)}, {"[19~", s(scan::f1, 7)},
    {"[20~", s(scan::f1, 8)}, {"[21~", s(scan::f1, 9)}, {"[23~", s(scan::f11)}, {"[24~", s(scan::f12)},
    // Shift+F3..F10 of the Linux console and rxvt (their Shift+F1/F2 send F11/F12)
    {"[25~", s(scan::shift_f1, 2)}, {"[26~", s(scan::shift_f1, 3)}, {"[28~", s(scan::shift_f1, 4)},
    {"[29~", s(scan::shift_f1, 5)}, {"[31~", s(scan::shift_f1, 6)}, {"[32~", s(scan::shift_f1, 7)},
    {"[33~", s(scan::shift_f1, 8)}, {"[34~", s(scan::shift_f1, 9)},
    // The Linux console's Pause key
    {"[P", Key::brk()},
    // rxvt's Ctrl+Right and Ctrl+Left
    {"Oc", s(scan::ctrl_right)}, {"Od", s(scan::ctrl_left)},
    // Focus reports and the bracketed paste markers (the pasted text between comes as typed keys)
    {"[I", Key::ignored()}, {"[O", Key::ignored()}, {"[200~", Key::ignored()}, {"[201~", Key::ignored()},
    // The numeric keypad in application mode
    {"OM", c('\r')}, {"OX", c('=')}, {"Oj", c('*')}, {"Ok", c('+')}, {"Ol", c(',')}, {"Om", c('-')},
    {"On", c('.')}, {"Oo", c('/')}, {"Op", c('0')}, {"Oq", c('1')}, {"Or", c('2')}, {"Os", c('3')},
    {"Ot", c('4')}, {"Ou", c('5')}, {"Ov", c('6')}, {"Ow", c('7')}, {"Ox", c('8')}, {"Oy", c('9')},
};
// clang-format on

constexpr auto kSorted = [] {
    std::array<Row, std::size(kRows)> rows{};
    std::copy(std::begin(kRows), std::end(kRows), rows.begin());
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.bytes < b.bytes; });
    return rows;
}();

// Sorted, a row that begins another row would sit right before a row it begins.
static_assert(std::adjacent_find(kSorted.begin(), kSorted.end(),
                                 [](const Row& a, const Row& b) { return b.bytes.starts_with(a.bytes); }) ==
                  kSorted.end(),
              "a row must not repeat or begin another row: the decoder could not tell when it ends");

} // namespace

Lookup lookup_sequence(std::string_view after_esc) {
    const auto it = std::lower_bound(kSorted.begin(), kSorted.end(), after_esc,
                                     [](const Row& r, std::string_view v) { return r.bytes < v; });
    if (it == kSorted.end() || !it->bytes.starts_with(after_esc)) return {};
    if (it->bytes.size() == after_esc.size()) return {Match::Exact, it->key};
    return {Match::Prefix, Key::ignored()};
}

Key with_modifiers(Key plain, unsigned mods) {
    if (mods == 0) return plain;
    if (plain.kind != Key::Kind::Scan) return Key::ignored();
    const int code = plain.code;
    auto pick = [mods](int shifted, int ctrl, int alt) {
        switch (mods) {
        case kShift: return Key::scan(static_cast<std::uint8_t>(shifted));
        case kCtrl: return Key::scan(static_cast<std::uint8_t>(ctrl));
        case kAlt: return Key::scan(static_cast<std::uint8_t>(alt));
        default: return Key::ignored();
        }
    };
    if (code >= scan::f1 && code < scan::f1 + 10) {
        const int n = code - scan::f1;
        return pick(scan::shift_f1 + n, scan::ctrl_f1 + n, scan::alt_f1 + n);
    }
    if (code == scan::f11 || code == scan::f12) {
        const int n = code - scan::f11;
        return pick(scan::shift_f11 + n, scan::ctrl_f11 + n, scan::alt_f11 + n);
    }
    if (mods != kCtrl) return Key::ignored();
    switch (code) {
    case scan::left: return Key::scan(scan::ctrl_left);
    case scan::right: return Key::scan(scan::ctrl_right);
    case scan::home: return Key::scan(scan::ctrl_home);
    case scan::end: return Key::scan(scan::ctrl_end);
    case scan::pgup: return Key::scan(scan::ctrl_pgup);
    case scan::pgdn: return Key::scan(scan::ctrl_pgdn);
    default: return Key::ignored();
    }
}

Key alt_key(std::uint8_t b) {
    struct LetterRow {
        std::string_view letters;
        std::uint8_t first;
    };
    // The PC numbers Alt+letter by the letter's place on the keyboard, row by row.
    constexpr LetterRow kLetterRows[] = {
        {"qwertyuiop", scan::alt_q}, {"asdfghjkl", scan::alt_a}, {"zxcvbnm", scan::alt_z}};
    const char lower = static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
    for (const LetterRow& row : kLetterRows) {
        const auto at = row.letters.find(lower);
        if (at != std::string_view::npos) return s(row.first, static_cast<int>(at));
    }
    if (b >= '1' && b <= '9') return s(scan::alt_1, b - '1');
    switch (b) {
    case '0': return s(scan::alt_1, 9);
    case '-': return s(scan::alt_minus);
    case '=': return s(scan::alt_equals);
    case '\t': return s(scan::shift_tab);
    default: return Key::ignored();
    }
}

} // namespace torvex
