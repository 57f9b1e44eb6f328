// The arithmetic of the software extended type: each operation forms its exact result (or enough
// of it, with a sticky bit standing for the rest) and rounds it once.
#include "numeric/soft_extended.h"

#include <bit>
#include <cmath>
#include <utility>

#include "numeric/soft_extended_core.h"

namespace torvex::soft {
namespace {

using detail::Kind;
using detail::U128;
using detail::Unpacked;

int leading_zeros(U128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
}

// v / 2^n with every bit shifted out folded into bit 0, so that a lost remainder still counts.
U128 shift_right_sticky(U128 v, int n) {
    if (n == 0) return v;
    if (n >= 128) return v != 0 ? 1 : 0;
    const bool lost = (v & ((U128{1} << n) - 1)) != 0;
    return (v >> n) | (lost ? 1 : 0);
}

// Rounds sig * 2^(exp - 127) to extended; sig is non-zero but need not be normalised.
SoftExtended round_extended(bool sign, int exp, U128 sig, ext::Flags& flags) {
    const int lz = leading_zeros(sig);
    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): sig is never 0, so lz < 128
    const detail::Rounded r = detail::round_to(detail::kExtendedFormat, exp - lz, sig << lz, flags);
    return detail::pack_extended(sign, r);
}

// A finite operand in its canonical encoding.
SoftExtended repack(const Unpacked& u, ext::Flags& flags) {
    return round_extended(u.sign, u.exp, U128{u.sig} << 64, flags);
}

// floor(sqrt(n)) for n in [2^126, 2^128): a double estimate good to about 2^12, one Newton step,
// and a last correction by whole units that makes the result exact whatever the estimate was.
std::uint64_t integer_sqrt(U128 n) {
    const double estimate = std::sqrt(static_cast<double>(n));
    U128 r = estimate >= 18446744073709551615.0 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    r = (r + n / r) >> 1;
    if (r > ~std::uint64_t{0}) r = ~std::uint64_t{0};
    while (r * r > n) --r;
    while (r < ~std::uint64_t{0} && (r + 1) * (r + 1) <= n) ++r;
    return static_cast<std::uint64_t>(r);
}

bool is_nan_like(const Unpacked& u) { return u.kind == Kind::Nan || u.kind == Kind::Unsupported; }

// An invalid operation on operands that are not NaNs gives the default NaN.
SoftExtended invalid(ext::Flags& flags) {
    flags.invalid = true;
    return detail::default_nan();
}

// The sum of two finite non-zero operands.
SoftExtended add_finite(Unpacked x, Unpacked y, ext::Flags& flags) {
    if (y.exp > x.exp || (y.exp == x.exp && y.sig > x.sig)) std::swap(x, y); // x the larger
    // Both significands sit at bit 126, so the sum cannot carry out of 128 bits; the 63 bits below
    // the larger one keep everything that cancellation can bring up.
    const U128 big = U128{x.sig} << 63;
    const U128 small = shift_right_sticky(U128{y.sig} << 63, x.exp - y.exp);
    if (x.sign == y.sign) return round_extended(x.sign, x.exp + 1, big + small, flags);
    const U128 difference = big - small;
    if (difference == 0) return detail::make_zero(false); // exact cancellation gives +0
    return round_extended(x.sign, x.exp + 1, difference, flags);
}

SoftExtended add_signed(SoftExtended a, SoftExtended b, bool negate_b, ext::Flags& flags) {
    const Unpacked x = detail::unpack(a);
    Unpacked y = detail::unpack(b);
    if (is_nan_like(x) || is_nan_like(y)) return detail::propagate_nan(a, b, flags);
    y.sign = y.sign != negate_b;
    if (x.kind == Kind::Infinity || y.kind == Kind::Infinity) {
        if (x.kind == y.kind && x.sign != y.sign) return invalid(flags); // inf - inf
        return detail::make_infinity(x.kind == Kind::Infinity ? x.sign : y.sign);
    }
    if (x.kind == Kind::Zero && y.kind == Kind::Zero) return detail::make_zero(x.sign && y.sign);
    if (x.kind == Kind::Zero) return repack(y, flags);
    if (y.kind == Kind::Zero) return repack(x, flags);
    return add_finite(x, y, flags);
}

} // namespace

SoftExtended add(SoftExtended a, SoftExtended b, ext::Flags& flags) { return add_signed(a, b, false, flags); }
SoftExtended sub(SoftExtended a, SoftExtended b, ext::Flags& flags) { return add_signed(a, b, true, flags); }

