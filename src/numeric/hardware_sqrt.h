#pragma once
// The processor's own square root of the hardware extended type. A C library's sqrtl may hand back
// the NaN of a negative operand without raising invalid (mingw's does), and that fault must be seen;
// on x86-64 Linux this is the instruction that the library's routine runs too, so the results are the
// same bits. Used by the hardware type and by the tests' hardware side when the program computes in
// software.
#include <cmath>

namespace torvex::ext {

inline long double hardware_sqrt(long double a) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    long double r;
    asm volatile("fsqrt" : "=t"(r) : "0"(a));
    return r;
#else
    return std::sqrt(a);
#endif
}

} // namespace torvex::ext
