// print_number: a number text placed and written exactly as print_text places a text.
#include "console/number_format.h"
#include "console/screen.h"

namespace torvex {

void print_number(float value, bool end_line) { print_text(format_number(value), end_line); }

} // namespace torvex
