#pragma once
// Text for the user outside the calculator's screens (the answers to the command line), written as the
// system's own text tools expect it, and the language the system speaks to its user. Every platform
// folder provides these.
#include <string>
#include <string_view>
#include <vector>

#include "terminal/interfaces.h"

namespace torvex {

enum class StandardStream { Output, Error };

// Writes UTF-8 text whose lines end with "\n" to standard output or standard error, all of it or up
// to the first failed write. POSIX systems take the bytes as they are. On Windows every line ends
// with CR LF, and a console is written in UTF-16, so that its letters are right in any code page;
// a pipe or a file gets the UTF-8 bytes.
IoFailure write_standard_text(StandardStream stream, std::string_view utf8_lines);

// The language of the user's interface as the system names it ("it-IT"), for a program whose locale
// variables name none; empty where the locale variables are the system's only way (POSIX).
std::string system_language();

// The program's arguments as UTF-8 text. POSIX systems and the browser hand them over as they are;
// Windows gives its narrow arguments in the current code page, so there they are taken from the
// system's UTF-16 command line, and a letter outside that code page (µ in "5.2µH") arrives intact.
std::vector<std::string> command_line_arguments(int argc, const char* const* argv);

} // namespace torvex
