#pragma once
// The parameter language of terminal descriptions, integers only: a capability such as the cursor
// address is turned into the bytes to send for given numbers, as the database's library turns it:
// the values in its 32-bit int, %i adding 1 to the first two parameters once a string, and a % form
// the language does not have passed over. A string that asks for a string parameter (%s, %l) gives
// nothing: the caller treats the capability as absent, so no description can make the program read
// a number as a pointer. Where the library guesses or gives what was not written, nothing is given
// either, and the capability is absent:
// - a string that takes values from the stack without ever pushing a parameter (%p): the library
//   then pushes the first two parameters itself, in an order that a %i changes, after an older
//   convention; every entry of the system's database writes %p where the program reads one;
// - a malformed form (a % at the end, %p0, %{x}, %'a without its closing quote, %P or %g without a
//   letter, a flag or width with no conversion after it), which the library reads as pieces of text;
// - a width or precision of more than two digits, or a constant of more than nine: no description
//   needs them, and none can make a result of megabytes.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace torvex {

// Nine parameters, as the language has (%p1 to %p9); those not given are 0.
using TermParams = std::array<long, 9>;

// The bytes for cap with the parameters; nullopt when cap uses a form that is not evaluated, or
// its result would exceed max_size bytes.
std::optional<std::string> expand_parameters(std::string_view cap, const TermParams& params,
                                             std::size_t max_size = 65536);

} // namespace torvex
