#pragma once
// Writing to a file descriptor, shared by the terminal and stream devices.
#include <string_view>

#include "terminal/interfaces.h"

namespace torvex {

// Writes all of bytes to fd, going on after interruptions, short writes and a full non-blocking
// pipe. Gives 0, or the errno of the write that failed (nothing more is tried after it).
int write_all(int fd, std::string_view bytes);

// What a failed write means for the device that made it: EPIPE is a reader gone; on a terminal, EIO
// is a hang-up (its other side closed); anything else is an error to name.
IoFailure write_failure_of(int error, bool terminal);

// The line on standard error, ended by a line feed. Nothing is left to tell if that write fails too.
void note_on_stderr(std::string_view line);

} // namespace torvex
