#pragma once
// One key as the console delivers it, before wait_key/poll_key turn it into a string.
#include <cstdint>

namespace torvex {

struct Key {
    enum class Kind : std::uint8_t {
        Char,          // a key that gives a character: code is that character (1..255; 0 never)
        Scan,          // a key that gives no character: code is its PC scan code (character 0, then code)
        Break,         // Ctrl+Break
        Ignored,       // a key that gives no character and has no PC code here: always discarded
        End,           // the key source is gone (end of redirected input, or the terminal hung up)
        ScreenChanged, // not a key: the terminal was resized (code 0) or given back and taken again
                       // after a stop (code 1); the console answers by drawing again in full
    };
    Kind kind = Kind::Ignored;
    std::uint8_t code = 0;

    static constexpr Key ch(std::uint8_t c) { return {Kind::Char, c}; }
    static constexpr Key scan(std::uint8_t s) { return {Kind::Scan, s}; }
    static constexpr Key brk() { return {Kind::Break, 0}; }
    static constexpr Key ignored() { return {Kind::Ignored, 0}; }
    static constexpr Key end(std::uint8_t hangup = 0) { return {Kind::End, hangup}; }
    static constexpr Key screen_changed(bool resumed) {
        return {Kind::ScreenChanged, resumed ? std::uint8_t{1} : std::uint8_t{0}};
    }
    friend constexpr bool operator==(const Key&, const Key&) = default;
};

// PC scan codes of the keys that give no character.
namespace scan {
inline constexpr std::uint8_t ctrl_2 = 3;
inline constexpr std::uint8_t shift_tab = 15;
inline constexpr std::uint8_t alt_q = 16; // Q W E R T Y U I O P = 16..25
inline constexpr std::uint8_t alt_a = 30; // A S D F G H J K L = 30..38
inline constexpr std::uint8_t alt_z = 44; // Z X C V B N M = 44..50
inline constexpr std::uint8_t f1 = 59;    // F1..F10 = 59..68
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t pgup = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t pgdn = 81;
inline constexpr std::uint8_t ins = 82;
inline constexpr std::uint8_t del = 83;
inline constexpr std::uint8_t shift_f1 = 84; // Shift+F1..F10 = 84..93
inline constexpr std::uint8_t ctrl_f1 = 94;  // Ctrl+F1..F10 = 94..103
inline constexpr std::uint8_t alt_f1 = 104;  // Alt+F1..F10 = 104..113
inline constexpr std::uint8_t ctrl_prtsc = 114;
inline constexpr std::uint8_t ctrl_left = 115;
inline constexpr std::uint8_t ctrl_right = 116;
inline constexpr std::uint8_t ctrl_end = 117;
inline constexpr std::uint8_t ctrl_pgdn = 118;
inline constexpr std::uint8_t ctrl_home = 119;
inline constexpr std::uint8_t alt_1 = 120; // Alt+1..9, Alt+0 = 120..129
inline constexpr std::uint8_t alt_minus = 130;
inline constexpr std::uint8_t alt_equals = 131;
inline constexpr std::uint8_t ctrl_pgup = 132;
inline constexpr std::uint8_t f11 = 133;
inline constexpr std::uint8_t f12 = 134;
inline constexpr std::uint8_t shift_f11 = 135;
inline constexpr std::uint8_t shift_f12 = 136;
inline constexpr std::uint8_t ctrl_f11 = 137;
inline constexpr std::uint8_t ctrl_f12 = 138;
inline constexpr std::uint8_t alt_f11 = 139;
inline constexpr std::uint8_t alt_f12 = 140;
} // namespace scan

} // namespace torvex
