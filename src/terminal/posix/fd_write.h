#pragma once
// Writing to a file descriptor, shared by the terminal and stream devices.
#include <cstdint>
#include <string_view>

namespace torvex {

// Writes all of bytes to fd, going on after interruptions, short writes and a full non-blocking
// pipe. Gives up on any other error: a terminal that hung up or a closed pipe cannot be told.
void write_all(int fd, std::string_view bytes);

} // namespace torvex
