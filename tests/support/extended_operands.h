#pragma once
// Operands for checking extended arithmetic: special values, random patterns, values near every
// boundary of the extended, double and single ranges, and significands whose low bits make ties
// and near-ties at every rounding position. Deterministic for a given seed.
#include <cstdint>
#include <random>

#include "numeric/bit_cast.h"
#include "support/extended_pair.h"

namespace torvex::testing {

class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

    // A case for op: its operands or its raw input.
    Case next(Op op) {
        Case c;
        switch (op) {
        case Op::from_single: c.raw = raw_float(); break;
        case Op::from_double: c.raw = raw_double(); break;
        case Op::from_int:
        case Op::from_uint: c.raw = raw_integer(); break;
        case Op::to_double: c.a = below(4) == 0 ? any() : narrowing(53, 1023); break;
        case Op::to_single: c.a = below(4) == 0 ? any() : narrowing(24, 127); break;
        case Op::sqrt: c.a = below(3) == 0 ? square_near_tie() : any(); break;
        case Op::mul:
            if (below(4) == 0) return product_below_power_of_two();
            [[fallthrough]];
        default:
            c.a = below(4) == 0 ? shaped(ones_or_random_at(kBias + signed_below(70))) : any();
            c.b = second(op, c.a);
            if (below(2) == 0) std::swap(c.a, c.b);
        }
        return c;
    }

    // An operand from one of the families, with its low bits often shaped into a rounding pattern.
    // (Each draw from the generator is a statement of its own: the order in which function
    // arguments are evaluated differs between compilers and targets, the series must not.)
    SoftExtended any() {
        switch (below(10)) {
        case 0:
        case 1: return special();
        case 2: return shaped(random_at(static_cast<int>(below(0x7FFF))));
        case 3: return shaped(random_at(kBias + signed_below(70)));
        case 4: return shaped(ones_or_random_at(boundary_exponent()));
        case 5: return soft::from_single(torvex::bit_cast<float>(static_cast<std::uint32_t>(raw_float())));
        case 6: return soft::from_double(torvex::bit_cast<double>(raw_double()));
        case 7: return nice();
        case 8: return shaped(random_at(kBias + signed_below(2)));
        default: return below(8) == 0 ? odd_encoding() : shaped(random_at(kBias + signed_below(20)));
        }
    }

private:
    static constexpr int kBias = 16383;
    static constexpr std::uint64_t kTop = 0x8000000000000000ULL;

    std::uint64_t bits() { return rng_(); }
    std::uint64_t below(std::uint64_t n) { return rng_() % n; }
    int signed_below(int n) { return static_cast<int>(below(2 * static_cast<std::uint64_t>(n) + 1)) - n; }
    bool coin() { return (rng_() & 1) != 0; }
    std::uint16_t sign() { return coin() ? 0x8000 : 0; }

    // A valid pattern: the integer bit set exactly when the exponent is not 0. Exponents outside
    // the range are clamped, the all-ones one is left to the special values.
    SoftExtended canonical(int biased, std::uint64_t sig) {
        if (biased < 0) biased = 0;
        if (biased > 0x7FFE) biased = 0x7FFE;
        sig = biased == 0 ? sig & ~kTop : sig | kTop;
        return soft::from_bits(static_cast<std::uint16_t>(sign() | biased), sig);
    }

    // A random significand, or all ones (which any rounding up carries through), at an exponent
    // drawn before it.
    SoftExtended random_at(int biased) {
        const std::uint64_t sig = bits();
        return canonical(biased, sig);
    }
    SoftExtended ones_or_random_at(int biased) {
        const std::uint64_t sig = coin() ? bits() : ~std::uint64_t{0};
        return canonical(biased, sig);
    }

