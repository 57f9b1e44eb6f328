#pragma once
// The sequences that take a terminal's screen for the program and give it back, on every platform.
namespace torvex {

// Alternate screen, cursor hidden, autowrap off (a glyph that a font draws wide in the last column
// must not scroll the screen).
inline constexpr char kEnterFullScreen[] = "\x1b[?1049h\x1b[?25l\x1b[?7l";
// In reverse: the terminal's own cursor shape, colours reset, autowrap on, cursor shown, the main
// screen back.
inline constexpr char kLeaveFullScreen[] = "\x1b[0 q\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

} // namespace torvex
