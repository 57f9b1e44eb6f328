#pragma once
// The parameter language of terminal descriptions, integers only: a capability such as the cursor
// address is turned into the bytes to send for given numbers. A string that asks for a string
// parameter (%s, %l), or holds anything malformed or unknown, gives nothing: the caller treats the
// capability as absent, so no description can make the program read a number as a pointer.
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