    // Ties and near-ties: the bits below a random position set to 0, to one half of that
    // position, or just beside these.
    SoftExtended shaped(SoftExtended v) {
        if (below(3) == 0) return v;
        const int k = 1 + static_cast<int>(below(63));
        const std::uint64_t half = std::uint64_t{1} << (k - 1);
        const std::uint64_t patterns[] = {0, half, half - 1, half + 1, (half << 1) - 1, 1};
        const std::uint64_t low_mask = (half << 1) - 1;
        v.significand = (v.significand & ~low_mask) | (patterns[below(6)] & low_mask);
        if ((v.sign_exponent & 0x7FFF) != 0) v.significand |= kTop;
        return v;
    }

    // Exponents at the edges of the extended range and of the double and single ranges.
    int boundary_exponent() {
        static const int edges[] = {
            0,           1,           66,         0x7FFE, kBias - 1022, kBias - 1074, kBias + 1023,
            kBias - 126, kBias - 149, kBias + 127};
        const int edge = edges[below(std::size(edges))];
        return edge + signed_below(3);
    }

    SoftExtended special() {
        static const SoftExtended table[] = {
            {0, 0},                                // +0
            {kTop, 0x7FFF},                        // +inf
            {0xC000000000000000ULL, 0x7FFF},       // quiet NaN
            {0xA000000000000000ULL, 0x7FFF},       // signalling NaN
            {0xC000000000000001ULL, 0x7FFF},       // quiet NaN, low payload
            {0x8000000000000001ULL, 0x7FFF},       // signalling NaN, low payload
            {0xFFFFFFFFFFFFFFFFULL, 0x7FFF},       // largest quiet NaN
            {1, 0},                                // smallest denormal
            {0x7FFFFFFFFFFFFFFFULL, 0},            // largest denormal
            {kTop, 1},                             // smallest normal
            {0xFFFFFFFFFFFFFFFFULL, 0x7FFE},       // largest finite
            {kTop, kBias},                         // 1
            {0xFFFFFFFFFFFFF800ULL, kBias + 1023}, // largest double
            {0xFFFFFF0000000000ULL, kBias + 127},  // largest single
            {kTop, kBias - 1022},                  // smallest normal double
            {kTop, kBias - 126},                   // smallest normal single
            {0xFFFFFFFFFFFFFC00ULL, kBias + 1023}, // half-way past the largest double
            {0xFFFFFF8000000000ULL, kBias + 127},  // half-way past the largest single
        };
        SoftExtended v = table[below(std::size(table))];
        v.sign_exponent = static_cast<std::uint16_t>(v.sign_exponent | sign());
        return v;
    }

    // Exactly representable values of everyday size: integers, decimals and their reciprocals.
    SoftExtended nice() {
        const std::int64_t n = static_cast<std::int64_t>(below(20001)) - 10000;
        switch (below(3)) {
        case 0: return soft::from_int(n);
        case 1: return soft::from_double(static_cast<double>(n) / 1000.0);
        default: return soft::from_single(static_cast<float>(n) / 100.0f);
        }
    }

    // Unnormals, pseudo-denormals, pseudo-infinities and pseudo-NaNs.
    SoftExtended odd_encoding() {
        const std::uint64_t kind = below(3);
        const std::uint16_t s = sign();
        const std::uint64_t sig = bits();
        switch (kind) {
        case 0: return soft::from_bits(static_cast<std::uint16_t>(s | (1 + below(0x7FFE))), sig & ~kTop);
        case 1: return soft::from_bits(s, sig | kTop);
        default: return soft::from_bits(static_cast<std::uint16_t>(s | 0x7FFF), sig & ~kTop);
        }
    }

    // A second operand that brings the pair to cancellation, or the result to a range edge.
    SoftExtended second(Op op, SoftExtended a) {
        const int ea = a.sign_exponent & 0x7FFF;
        const int pick = static_cast<int>(below(4));
        if (pick == 0 || ea == 0x7FFF) return any();
        if (op == Op::add || op == Op::sub) {
            std::uint64_t sig = a.significand;
            if (pick == 1) sig += static_cast<std::uint64_t>(signed_below(1000)); // near cancellation
            else sig = bits();
            return shaped(canonical(ea + signed_below(pick == 1 ? 1 : 70), sig));
        }
        // The result exponent aimed at an edge: extended denormals, overflow, or near 1.
        static const int targets[] = {0, -63, -40, 0x7FFE, 0x7FFF, kBias, 32, kBias - 1074, kBias + 1023};
        int target = targets[below(std::size(targets))];
        target += signed_below(2);
        const int eb = op == Op::mul ? target - ea + kBias : ea - target + kBias;
        // A power of two only moves the other operand, so its own low bits meet the edge.
        return pick == 1 ? canonical(eb, kTop) : shaped(random_at(eb));
    }

