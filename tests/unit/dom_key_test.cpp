// The page's key presses as the PC keyboard reports them: characters, scan codes with their
// modifiers, Ctrl+Break, AltGr characters, and the presses the PC drops.
#include <gtest/gtest.h>

#include "terminal/web/dom_key.h"

namespace torvex::testing {
namespace {

namespace mod = dom_mod;

constexpr unsigned S = mod::shift, C = mod::ctrl, A = mod::alt, G = mod::alt_graph;

struct Case {
    const char* key;
    const char* code;
    unsigned mods;
    Key want;
};

const Case kCases[] = {
    // characters, code page 437 where the glyph has a code
    {"a", "KeyA", 0, Key::ch('a')},
    {"A", "KeyA", S, Key::ch('A')},
    {" ", "Space", 0, Key::ch(' ')},
    {"7", "Numpad7", 0, Key::ch('7')},
    {"è", "BracketLeft", 0, Key::ch(0x8A)},
    {"µ", "KeyM", G, Key::ch(0xE6)},
    {"€", "KeyE", G, Key::ignored()},            // no glyph in the code page
    {"@", "Semicolon", C | A | G, Key::ch('@')}, // AltGr reported as Ctrl+Alt as well
    // keys with a character of their own
    {"Enter", "Enter", 0, Key::ch(13)},
    {"Enter", "NumpadEnter", C, Key::ch(10)},
    {"Escape", "Escape", 0, Key::ch(27)},
    {"Backspace", "Backspace", 0, Key::ch(8)},
    {"Tab", "Tab", 0, Key::ch(9)},
    {"Tab", "Tab", S, Key::scan(scan::shift_tab)},
    // Ctrl with a letter or a punctuation key
    {"c", "KeyC", C, Key::ch(3)},
    {"T", "KeyT", C | S, Key::ch(20)},
    {"]", "BracketRight", C, Key::ch(29)},
    {"\\", "Backslash", C, Key::ch(28)},
    {"+", "BracketRight", C, Key::ch(29)}, // a layout with another character on that key
    {"2", "Digit2", C, Key::scan(scan::ctrl_2)},
    {"Cancel", "Pause", C, Key::brk()},
    // editing keys and their Ctrl forms
    {"ArrowUp", "ArrowUp", 0, Key::scan(scan::up)},
    {"ArrowLeft", "ArrowLeft", C, Key::scan(scan::ctrl_left)},
    {"Home", "Home", 0, Key::scan(scan::home)},
    {"End", "End", C, Key::scan(scan::ctrl_end)},
    {"Insert", "Insert", 0, Key::scan(scan::ins)},
    {"Delete", "NumpadDecimal", 0, Key::scan(scan::del)},
    {"PageUp", "PageUp", C, Key::scan(scan::ctrl_pgup)},
    // function keys: Alt before Ctrl before Shift
    {"F1", "F1", 0, Key::scan(scan::f1)},
    {"F10", "F10", S, Key::scan(scan::shift_f1 + 9)},
    {"F5", "F5", C | S, Key::scan(scan::ctrl_f1 + 4)},
    {"F3", "F3", A | C, Key::scan(scan::alt_f1 + 2)},
    {"F11", "F11", 0, Key::scan(scan::f11)},
    {"F12", "F12", A, Key::scan(scan::alt_f12)},
    // Alt with a letter, a digit, minus and equals
    {"q", "KeyQ", A, Key::scan(scan::alt_q)},
    {"l", "KeyL", A, Key::scan(scan::alt_a + 8)},
    {"m", "KeyM", A, Key::scan(scan::alt_z + 6)},
    {"1", "Digit1", A, Key::scan(scan::alt_1)},
    {"0", "Digit0", A, Key::scan(scan::alt_1 + 9)},
    {"-", "Minus", A, Key::scan(scan::alt_minus)},
    {"=", "Equal", A, Key::scan(scan::alt_equals)},
    // presses the PC keyboard drops
    {"ArrowUp", "ArrowUp", C, Key::ignored()},
    {"Escape", "Escape", A, Key::ignored()},
    {"Enter", "Enter", A, Key::ignored()},
    {"Clear", "Numpad5", 0, Key::ignored()},
    {"F13", "F13", 0, Key::ignored()},
    {"Pause", "Pause", 0, Key::ignored()},
    {"PrintScreen", "PrintScreen", C, Key::scan(scan::ctrl_prtsc)},
    {",", "Comma", C, Key::ignored()},
};

TEST(DomKey, PressesAsThePcKeyboardReportsThem) {
    for (const Case& c : kCases)
        EXPECT_EQ(key_from_dom(c.key, c.code, c.mods), c.want)
            << c.key << " " << c.code << " mods " << c.mods;
}

} // namespace
} // namespace torvex::testing
