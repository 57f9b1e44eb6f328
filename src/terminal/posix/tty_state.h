#pragma once
// The terminal as the program changes it, and the one routine that gives it back. That routine runs
// from every way out (the normal end, a destructor, a signal handler), so it is async-signal-safe and
// safe to run twice: precomputed bytes written without ever blocking for good, then the saved modes.
#include <string_view>

namespace torvex {

// Saves the modes of the terminal fd and switches it to raw mode (keys byte by byte, no echo, no
// signals from the keyboard, no output processing); with raw false only the echo is switched off
// (the keys come from elsewhere, but typing must not scribble on the screen). False if fd has none.
bool take_over_modes(int fd, bool raw);
// After the program was stopped and continued: the program's modes again, if it had taken them.
void reapply_modes();
// From now on the end writes the leaving sequences to fd (cursor shape and colours reset, autowrap
// on, cursor shown, alternate screen left): the bytes given, whatever their length, kept in storage
// of their size.
void arm_screen_restore(int fd, std::string_view leaving);
// On a terminal without an alternate screen: where the leaving sequences leave the cursor (at most
// 31 bytes, written after them; longer ones are left out). Replaces what was given before.
void arm_leaving_cursor(std::string_view bytes);
// A descriptor of the armed terminal's own that never blocks (opened when the restore is armed), or
// -1 when none could be opened.
int terminal_write_fd();
// Gives the terminal back; does nothing for what is already given back. A stop uses it too, so a
// continue can take the terminal again. A terminal that takes no output for kStalledTerminalMs loses
// the rest of the leaving bytes: the modes are given back all the same.
void restore_terminal() noexcept;
// The end: gives the terminal back for good.
void give_back_terminal() noexcept;

// How long the restore waits for a terminal that takes nothing before it drops the rest.
inline constexpr int kStalledTerminalMs = 300;

} // namespace torvex
