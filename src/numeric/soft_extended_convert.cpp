// Conversions between the software extended type and the machine's integers, float and double.
// float and double are the IEEE binary formats on every processor the program runs on, so they are
// read and written as bit patterns and no host arithmetic takes part.
#include <bit>

#include "numeric/bit_cast.h"
#include "numeric/soft_extended_core.h"

namespace torvex::soft {
namespace {

using detail::kIntegerBit;
using detail::kQuietBit;
using detail::U128;

// An IEEE binary format as a bit layout, for the conversions in both directions.
struct Layout {
    int width;
    int fraction_bits;
    const detail::Format& format;
    int exponent_max() const { return 2 * format.max_exp + 1; } // all ones
};
constexpr Layout kDoubleLayout{64, 52, detail::kDoubleFormat};
constexpr Layout kSingleLayout{32, 23, detail::kSingleFormat};

std::uint16_t sign_bits(bool negative) { return negative ? kSignBit : 0; }

// Widening is exact: the fraction moves to the top of the 64-bit significand, denormals are
// normalised, and a signalling NaN is made quiet with its payload kept.
SoftExtended widen(std::uint64_t bits, const Layout& layout) {
    const bool negative = ((bits >> (layout.width - 1)) & 1) != 0;
    const int biased = static_cast<int>((bits >> layout.fraction_bits) & layout.exponent_max());
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << layout.fraction_bits) - 1);
    const std::uint64_t top = fraction << (63 - layout.fraction_bits);
    const std::uint16_t sign = sign_bits(negative);
    if (biased == layout.exponent_max()) {
        if (fraction == 0) return detail::make_infinity(negative);
        return from_bits(sign | kExponentMask, kIntegerBit | kQuietBit | top);
    }
    if (biased == 0) {
        if (fraction == 0) return detail::make_zero(negative);
        const int lz = std::countl_zero(top);
        const int exp = 1 - layout.format.bias() - lz;
        return from_bits(static_cast<std::uint16_t>(sign | (exp + kExponentBias)), top << lz);
    }
    const int exp = biased - layout.format.bias();
    return from_bits(static_cast<std::uint16_t>(sign | (exp + kExponentBias)), kIntegerBit | top);
}

// Narrowing rounds once; a NaN keeps the top of its payload and comes out quiet.
std::uint64_t narrow(SoftExtended a, const Layout& layout, ext::Flags& flags) {
    const detail::Unpacked u = detail::unpack(a);
    const int width = layout.width;
    const std::uint64_t sign = std::uint64_t{u.sign} << (width - 1);
    const std::uint64_t exponent_field = std::uint64_t(layout.exponent_max()) << layout.fraction_bits;
    const std::uint64_t fraction_mask = (std::uint64_t{1} << layout.fraction_bits) - 1;
    const std::uint64_t quiet = std::uint64_t{1} << (layout.fraction_bits - 1);
    switch (u.kind) {
    case detail::Kind::Zero: return sign;
    case detail::Kind::Infinity: return sign | exponent_field;
    case detail::Kind::Unsupported:
        flags.invalid = true;
        return (std::uint64_t{1} << (width - 1)) | exponent_field | quiet;
    case detail::Kind::Nan:
        flags.invalid |= detail::is_signalling(a);
        return sign | exponent_field | quiet |
               ((a.significand >> (63 - layout.fraction_bits)) & fraction_mask);
    case detail::Kind::Finite: break;
    }
    const detail::Rounded r = detail::round_to(layout.format, u.exp, U128{u.sig} << 64, flags);
    return sign | (std::uint64_t(r.biased_exp) << layout.fraction_bits) | (r.sig & fraction_mask);
}

// An exact integer: normalised, it fits the 64-bit significand whole.
SoftExtended from_magnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return detail::make_zero(false);
    const int lz = std::countl_zero(magnitude);
    const int biased = kExponentBias + 63 - lz;
    return from_bits(static_cast<std::uint16_t>(sign_bits(negative) | biased), magnitude << lz);
}

} // namespace

SoftExtended from_single(float v) { return widen(torvex::bit_cast<std::uint32_t>(v), kSingleLayout); }
SoftExtended from_double(double v) { return widen(torvex::bit_cast<std::uint64_t>(v), kDoubleLayout); }
SoftExtended from_int(std::int64_t v) {
    // The magnitude of the most negative value is 2^63, which the unsigned type holds.
    const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return from_magnitude(v < 0, magnitude);
}
SoftExtended from_uint(std::uint64_t v) { return from_magnitude(false, v); }

double to_double(SoftExtended a, ext::Flags& flags) {
    return torvex::bit_cast<double>(narrow(a, kDoubleLayout, flags));
}
float to_single(SoftExtended a, ext::Flags& flags) {
    return torvex::bit_cast<float>(static_cast<std::uint32_t>(narrow(a, kSingleLayout, flags)));
}

} // namespace torvex::soft
