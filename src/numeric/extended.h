#pragma once
// The extended-precision type that formulas and the typed-line conversion compute in: a 64-bit
// significand and a 15-bit exponent, round to nearest ties to even. Every operation reports the
// exception flags it raised, so that callers can check each step on its own.
//
// On x86-64 this is the hardware long double; elsewhere (or with TORVEX_SOFT_EXTENDED) it is the
// software type of soft_extended.h. Code above this header sees only the names below.
#include <cstdint>

namespace torvex::ext {

struct Flags {
    bool invalid = false;
    bool div_by_zero = false;
    bool overflow = false;
    bool underflow = false; // tracked, never reported
    bool inexact = false;   // tracked, never reported
    bool any_trapped() const { return invalid || div_by_zero || overflow; }
};

} // namespace torvex::ext

#if defined(TORVEX_SOFT_EXTENDED)
#include "numeric/soft_extended.h"
namespace torvex::ext {
using Extended = SoftExtended;
}
#else
#include <cfloat>
namespace torvex::ext {
static_assert(LDBL_MANT_DIG == 64, "long double must be the 64-bit-significand extended format");
using Extended = long double;
} // namespace torvex::ext
#endif

namespace torvex::ext {

Extended from_single(float v);
Extended from_double(double v);
Extended from_int(std::int64_t v);
Extended from_uint(std::uint64_t v);

// Each operation rounds its exact result once and ORs what it raised into flags.
Extended add(Extended a, Extended b, Flags& flags);
Extended sub(Extended a, Extended b, Flags& flags);
Extended mul(Extended a, Extended b, Flags& flags);
Extended div(Extended a, Extended b, Flags& flags);
Extended sqrt(Extended a, Flags& flags);

// Rounding to the narrower formats, with gradual underflow; overflow gives an infinity and the flag.
double to_double(Extended a, Flags& flags);
float to_single(Extended a, Flags& flags);

bool is_negative(Extended a); // sign bit (a negative zero counts)

} // namespace torvex::ext