SoftExtended mul(SoftExtended a, SoftExtended b, ext::Flags& flags) {
    const Unpacked x = detail::unpack(a);
    const Unpacked y = detail::unpack(b);
    if (is_nan_like(x) || is_nan_like(y)) return detail::propagate_nan(a, b, flags);
    const bool sign = x.sign != y.sign;
    if (x.kind == Kind::Infinity || y.kind == Kind::Infinity) {
        if (x.kind == Kind::Zero || y.kind == Kind::Zero) return invalid(flags); // 0 * inf
        return detail::make_infinity(sign);
    }
    if (x.kind == Kind::Zero || y.kind == Kind::Zero) return detail::make_zero(sign);
    // The product of two 64-bit significands is exact in 128 bits, its top bit at 126 or 127.
    return round_extended(sign, x.exp + y.exp + 1, U128{x.sig} * y.sig, flags);
}

SoftExtended div(SoftExtended a, SoftExtended b, ext::Flags& flags) {
    const Unpacked x = detail::unpack(a);
    const Unpacked y = detail::unpack(b);
    if (is_nan_like(x) || is_nan_like(y)) return detail::propagate_nan(a, b, flags);
    const bool sign = x.sign != y.sign;
    if (x.kind == Kind::Infinity) {
        if (y.kind == Kind::Infinity) return invalid(flags); // inf / inf
        return detail::make_infinity(sign);
    }
    if (y.kind == Kind::Infinity) return detail::make_zero(sign);
    if (y.kind == Kind::Zero) {
        if (x.kind == Kind::Zero) return invalid(flags); // 0 / 0
        flags.div_by_zero = true;
        return detail::make_infinity(sign);
    }
    if (x.kind == Kind::Zero) return detail::make_zero(sign);
    // Two 64-bit quotient digits: the first has its top bit set thanks to the choice of shift,
    // the second continues from its remainder, and what remains after it is only sticky.
    const int shift = x.sig >= y.sig ? 63 : 64;
    const U128 dividend = U128{x.sig} << shift;
    const auto q1 = static_cast<std::uint64_t>(dividend / y.sig);
    const U128 r1 = dividend % y.sig;
    const U128 q2 = (r1 << 64) / y.sig;
    const bool rest = (r1 << 64) % y.sig != 0;
    const U128 quotient = (U128{q1} << 64) | q2 | (rest ? 1 : 0);
    return round_extended(sign, x.exp - y.exp + 63 - shift, quotient, flags);
}

SoftExtended sqrt(SoftExtended a, ext::Flags& flags) {
    const Unpacked x = detail::unpack(a);
    if (is_nan_like(x)) return detail::propagate_nan(a, flags);
    if (x.kind == Kind::Zero) return a; // keeps the sign of -0
    if (x.sign) return invalid(flags);
    if (x.kind == Kind::Infinity) return a;
    // With an even power of two taken out, the radicand is n = sig * 2^63 or sig * 2^64, in
    // [2^126, 2^128), and its root has exactly 64 bits.
    const int odd = x.exp & 1;
    const U128 n = U128{x.sig} << (63 + odd);
    const std::uint64_t root = integer_sqrt(n);
    const U128 rest = n - U128{root} * root;
    // No root of an integer lies exactly half-way between two integers, so the remainder alone
    // tells which side of root + 1/2 the true root is on: above it when rest > root.
    U128 sig = U128{root} << 64;
    if (rest > root) sig |= (U128{1} << 63) | 1;
    else if (rest != 0) sig |= 1;
    return round_extended(false, (x.exp - odd) >> 1, sig, flags);
}

bool is_negative(SoftExtended a) { return (a.sign_exponent & kSignBit) != 0; }

} // namespace torvex::soft

#if defined(TORVEX_SOFT_EXTENDED)
// The names the rest of the program computes through.
namespace torvex::ext {

Extended from_single(float v) { return soft::from_single(v); }
Extended from_double(double v) { return soft::from_double(v); }
Extended from_int(std::int64_t v) { return soft::from_int(v); }
Extended from_uint(std::uint64_t v) { return soft::from_uint(v); }
Extended add(Extended a, Extended b, Flags& flags) { return soft::add(a, b, flags); }
Extended sub(Extended a, Extended b, Flags& flags) { return soft::sub(a, b, flags); }
Extended mul(Extended a, Extended b, Flags& flags) { return soft::mul(a, b, flags); }
Extended div(Extended a, Extended b, Flags& flags) { return soft::div(a, b, flags); }
Extended sqrt(Extended a, Flags& flags) { return soft::sqrt(a, flags); }
double to_double(Extended a, Flags& flags) { return soft::to_double(a, flags); }
float to_single(Extended a, Flags& flags) { return soft::to_single(a, flags); }
bool is_negative(Extended a) { return soft::is_negative(a); }

} // namespace torvex::ext
#endif
