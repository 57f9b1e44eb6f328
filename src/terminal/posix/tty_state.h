#pragma once
// The terminal as the program changes it, and the one routine that gives it back. That routine runs
// from every way out (the normal end, a destructor, a signal handler), so it is async-signal-safe and
// safe to run twice: precomputed bytes in one write, then the saved modes.
#include <string_view>

namespace torvex {

// Saves the modes of the terminal fd and switches it to raw mode (keys byte by byte, no echo, no
// signals from the keyboard, no output processing); with raw false only the echo is switched off
// (the keys come from elsewhere, but typing must not scribble on the screen). False if fd has none.
bool take_over_modes(int fd, bool raw);
// After the program was stopped and continued: the program's modes again, if it had taken them.
void reapply_modes();
// From now on the end writes the leaving sequences to fd (cursor shape and colours reset, autowrap
// on, cursor shown, alternate screen left): the bytes given, kept in a buffer of the routine's own
// (what does not fit in 255 bytes is left out).
void arm_screen_restore(int fd, std::string_view leaving);
// Gives the terminal back; does nothing for what is already given back. A stop uses it too, so a
// continue can take the terminal again.
void restore_terminal() noexcept;
// The end: gives the terminal back for good.
void give_back_terminal() noexcept;

} // namespace torvex
