// Taking operands apart, the rounding step shared by every operation and conversion, and the
// choice of NaN results.
#include "numeric/soft_extended_core.h"

#include <bit>

namespace torvex::soft::detail {
namespace {

// sig / 2^shift rounded to nearest, ties to even; shift >= 1. A quotient beyond 64 bits only
// arises as 2^64 exactly (a carry out of the top), which the caller renormalises.
U128 shift_round(U128 sig, int shift, bool& inexact) {
    if (shift > 128) { // everything is below half of the last place
        inexact = sig != 0;
        return 0;
    }
    const U128 half = U128{1} << (shift - 1);
    U128 kept = shift == 128 ? 0 : sig >> shift;
    const U128 rest = shift == 128 ? sig : sig & ((U128{1} << shift) - 1);
    inexact = rest != 0;
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    return kept;
}

} // namespace

Unpacked unpack(SoftExtended a) {
    Unpacked u;
    u.sign = (a.sign_exponent & kSignBit) != 0;
    const int biased = a.sign_exponent & kExponentMask;
    const std::uint64_t s = a.significand;
    const bool integer_bit = (s & kIntegerBit) != 0;
    if (biased == kExponentMask) {
        if (!integer_bit) u.kind = Kind::Unsupported;
        else u.kind = (s << 1) == 0 ? Kind::Infinity : Kind::Nan;
        return u;
    }
    if (biased == 0) {
        if (s == 0) return u; // zero
        // Denormals (and pseudo-denormals, which carry the integer bit) share the exponent of
        // the smallest normal number.
        const int lz = std::countl_zero(s);
        u.kind = Kind::Finite;
        u.exp = 1 - kExponentBias - lz;
        u.sig = s << lz;
        return u;
    }
    if (!integer_bit) {
        u.kind = Kind::Unsupported;
        return u;
    }
    u.kind = Kind::Finite;
    u.exp = biased - kExponentBias;
    u.sig = s;
    return u;
}

Rounded round_to(const Format& format, int exp, U128 sig, ext::Flags& flags) {
    const int shift = 128 - format.precision;
    bool inexact = false;
    if (exp >= format.min_exp) {
        U128 kept = shift_round(sig, shift, inexact);
        if ((kept >> format.precision) != 0) { // rounding carried into a new leading bit
            kept >>= 1;
            ++exp;
        }
        flags.inexact |= inexact;
        if (exp > format.max_exp) {
            flags.overflow = true;
            flags.inexact = true;
            return Rounded{2 * format.max_exp + 1, std::uint64_t{1} << (format.precision - 1)};
        }
        return Rounded{exp + format.bias(), static_cast<std::uint64_t>(kept)};
    }
    // Below the normal range. The unit calls a result tiny when, rounded to full precision with an
    // unbounded exponent, it would still be below the smallest normal number.
    bool ignored = false;
    const bool reaches_normal =
        exp == format.min_exp - 1 && (shift_round(sig, shift, ignored) >> format.precision) != 0;
    const U128 kept = shift_round(sig, shift + (format.min_exp - exp), inexact);
    flags.inexact |= inexact;
    flags.underflow |= inexact && !reaches_normal;
    // A denormal that rounds up to the smallest normal number takes its exponent.
    const int biased = (kept >> (format.precision - 1)) != 0 ? 1 : 0;
    return Rounded{biased, static_cast<std::uint64_t>(kept)};
}

bool is_signalling(SoftExtended a) {
    const Unpacked u = unpack(a);
    return u.kind == Kind::Nan && (a.significand & kQuietBit) == 0;
}

namespace {

SoftExtended quieted(SoftExtended a) { return from_bits(a.sign_exponent, a.significand | kQuietBit); }

} // namespace

SoftExtended propagate_nan(SoftExtended a, ext::Flags& flags) {
    if (unpack(a).kind == Kind::Unsupported) {
        flags.invalid = true;
        return default_nan();
    }
    flags.invalid |= is_signalling(a);
    return quieted(a);
}

// With two NaNs the quiet one wins over a signalling one; of two of the same kind, the one with
// the larger significand; with equal significands, the positive one.
SoftExtended propagate_nan(SoftExtended a, SoftExtended b, ext::Flags& flags) {
    const Kind ka = unpack(a).kind;
    const Kind kb = unpack(b).kind;
    if (ka == Kind::Unsupported || kb == Kind::Unsupported) {
        flags.invalid = true;
        return default_nan();
    }
    const bool sa = is_signalling(a);
    const bool sb = is_signalling(b);
    flags.invalid |= sa || sb;
    if (ka != Kind::Nan) return quieted(b);
    if (kb != Kind::Nan) return quieted(a);
    if (sa != sb) return sa ? b : a;
    const SoftExtended quiet_a = quieted(a);
    const SoftExtended quiet_b = quieted(b);
    if (quiet_a.significand != quiet_b.significand) {
        return quiet_a.significand > quiet_b.significand ? quiet_a : quiet_b;
    }
    return (quiet_a.sign_exponent & kSignBit) == 0 ? quiet_a : quiet_b;
}

} // namespace torvex::soft::detail
