// Console input records as Windows consoles deliver them (the wine lines recorded from wine's console
// in a pseudo-terminal), mapped to the console's keys. Built for Windows only.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "terminal/windows/key_records.h"

namespace torvex {
namespace {

constexpr DWORD kShiftDown = SHIFT_PRESSED;
constexpr DWORD kLeftCtrl = LEFT_CTRL_PRESSED;
constexpr DWORD kLeftAlt = LEFT_ALT_PRESSED;
constexpr DWORD kAltGr = RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED; // how Windows reports AltGr
constexpr DWORD kEnhanced = ENHANCED_KEY;

struct RecordCase {
    const char* name;
    bool down;
    WORD vk;
    WORD scan_code;
    wchar_t ch;
    DWORD state;
    std::optional<Key> expected; // nullopt: the record is no key at all
};

KEY_EVENT_RECORD record_of(const RecordCase& c) {
    KEY_EVENT_RECORD r{};
    r.bKeyDown = c.down ? TRUE : FALSE;
    r.wRepeatCount = 1;
    r.wVirtualKeyCode = c.vk;
    r.wVirtualScanCode = c.scan_code;
    r.uChar.UnicodeChar = c.ch; // NOLINT(cppcoreguidelines-pro-type-union-access): the system's record
    r.dwControlKeyState = c.state;
    return r;
}

std::string text_of(const std::optional<Key>& k) {
    if (!k) return "no key";
    switch (k->kind) {
    case Key::Kind::Char: return "char " + std::to_string(k->code);
    case Key::Kind::Scan: return "0, " + std::to_string(k->code);
    case Key::Kind::Break: return "break";
    case Key::Kind::Ignored: return "ignored";
    case Key::Kind::End: return "end";
    case Key::Kind::ScreenChanged: return "screen changed";
    }
    return "?";
}

const Key kIgnored = Key::ignored();

const RecordCase kCases[] = {
    // Typed characters, code page 437 for the rest of Latin-1 and the Italian keyboard
    {"letter", true, 'A', 30, L'a', 0, Key::ch('a')},
    {"shifted_letter", true, 'A', 30, L'A', kShiftDown, Key::ch('A')},
    {"italian_e_grave", true, VK_OEM_1, 26, 0x00E8, 0, Key::ch(0x8A)},
    {"italian_altgr_e_grave_is_bracket", true, VK_OEM_1, 26, L'[', kAltGr, Key::ch('[')},
    {"altgr_at_sign", true, VK_OEM_3, 39, L'@', kAltGr, Key::ch('@')},
    {"micro_sign", true, 'M', 50, 0x00B5, kAltGr, Key::ch(0xE6)},
    {"wine_e_grave_without_key", true, 0, 0, 0x00E8, 0, Key::ch(0x8A)},
    {"no_cp437_glyph", true, 'E', 18, 0x20AC, kAltGr, kIgnored},
    {"surrogate_half", true, 0, 0, 0xD83D, 0, kIgnored},
    {"keypad_code_on_alt_release", false, VK_MENU, 56, 0x00B5, 0, Key::ch(0xE6)},
    // Control characters
    {"enter", true, VK_RETURN, 28, L'\r', 0, Key::ch(13)},
    {"keypad_enter", true, VK_RETURN, 28, L'\r', kEnhanced, Key::ch(13)},
    {"ctrl_enter_is_line_feed", true, VK_RETURN, 28, L'\n', kLeftCtrl, Key::ch(10)},
    {"backspace", true, VK_BACK, 14, 8, 0, Key::ch(8)},
    {"ctrl_backspace", true, VK_BACK, 14, 127, kLeftCtrl, Key::ch(127)},
    {"escape", true, VK_ESCAPE, 1, 27, 0, Key::ch(27)},
    {"wine_escape_without_character", true, VK_ESCAPE, 1, 0, 0, Key::ch(27)},
    {"tab", true, VK_TAB, 15, L'\t', 0, Key::ch(9)},
    {"shift_tab", true, VK_TAB, 15, L'\t', kShiftDown, Key::scan(scan::shift_tab)},
    {"ctrl_c_as_key", true, 'C', 46, 3, kLeftCtrl, Key::ch(3)},
    {"ctrl_t", true, 'T', 20, 20, kLeftCtrl, Key::ch(20)},
    {"ctrl_2_types_nul", true, '2', 3, 0, kLeftCtrl, Key::scan(scan::ctrl_2)},
    {"wine_ctrl_2_with_shift", true, '2', 3, 0, kLeftCtrl | kShiftDown, Key::scan(scan::ctrl_2)},
    // The editing block and the arrows, on both key groups
    {"home", true, VK_HOME, 71, 0, kEnhanced, Key::scan(scan::home)},
    {"keypad_home", true, VK_HOME, 71, 0, 0, Key::scan(scan::home)},
    {"end", true, VK_END, 79, 0, kEnhanced, Key::scan(scan::end)},
    {"up", true, VK_UP, 72, 0, kEnhanced, Key::scan(scan::up)},
    {"down", true, VK_DOWN, 80, 0, kEnhanced, Key::scan(scan::down)},
    {"left", true, VK_LEFT, 75, 0, kEnhanced, Key::scan(scan::left)},
    {"right", true, VK_RIGHT, 77, 0, kEnhanced, Key::scan(scan::right)},
    {"page_up", true, VK_PRIOR, 73, 0, kEnhanced, Key::scan(scan::pgup)},
    {"page_down", true, VK_NEXT, 81, 0, kEnhanced, Key::scan(scan::pgdn)},
    {"insert", true, VK_INSERT, 82, 0, kEnhanced, Key::scan(scan::ins)},
    {"delete", true, VK_DELETE, 83, 0, kEnhanced, Key::scan(scan::del)},
    {"ctrl_left", true, VK_LEFT, 75, 0, kEnhanced | kLeftCtrl, Key::scan(scan::ctrl_left)},
    {"ctrl_right", true, VK_RIGHT, 77, 0, kEnhanced | kLeftCtrl, Key::scan(scan::ctrl_right)},
    {"ctrl_home", true, VK_HOME, 71, 0, kLeftCtrl, Key::scan(scan::ctrl_home)},
    {"ctrl_end", true, VK_END, 79, 0, kLeftCtrl, Key::scan(scan::ctrl_end)},
    {"ctrl_page_up", true, VK_PRIOR, 73, 0, kLeftCtrl, Key::scan(scan::ctrl_pgup)},
    {"ctrl_page_down", true, VK_NEXT, 81, 0, kLeftCtrl, Key::scan(scan::ctrl_pgdn)},
    {"ctrl_up_has_no_code", true, VK_UP, 72, 0, kLeftCtrl, kIgnored},
    {"shift_up_has_no_code", true, VK_UP, 72, 0, kShiftDown, kIgnored},
    {"keypad_centre", true, VK_CLEAR, 76, 0, 0, kIgnored},
    {"keypad_digit_with_num_lock", true, VK_NUMPAD7, 71, L'7', 0, Key::ch('7')},
    {"wine_home_without_key_code", true, 0, 0, 0, 0, kIgnored},
    {"scan_code_without_key_code", true, 0, 71, 0, 0, Key::scan(scan::home)},
    // Function keys with their modifiers
    {"f1", true, VK_F1, 59, 0, 0, Key::scan(scan::f1)},
    {"f10", true, VK_F10, 68, 0, 0, Key::scan(scan::f1 + 9)},
    {"f11", true, VK_F11, 87, 0, 0, Key::scan(scan::f11)},
    {"f12", true, VK_F12, 88, 0, 0, Key::scan(scan::f12)},
    {"shift_f1", true, VK_F1, 59, 0, kShiftDown, Key::scan(scan::shift_f1)},
    {"ctrl_f5", true, VK_F5, 63, 0, kLeftCtrl, Key::scan(scan::ctrl_f1 + 4)},
    {"alt_f10", true, VK_F10, 68, 0, kLeftAlt, Key::scan(scan::alt_f1 + 9)},
    {"shift_f11", true, VK_F11, 87, 0, kShiftDown, Key::scan(scan::shift_f11)},
    {"ctrl_f12", true, VK_F12, 88, 0, kLeftCtrl, Key::scan(scan::ctrl_f12)},
    {"alt_f12", true, VK_F12, 88, 0, kLeftAlt, Key::scan(scan::alt_f12)},
    {"ctrl_shift_f1_has_no_code", true, VK_F1, 59, 0, kLeftCtrl | kShiftDown, kIgnored},
    // Alt with the typing keys: the PC code follows the key's place
    {"alt_x", true, 'X', 45, L'x', kLeftAlt, Key::scan(45)},
    {"alt_q", true, 'Q', 16, L'q', kLeftAlt, Key::scan(scan::alt_q)},
    {"alt_m", true, 'M', 50, L'm', kLeftAlt, Key::scan(scan::alt_z + 6)},
    {"alt_1", true, '1', 2, L'1', kLeftAlt, Key::scan(scan::alt_1)},
    {"alt_0", true, '0', 11, L'0', kLeftAlt, Key::scan(scan::alt_1 + 9)},
    {"alt_minus", true, VK_OEM_MINUS, 12, L'-', kLeftAlt, Key::scan(scan::alt_minus)},
    {"alt_equals", true, VK_OEM_PLUS, 13, L'=', kLeftAlt, Key::scan(scan::alt_equals)},
    {"alt_letter_without_scan_code", true, 0, 0, L'x', kLeftAlt, Key::scan(45)},
    {"alt_enter", true, VK_RETURN, 28, L'\r', kLeftAlt, kIgnored},
    {"alt_escape", true, VK_ESCAPE, 1, 27, kLeftAlt, kIgnored},
    {"alt_backspace", true, VK_BACK, 14, 8, kLeftAlt, kIgnored},
    {"alt_comma", true, VK_OEM_COMMA, 51, L',', kLeftAlt, kIgnored},
    // Records that are no key press
    {"key_release", false, 'A', 30, L'a', 0, std::nullopt},
    {"shift_alone", true, VK_SHIFT, 42, 0, kShiftDown, std::nullopt},
    {"ctrl_alone", true, VK_CONTROL, 29, 0, kLeftCtrl, std::nullopt},
    {"alt_alone", true, VK_MENU, 56, 0, kLeftAlt, std::nullopt},
    {"caps_lock", true, VK_CAPITAL, 58, 0, 0, std::nullopt},
    {"windows_key", true, VK_LWIN, 91, 0, kEnhanced, std::nullopt},
    {"ctrl_break_comes_as_control_event", true, VK_CANCEL, 70, 3, kLeftCtrl | kEnhanced, std::nullopt},
};

class Records : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Records, MapToTheConsolesKeys) {
    const RecordCase& c = GetParam();
    EXPECT_EQ(text_of(key_from_record(record_of(c))), text_of(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Windows, Records, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace torvex
