// The keys of the console's input records (key_records.h).
#include "terminal/windows/key_records.h"

#include "text/cp437.h"
#include "terminal/key_table.h"

namespace torvex {

namespace {

unsigned modifiers_of(DWORD state) {
    unsigned mods = 0;
    if (state & SHIFT_PRESSED) mods |= kShift;
    if (state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) mods |= kAlt;
    if (state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) mods |= kCtrl;
    return mods;
}

bool is_modifier_or_lock(WORD vk) {
    switch (vk) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL: return true;
    default: return false;
    }
}

// The PC code of a key that types no character, without modifiers; 0 for none.
std::uint8_t plain_scan(WORD vk) {
    if (vk >= VK_F1 && vk <= VK_F10) return static_cast<std::uint8_t>(scan::f1 + (vk - VK_F1));
    switch (vk) {
    case VK_F11: return scan::f11;
    case VK_F12: return scan::f12;
    case VK_HOME: return scan::home;
    case VK_UP: return scan::up;
    case VK_PRIOR: return scan::pgup;
    case VK_LEFT: return scan::left;
    case VK_RIGHT: return scan::right;
    case VK_END: return scan::end;
    case VK_DOWN: return scan::down;
    case VK_NEXT: return scan::pgdn;
    case VK_INSERT: return scan::ins;
    case VK_DELETE: return scan::del;
    default: return 0;
    }
}

// A console that gives a key without its virtual-key code still gives the scan code, and on the
// editing block and F1..F10 the PC code is the scan code itself.
std::uint8_t plain_scan_from_scan_code(WORD sc) {
    if (sc >= scan::f1 && sc < scan::f1 + 10) return static_cast<std::uint8_t>(sc);
    switch (sc) {
    case scan::home:
    case scan::up:
    case scan::pgup:
    case scan::left:
    case scan::right:
    case scan::end:
    case scan::down:
    case scan::pgdn:
    case scan::ins:
    case scan::del: return static_cast<std::uint8_t>(sc);
    default: return 0;
    }
}

// Alt with a key of the typing block: the PC numbers it by the key's place, which is its scan code
// (letters) or follows from it (the digit row, minus and equals: 2..13 give 120..131).
Key alt_with(WORD sc, wchar_t ch) {
    if ((sc >= scan::alt_q && sc <= scan::alt_q + 9) || (sc >= scan::alt_a && sc <= scan::alt_a + 8) ||
        (sc >= scan::alt_z && sc <= scan::alt_z + 6))
        return Key::scan(static_cast<std::uint8_t>(sc));
    if (sc >= 2 && sc <= 13) return Key::scan(static_cast<std::uint8_t>(scan::alt_1 + (sc - 2)));
    // No scan code: the PC code of the character, as a terminal's ESC x gives it.
    if (sc == 0 && ch > 0 && ch < 128) return alt_key(static_cast<std::uint8_t>(ch));
    return Key::ignored();
}

Key typed(wchar_t ch) {
    if (ch < 128) return Key::ch(static_cast<std::uint8_t>(ch));
    const auto code = unicode_to_cp437(ch);
    return code && *code >= 0x80 ? Key::ch(*code) : Key::ignored();
}

} // namespace

std::optional<Key> key_from_record(const KEY_EVENT_RECORD& r) {
    const WORD vk = r.wVirtualKeyCode;
    const wchar_t ch = r.uChar.UnicodeChar;
    if (!r.bKeyDown) {
        // Alt held while a code is typed on the keypad: the character comes with Alt's release.
        if (vk == VK_MENU && ch != 0) return typed(ch);
        return std::nullopt;
    }
    if (is_modifier_or_lock(vk)) return std::nullopt;
    if (vk == VK_CANCEL) return std::nullopt;
    const unsigned mods = modifiers_of(r.dwControlKeyState);
    const bool alt_gr = (mods & kAlt) && (mods & kCtrl) && ch >= 32;

    // Keys that type a control character, whatever the console puts beside them.
    switch (vk) {
    case VK_ESCAPE: return mods & kAlt ? Key::ignored() : Key::ch(27);
    case VK_BACK: return mods & kAlt ? Key::ignored() : Key::ch(ch == 127 ? 127 : 8);
    case VK_RETURN: return mods & kAlt ? Key::ignored() : Key::ch(ch == 10 ? 10 : 13);
    case VK_TAB:
        if (mods == 0) return Key::ch(9);
        return mods == kShift ? Key::scan(scan::shift_tab) : Key::ignored();
    default: break;
    }
    if (std::uint8_t plain = plain_scan(vk); plain != 0 || (vk == 0 && ch == 0)) {
        if (plain == 0) plain = plain_scan_from_scan_code(r.wVirtualScanCode);
        if (plain == 0) return Key::ignored();
        return with_modifiers(Key::scan(plain), mods);
    }
    if ((mods & kAlt) && !alt_gr) {
        if (mods & kCtrl) return Key::ignored();
        return alt_with(r.wVirtualScanCode, ch);
    }
    if (ch == 0) {
        // Ctrl+2 (Ctrl+@) types the NUL character, which the PC gives as a key of its own.
        if ((mods & kCtrl) && vk == '2') return Key::scan(scan::ctrl_2);
        if ((mods & kCtrl) && vk == VK_SNAPSHOT) return Key::scan(scan::ctrl_prtsc);
        return Key::ignored();
    }
    if (ch >= 0xD800 && ch <= 0xDFFF) return Key::ignored(); // beyond code page 437 anyway
    return typed(ch);
}

} // namespace torvex
