#pragma once
// Writing to the handles of standard output: a console takes UTF-16, whatever its code page; a pipe or
// a file takes the bytes as they are.
#include <string_view>

#include "terminal/windows/win32.h"

namespace torvex {

// Writes UTF-8 text to a console, as UTF-16. Gives up on an error: a closed console cannot be told.
void write_console(HANDLE console, std::string_view utf8) noexcept;
// Writes all of bytes to a pipe or a file, going on after short writes; gives up on an error.
void write_all(HANDLE handle, std::string_view bytes) noexcept;

} // namespace torvex
