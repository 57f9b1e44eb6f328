#pragma once
// Number texts: the 3-to-14-character text that stands for a Single on the screen.
#include <string>

namespace torvex {

// The number text of value: a sign cell ("-" or a blank), the body in fixed or exponent form (or a
// special body for infinities and NaNs), and one trailing blank. Pure; every bit pattern gives a text.
// Digits: the exact value's first 16 significant digits (the 16th rounded half up), then rounded half
// up to at most 7, trailing zeros removed. Fixed form when E <= 7 and n - E <= 7.
std::string format_number(float value);

} // namespace torvex
