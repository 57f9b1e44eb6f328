#pragma once
// input_number: the prompt, the line editor and the reading of the typed number, asking again until
// a line is accepted.
#include <string_view>

namespace torvex {

// Shows prompt and "? ", edits one line and returns its value. Ctrl+C or Ctrl+Break ends the program.
float input_number(std::string_view prompt);

} // namespace torvex
