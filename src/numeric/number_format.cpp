// format_number: the number text of a Single, built from the exact binary value in integer arithmetic.
//
// Steps, in the order they run:
//   1. sign cell and the bodies of zero, infinities and NaNs;
//   2. the first 17 significant digits of the exact value (truncated) and its decimal exponent E;
//   3. rounding to 16 digits, half up;
//   4. rounding those 16 digits to 7, half up;
//   5. trailing zeros removed, leaving d1 ... dn;
//   6. the form: fixed when E <= 7 and n - E <= 7, exponent form otherwise;
//   7. the body in that form, between the sign cell and one trailing blank.
// The magnitude is 0.d1d2...dn x 10^E throughout: the first digit stands for 10^(E-1).
#include "numeric/number_format.h"

#include <array>
#include <bit>
#include <cstdint>

#include "numeric/bit_cast.h"

namespace torvex {
namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint64_t ten_to(int power) {
    std::uint64_t result = 1;
    for (int i = 0; i < power; ++i) {
        result *= 10;
    }
    return result;
}

constexpr std::uint64_t ten_to_17 = ten_to(17);

// ---- Step 1: sign cell, zero, infinities and NaNs ------------------------------------------

struct SingleFields {
    bool sign_bit;
    std::uint32_t biased_exponent; // 0 to 255
    std::uint32_t fraction;        // 23 bits
};

SingleFields split_single(float value) {
    const auto bits = torvex::bit_cast<std::uint32_t>(value);
    return {(bits >> 31) != 0, (bits >> 23) & 0xFFu, bits & 0x7FFFFFu};
}

// Infinities and NaNs take the sign cell from the sign bit. The one pattern FFC00000, the NaN that an
// invalid operation produces, has its own body.
std::string non_finite_text(SingleFields f) {
    const char* sign_cell = f.sign_bit ? "-" : " ";
    if (f.fraction == 0) {
        return std::string(sign_cell) + "1.#INF ";
    }
    if (f.sign_bit && f.fraction == 0x400000u) {
        return "-1.#IND ";
    }
    return std::string(sign_cell) + "1.#NAN ";
}

// ---- Step 2: the first 17 significant digits of the exact value --------------------------------

// The magnitude as significand x 2^exponent, significand below 2^24 and not zero.
struct BinaryValue {
    std::uint32_t significand;
    int exponent;
};

BinaryValue binary_value(SingleFields f) {
    if (f.biased_exponent == 0) {
        return {f.fraction, -149}; // subnormal
    }
    return {f.fraction | 0x800000u, static_cast<int>(f.biased_exponent) - 150};
}

// A 192-bit unsigned integer, least significant word first: wide enough for a significand times 5^61.
struct Wide {
    std::array<std::uint64_t, 3> word{};
};

constexpr Wide times_small(Wide a, std::uint32_t k) {
    Wide product;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.word.size(); ++i) {
        const Uint128 step = static_cast<Uint128>(a.word[i]) * k + carry;
        product.word[i] = static_cast<std::uint64_t>(step);
        carry = static_cast<std::uint64_t>(step >> 64);
    }
    return product;
}

// floor(a / 2^shift), for a result known to fit in 64 bits.
constexpr std::uint64_t shifted_down(const Wide& a, int shift) {
    const auto word = static_cast<std::size_t>(shift / 64);
    const int bit = shift % 64;
    std::uint64_t low = word < 3 ? a.word[word] : 0;
    const std::uint64_t high = word + 1 < 3 ? a.word[word + 1] : 0;
    if (bit != 0) {
        low = (low >> bit) | (high << (64 - bit));
    }
    return low;
}

// 10^p scales the smallest subnormal (1.4E-45, first digit at 10^-45) to 17 digits with p = 61.
constexpr int max_pow5 = 61;

constexpr std::array<Wide, max_pow5 + 1> make_pow5_table() {
    std::array<Wide, max_pow5 + 1> table{};
    table[0].word[0] = 1;
    for (std::size_t p = 1; p < table.size(); ++p) {
        table[p] = times_small(table[p - 1], 5);
    }
    return table;
}

constexpr std::array<Wide, max_pow5 + 1> pow5_table = make_pow5_table();

// floor(log10(2^b)), exact for |b| <= 1650.
constexpr int floor_log10_pow2(int b) { return (b * 78913) >> 18; }

// floor(significand x 2^exponent x 10^p), for a result below 2^61. With 10^p = 5^p x 2^p this is an
// integer product followed by an exact shift (p >= 0), or a shift followed by one division (p < 0).
std::uint64_t scaled_floor(BinaryValue v, int p) {
    if (p >= 0) {
        const Wide product = times_small(pow5_table[static_cast<std::size_t>(p)], v.significand);
        const int shift = v.exponent + p;
        if (shift >= 0) {
            return product.word[0] << shift; // the whole product is below 2^61 here
        }
        return shifted_down(product, -shift);
    }
    // Only values of 10^17 and more come here; then exponent + p > 0 and the dividend fits in 128 bits.
    const int q = -p;
    const Uint128 dividend = static_cast<Uint128>(v.significand) << (v.exponent - q);
    return static_cast<std::uint64_t>(dividend / pow5_table[static_cast<std::size_t>(q)].word[0]);
}

