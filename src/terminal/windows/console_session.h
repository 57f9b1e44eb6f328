#pragma once
// The console as the program changes it, and the one routine that gives it back. That routine runs
// from every way out (the normal end, a destructor, the control handler's thread when the window
// closes), so it runs once however often and from wherever it is called.
#include "terminal/windows/win32.h"

namespace torvex {

// Saves the input mode of the console input and switches it to key records: no line editing, no echo,
// Ctrl+C as a key, window size changes reported, no mouse. False if in is not a console.
bool take_over_input(HANDLE in);
// Saves the output mode and the cursor of the console output, switches on the processing of terminal
// sequences (and off the automatic carriage return and the wrap at the line's end), and takes the
// screen with the entering sequences. False if out is not a console or cannot process sequences.
bool take_over_output(HANDLE out);
// Gives back whatever was taken: the leaving sequences, then the saved cursor and modes.
void give_back_console() noexcept;

} // namespace torvex
