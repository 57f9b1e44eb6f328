#pragma once
// The escape sequences the program writes that are not read from the terminal's entry, in one table:
// the ECMA-48 forms and the private modes that every terminal it draws on takes, and the defaults of
// a terminal whose entry is not known. The parameterised moves and erases (terminal_writer.cpp) are
// written in their ECMA-48 form only where the entry's own strings give exactly that form.
#include <string_view>

namespace torvex::seq {

inline constexpr std::string_view kCsi = "\x1b[";
// The attributes back to the terminal's own (SGR 0).
inline constexpr std::string_view kResetAttributes = "\x1b[0m";
// The cursor shown and hidden (DECTCEM), where the entry's civis holds the hiding form.
inline constexpr std::string_view kHideCursor = "\x1b[?25l";
inline constexpr std::string_view kShowCursor = "\x1b[?25h";
// Autowrap off while the program draws (a glyph drawn wide in the last column must not scroll the
// screen), and on again at the end (DECAWM).
inline constexpr std::string_view kAutowrapOff = "\x1b[?7l";
inline constexpr std::string_view kAutowrapOn = "\x1b[?7h";
// The cursor's shapes (DECSCUSR), sent where the entry's Ss gives exactly these: a steady block, a
// steady underline, and the terminal's default, which ends the program where the entry has Ss but
// no Se to restore the shape with.
inline constexpr std::string_view kCursorBlock = "\x1b[2 q";
inline constexpr std::string_view kCursorUnderline = "\x1b[4 q";
inline constexpr std::string_view kCursorDefault = "\x1b[0 q";
// A terminal whose entry is not known (and the other platforms): the alternate screen entered and
// left, the whole screen cleared with the cursor at the top left.
inline constexpr std::string_view kEnterAlternate = "\x1b[?1049h";
inline constexpr std::string_view kLeaveAlternate = "\x1b[?1049l";
inline constexpr std::string_view kClear = "\x1b[H\x1b[2J";

} // namespace torvex::seq
