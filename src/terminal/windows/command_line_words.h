#pragma once
// The words of a Windows command line, split as the C runtime splits it into argv: the program's own
// name first, then the arguments, separated by blanks (spaces and tabs).
//
// - The name ends at the first blank outside double quotes; its quotes are dropped and it has no
//   escapes (a path may end with a backslash).
// - An argument's double quotes open and close a quoted part, in which blanks belong to the word;
//   inside one, two double quotes are one literal double quote, and the part goes on.
// - Backslashes are themselves except before a double quote: 2n of them then give n backslashes and
//   the quote opens or closes a part; 2n + 1 give n backslashes and a literal double quote.
#include <string>
#include <string_view>
#include <vector>

namespace torvex {

std::vector<std::wstring> command_line_words(std::wstring_view line);

} // namespace torvex