    // (2^63 + t)(2^64 - 2t) = 2^127 - 2t^2: a product just below a power of two, which rounds up
    // to it when 2t^2 < 2^62. Placed at the bottom of the normal range, at the top, or anywhere.
    Case product_below_power_of_two() {
        const std::uint64_t t = 1 + below(4000000000ULL);
        static const int targets[] = {0, 1, 0x7FFF, kBias};
        const int target = targets[below(std::size(targets))];
        const int ea = kBias + signed_below(100);
        Case c;
        c.a = canonical(ea, kTop + t);
        c.b = canonical(target - ea + kBias - 1, 0 - 2 * t);
        if (coin()) std::swap(c.a, c.b);
        return c;
    }

    // Operands for narrowing: exponents around the format's denormal range and its overflow edge,
    // low bits shaped at the rounding positions.
    SoftExtended narrowing(int precision, int max_exp) {
        const int min_exp = 1 - max_exp;
        int e = 0;
        switch (below(3)) {
        case 0:
            e = min_exp - precision - 2 + static_cast<int>(below(static_cast<std::uint64_t>(precision) + 5));
            break;
        case 1: e = max_exp + signed_below(2); break;
        default: e = signed_below(max_exp);
        }
        SoftExtended v = ones_or_random_at(kBias + e);
        // A pattern right at the rounding position for a normal result, or wherever gradual
        // underflow moves it.
        const int shift = 64 - precision + (e < min_exp ? min_exp - e : 0);
        if (shift < 64 && below(4) != 0) {
            const std::uint64_t half = std::uint64_t{1} << (shift - 1);
            const std::uint64_t low_mask = (half << 1) - 1;
            const std::uint64_t patterns[] = {half, half - 1, half + 1, 0};
            v.significand = (v.significand & ~low_mask) | (patterns[below(4)] & low_mask) | kTop;
        }
        return v;
    }

    // A radicand whose root lies just beside a half-way point: r^2 + r, whose root is r + 1/2 less
    // a little, cut to 64 bits and nudged by one unit.
    SoftExtended square_near_tie() {
        __extension__ typedef unsigned __int128 U128;
        const std::uint64_t r = bits() | kTop;
        const U128 n = U128{r} * r + r;
        // The root of sig * 2^64 (unbiased exponent odd) or sig * 2^63 (even) is the one computed.
        const bool top = (n >> 127) != 0;
        std::uint64_t sig = static_cast<std::uint64_t>(top ? n >> 64 : n >> 63);
        sig += static_cast<std::uint64_t>(signed_below(1));
        const int e = 2 * signed_below(100) + (top ? 1 : 0);
        return canonical(kBias + e, sig | kTop);
    }

    std::uint64_t raw_float() {
        const std::uint32_t b = static_cast<std::uint32_t>(bits());
        switch (below(4)) {
        case 0: return b & 0x807FFFFFu; // zero and denormals
        case 1: return b | 0x7F800000u; // infinities and NaNs
        default: return b;
        }
    }
    std::uint64_t raw_double() {
        const std::uint64_t b = bits();
        switch (below(4)) {
        case 0: return b & 0x800FFFFFFFFFFFFFULL;
        case 1: return b | 0x7FF0000000000000ULL;
        default: return b;
        }
    }
    std::uint64_t raw_integer() {
        const std::uint64_t b = bits();
        return below(2) == 0 ? b : b >> below(64);
    }

    std::mt19937_64 rng_;
};

} // namespace torvex::testing
