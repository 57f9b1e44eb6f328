#pragma once
// The extended-precision type in software, for processors whose long double is not the 80-bit
// format: the same bit patterns and the same exception flags as the x86-64 extended unit at 64-bit
// precision, rounding to nearest ties to even, every exception masked and reported as a flag.
//
// The operations live in torvex::soft and are always built, so that on x86-64 they can be checked
// against the hardware in one program; extended.h maps the ext:: names onto them when the software
// type is the one in use.
#include <cstdint>

namespace torvex::ext {
struct Flags;
}

namespace torvex {

// An extended number as its 80-bit pattern: the 64-bit significand with its explicit integer bit,
// and the sign above the 15-bit biased exponent. The default value is +0.
struct SoftExtended {
    std::uint64_t significand = 0;
    std::uint16_t sign_exponent = 0;
};

namespace soft {

inline constexpr std::uint16_t kExponentMask = 0x7FFF;
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr int kExponentBias = 16383;

constexpr SoftExtended from_bits(std::uint16_t sign_exponent, std::uint64_t significand) {
    return SoftExtended{significand, sign_exponent};
}
// Equal patterns, not equal values: +0 and -0 differ, a NaN matches its own pattern.
constexpr bool same_bits(SoftExtended a, SoftExtended b) {
    return a.significand == b.significand && a.sign_exponent == b.sign_exponent;
}

// Conversions into the extended format are exact (a signalling NaN comes back quiet).
SoftExtended from_single(float v);
SoftExtended from_double(double v);
SoftExtended from_int(std::int64_t v);
SoftExtended from_uint(std::uint64_t v);

// Each operation rounds its exact result once and ORs what it raised into flags.
SoftExtended add(SoftExtended a, SoftExtended b, ext::Flags& flags);
SoftExtended sub(SoftExtended a, SoftExtended b, ext::Flags& flags);
SoftExtended mul(SoftExtended a, SoftExtended b, ext::Flags& flags);
SoftExtended div(SoftExtended a, SoftExtended b, ext::Flags& flags);
SoftExtended sqrt(SoftExtended a, ext::Flags& flags);

// Rounding to the narrower formats, with gradual underflow; overflow gives an infinity and the flag.
double to_double(SoftExtended a, ext::Flags& flags);
float to_single(SoftExtended a, ext::Flags& flags);

bool is_negative(SoftExtended a); // sign bit (a negative zero counts)

} // namespace soft
} // namespace torvex
