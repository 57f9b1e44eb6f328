#pragma once
// Writing to the handles of the standard streams: a console takes UTF-16, whatever its code page; a
// pipe or a file takes the bytes as they are. Failures are told as the same IoFailure, with the same
// errno values, as on POSIX systems, so that the program ends with the same status and note.
#include <string>
#include <string_view>

#include "terminal/interfaces.h"
#include "terminal/windows/win32.h"

namespace torvex {

// A standard handle that the program was started without (closed, or never given).
bool is_absent(HANDLE handle);

// The errno value that names a system error code (EIO for the ones without a match).
int errno_of(DWORD error);

// UTF-8 text as the console takes it: UTF-16.
std::wstring utf16_of(std::string_view utf8);
// The other way: UTF-16 from the system as UTF-8 text.
std::string utf8_of(std::wstring_view utf16);
// Writes UTF-16 text to a console, going on after short writes. A console that refuses it has gone
// away: a hang-up.
IoFailure write_console_utf16(HANDLE console, std::wstring_view text) noexcept;
// Writes UTF-8 text to a console, as UTF-16.
IoFailure write_console(HANDLE console, std::string_view utf8) noexcept;
// Writes all of bytes to a pipe or a file, going on after short writes; nothing more is tried after a
// failed write. A reader gone is a broken pipe; an absent or invalid handle fails as a closed
// descriptor does (EBADF).
IoFailure write_all(HANDLE handle, std::string_view bytes) noexcept;

// Text with "\n" line ends as Windows text tools read it: every line ended by CR LF.
std::string with_crlf(std::string_view lines);

// The line on standard error, ended by CR LF as every line the program writes there. Nothing is left
// to tell if that write fails too.
void note_on_stderr(std::string_view line);

} // namespace torvex
