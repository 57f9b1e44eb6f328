#pragma once
// The console as the program changes it, and the one routine that gives it back. That routine runs
// from every way out (the normal end, a destructor, the control handler's thread when the window
// closes), so it runs once however often and from wherever it is called.
#include "terminal/terminal_caps.h"
#include "terminal/windows/win32.h"

namespace torvex {

// What a console that processes terminal sequences can do: the xterm-like set, 24-bit colour included
// (none with NO_COLOR set, as elsewhere).
TerminalCaps console_caps();

// Saves the input mode of the console input and switches it to key records: no line editing, no echo,
// Ctrl+C as a key, window size changes reported, no mouse. False if in is not a console.
bool take_over_input(HANDLE in);
// How the program draws on a console: with terminal sequences, or by writing cells where the console
// does not process sequences (the legacy console refuses the mode; wine's accepts it but shows the
// sequences as text).
enum class OutputWay { None, Sequences, Cells };

// Saves the output mode and the cursor of the console output, and takes the screen: with sequences,
// their processing switched on (and the automatic carriage return and the wrap at the line's end off)
// and the entering sequences written; with cells, what the window showed is kept to be written back.
// None if out is not a console.
OutputWay take_over_output(HANDLE out);
// Gives back whatever was taken: the leaving sequences or the window's old content, then the saved
// cursor and modes.
void give_back_console() noexcept;

} // namespace torvex