// Significant digits as one integer of a fixed number of digits (17, 16 or 7, by the step that made
// it), the first not 0; the magnitude is 0.(digits) x 10^exponent.
struct Decimal {
    std::uint64_t digits;
    int exponent;
};

// The exact value truncated to 17 significant digits. That is all the rounding to 16 digits needs:
// the rest after the 16th digit is at least one half exactly when the 17th digit is 5 or more.
Decimal first_17_digits(BinaryValue v) {
    const int top_bit = 31 - std::countl_zero(v.significand);
    // 10^(exponent - 1) <= 2^(binary exponent of the top bit), so the value is at least 10^(exponent-1);
    // it is below 2 x 10^exponent, so the scaled value has 17 or 18 digits.
    int exponent = floor_log10_pow2(v.exponent + top_bit) + 1;
    std::uint64_t digits = scaled_floor(v, 17 - exponent);
    if (digits >= ten_to_17) {
        digits /= 10; // floor of a floor: still the exact truncation
        ++exponent;
    }
    return {digits, exponent};
}

// ---- Steps 3 and 4: the two roundings, halves up ----------------------------------------------

// Drops the last Dropped of Count digits, rounding half up: a dropped part of exactly one half
// rounds away from zero, never to even. A carry out of the first digit leaves the digit 1 followed
// by zeros and raises the exponent.
template <int Count, int Dropped>
Decimal round_half_up(Decimal d) {
    constexpr std::uint64_t unit = ten_to(Dropped);
    std::uint64_t kept = (d.digits + unit / 2) / unit;
    if (kept == ten_to(Count - Dropped)) {
        kept /= 10;
        ++d.exponent;
    }
    return {kept, d.exponent};
}

// ---- Steps 5 to 7: digits and layout -----------------------------------------------------------

struct RoundedDigits {
    std::array<char, 7> digit; // d1 ... dn
    int count;                 // n, 1 to 7
    int exponent;              // E
};

RoundedDigits strip_trailing_zeros(Decimal seven) {
    auto digits = static_cast<std::uint32_t>(seven.digits); // below 10^7: 32-bit division is quicker
    int count = 7;
    while (digits % 10 == 0) {
        digits /= 10;
        --count;
    }
    RoundedDigits r{{}, count, seven.exponent};
    for (int i = count - 1; i >= 0; --i) {
        r.digit[static_cast<std::size_t>(i)] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    return r;
}

// The longest text: sign cell, 7 digits, point, "E", exponent sign, two exponent digits, blank.
class TextBuffer {
public:
    void put(char c) { chars_[static_cast<std::size_t>(length_++)] = c; }
    void put_repeated(char c, int times) {
        for (int i = 0; i < times; ++i) {
            put(c);
        }
    }
    void put_digits(const RoundedDigits& r, int from, int to) {
        for (int i = from; i < to; ++i) {
            put(r.digit[static_cast<std::size_t>(i)]);
        }
    }
    std::string text() const { return std::string(chars_.data(), static_cast<std::size_t>(length_)); }

private:
    std::array<char, 14> chars_{};
    int length_ = 0;
};

// 1234567, 25330, 123.4567, .5, .0001234: never a "0" before the point.
void put_fixed_body(TextBuffer& out, const RoundedDigits& r) {
    const int n = r.count;
    const int e = r.exponent;
    if (e >= n) {
        out.put_digits(r, 0, n);
        out.put_repeated('0', e - n);
    } else if (e > 0) {
        out.put_digits(r, 0, e);
        out.put('.');
        out.put_digits(r, e, n);
    } else {
        out.put('.');
        out.put_repeated('0', -e);
        out.put_digits(r, 0, n);
    }
}

// 1E+07, 1.5E-07, 3.402823E+38: the exponent of the first digit, always two digits for a Single.
void put_exponent_body(TextBuffer& out, const RoundedDigits& r) {
    out.put(r.digit[0]);
    if (r.count > 1) {
        out.put('.');
        out.put_digits(r, 1, r.count);
    }
    const int shown = r.exponent - 1;
    out.put('E');
    out.put(shown >= 0 ? '+' : '-');
    const int magnitude = shown >= 0 ? shown : -shown;
    out.put(static_cast<char>('0' + magnitude / 10));
    out.put(static_cast<char>('0' + magnitude % 10));
}

std::string finite_text(SingleFields f) {
    const Decimal d17 = first_17_digits(binary_value(f));
    // Two roundings, both half up, the second on the result of the first: only the 16 digits decide
    // the 7, so ...4999999995 rounds up at the 8th digit.
    const Decimal d16 = round_half_up<17, 1>(d17);
    const Decimal d7 = round_half_up<16, 9>(d16);
    const RoundedDigits r = strip_trailing_zeros(d7);

    TextBuffer out;
    out.put(f.sign_bit ? '-' : ' ');
    if (r.exponent <= 7 && r.count - r.exponent <= 7) {
        put_fixed_body(out, r);
    } else {
        put_exponent_body(out, r);
    }
    out.put(' ');
    return out.text();
}

} // namespace

std::string format_number(float value) {
    const SingleFields f = split_single(value);
    if (f.biased_exponent == 0xFFu) {
        return non_finite_text(f);
    }
    if (f.biased_exponent == 0 && f.fraction == 0) {
        return " 0 "; // negative zero counts as zero: blank sign cell
    }
    return finite_text(f);
}

} // namespace torvex
