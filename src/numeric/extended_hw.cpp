// The hardware extended type: operations run on the x87 unit, and its exception flags are read back
// after each one.
#include "numeric/extended.h"

#if !defined(TORVEX_SOFT_EXTENDED)
#include <cmath>

#include "numeric/flag_bracket.h"
#include "numeric/hardware_sqrt.h"

namespace torvex::ext {

// Computes in long double, with a FlagBracket around each operation that can raise flags. The
// widening conversions take no Flags because the 64-bit significand holds every float, double and
// 64-bit integer value exactly.
Extended from_single(float v) { return static_cast<long double>(v); }
Extended from_double(double v) { return static_cast<long double>(v); }
Extended from_int(std::int64_t v) { return static_cast<long double>(v); }
Extended from_uint(std::uint64_t v) { return static_cast<long double>(v); }

Extended add(Extended a, Extended b, Flags& flags) {
    // Declared before the operation so that its destructor runs last: r is computed and read for
    // the return, then the raised flags are ORed into the caller's Flags.
    FlagBracket bracket(flags);
    volatile long double r = a + b;
    return r;
}
Extended sub(Extended a, Extended b, Flags& flags) {
    FlagBracket bracket(flags);
    volatile long double r = a - b;
    return r;
}
Extended mul(Extended a, Extended b, Flags& flags) {
    FlagBracket bracket(flags);
    volatile long double r = a * b;
    return r;
}
Extended div(Extended a, Extended b, Flags& flags) {
    FlagBracket bracket(flags);
    volatile long double r = a / b;
    return r;
}
Extended sqrt(Extended a, Flags& flags) {
    FlagBracket bracket(flags);
    volatile long double r = hardware_sqrt(a);
    return r;
}
double to_double(Extended a, Flags& flags) {
    FlagBracket bracket(flags);
    // The narrowing itself is the operation being watched: it rounds to 53 bits and may raise
    // overflow, underflow or inexact.
    volatile double r = static_cast<double>(a);
    return r;
}
float to_single(Extended a, Flags& flags) {
    FlagBracket bracket(flags);
    volatile float r = static_cast<float>(a);
    return r;
}
// Comparing with zero instead would miss -0.
bool is_negative(Extended a) { return std::signbit(a); }

} // namespace torvex::ext
#endif
