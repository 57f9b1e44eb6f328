// print_number: a number text placed and written exactly as print_text places a text.
#include "numeric/number_format.h"
#include "console/console.h"

namespace torvex {

void print_number(float value, bool end_line) { print_text(format_number(value), end_line); }

} // namespace torvex
