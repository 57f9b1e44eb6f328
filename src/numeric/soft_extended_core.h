#pragma once
// The pieces the software extended operations share: operands taken apart into sign, exponent and
// a normalised significand, the one rounding step for all three formats, and the NaN rules of the
// x86-64 extended unit. Internal to soft_extended*.cpp.
#include <cstdint>

#include "numeric/extended.h"
#include "numeric/soft_extended.h"

namespace torvex::soft::detail {

__extension__ typedef unsigned __int128 U128;

inline constexpr std::uint64_t kIntegerBit = 0x8000000000000000ULL;
inline constexpr std::uint64_t kQuietBit = 0x4000000000000000ULL;

enum class Kind { Zero, Finite, Infinity, Nan, Unsupported };

// A finite operand is sig * 2^(exp - 63) with bit 63 of sig set, whatever its encoding (denormals
// are normalised here). "unsupported" covers the patterns the unit refuses as operands: an
// exponent other than 0 with the integer bit clear (unnormals, pseudo-infinities, pseudo-NaNs).
struct Unpacked {
    Kind kind = Kind::Zero;
    bool sign = false;
    int exp = 0;
    std::uint64_t sig = 0;
};

Unpacked unpack(SoftExtended a);

// A destination format: its precision in bits and the unbiased exponents of its smallest and
// largest normal numbers.
struct Format {
    int precision;
    int min_exp;
    int max_exp;
    int bias() const { return max_exp; }
};
inline constexpr Format kExtendedFormat{64, -16382, 16383};
inline constexpr Format kDoubleFormat{53, -1022, 1023};
inline constexpr Format kSingleFormat{24, -126, 127};

// A rounded finite or infinite result: the biased exponent (0 for denormals and zero, all ones for
// infinity) and the significand with its integer bit at bit precision-1 (clear for denormals).
struct Rounded {
    int biased_exp;
    std::uint64_t sig;
};

// Rounds sig * 2^(exp - 127) to nearest, ties to even, in the format. sig has bit 127 set; any bit
// below the 66 kept for rounding may stand for a sticky remainder. Sets inexact; underflow when the
// result is tiny after rounding and inexact; overflow (and inexact) when it becomes infinite.
Rounded round_to(const Format& format, int exp, U128 sig, ext::Flags& flags);

// An extended result from a rounded one.
inline SoftExtended pack_extended(bool sign, const Rounded& r) {
    const auto sign_bit = static_cast<std::uint16_t>(sign ? kSignBit : 0);
    return from_bits(static_cast<std::uint16_t>(sign_bit | r.biased_exp), r.sig);
}
inline SoftExtended make_zero(bool sign) { return from_bits(sign ? kSignBit : 0, 0); }
inline SoftExtended make_infinity(bool sign) {
    return from_bits(static_cast<std::uint16_t>((sign ? kSignBit : 0) | kExponentMask), kIntegerBit);
}
// The NaN that an invalid operation without a NaN operand produces: negative, quiet, no payload.
inline SoftExtended default_nan() { return from_bits(0xFFFF, kIntegerBit | kQuietBit); }

bool is_signalling(SoftExtended a); // a NaN with its quiet bit clear

// The result of an operation that has a NaN or an unsupported operand (b absent for one operand).
SoftExtended propagate_nan(SoftExtended a, ext::Flags& flags);
SoftExtended propagate_nan(SoftExtended a, SoftExtended b, ext::Flags& flags);

} // namespace torvex::soft::detail
