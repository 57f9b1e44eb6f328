#pragma once
// Writing the frames to the terminal: through its own never-blocking description (tty_state.h), so
// that the program, while it waits for the terminal to take them, still sees its signals.
#include <string_view>

namespace torvex {

// Writes all of bytes to the terminal on fd, waiting for room as long as the terminal takes them.
// A terminal that takes nothing holds the program only until an interrupt (SIGINT) comes: once the
// terminal has taken nothing for 0.4 s with one pending, the program gives the terminal
// back and ends of that signal. Gives 0, or the errno of the write that failed.
int write_to_terminal(int fd, std::string_view bytes);

} // namespace torvex
