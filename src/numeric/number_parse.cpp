// The typed-line grammar and its conversion to a Single.
//
// A line is, after leading blanks, either a decimal number, in which blanks are ignored wherever
// they stand ("+ 2 . 5 e - 1"), or a radix form written without blanks ("&H1F", "&O17", "&17").
// Either may carry one type suffix (! # % &); after it only blanks may follow.
//
// Choices for lines whose value the grammar leaves open:
// - a radix form without digits ("&", "&H-") reads as 0;
// - radix digits beyond 32 bits keep the value modulo 2^32, and fail both the "%" and the "&" rule;
// - a second decimal point is not part of the number, so any line with two points is refused;
// - a zero result is +0 whatever its sign ("-0", "-1E-50").
#include "numeric/number_parse.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "numeric/extended.h"

namespace torvex {
namespace {

enum class Suffix { None, Single, Double, Integer, Long }; // none ! # % &

// Significant digits beyond this many are dropped (not rounded), but still count for the magnitude.
constexpr int kKeptDigits = 18;
// Exponent digits saturate here: far beyond any power of ten that can reach a Single.
constexpr std::int64_t kExponentCap = 1'000'000'000;
// With 1 <= integer < 10^18: 10^39 and more overflows a Single; below 10^-46 rounds to 0.
constexpr std::int64_t kMaxPower = 38;
constexpr std::int64_t kMinPower = -64;

class Reader {
public:
    explicit Reader(std::string_view line) : line_(line) {}
    bool at_end() const { return pos_ >= line_.size(); }
    char peek() const { return at_end() ? '\0' : line_[pos_]; }
    void advance() { ++pos_; }
    void skip_blanks() {
        while (!at_end() && line_[pos_] == ' ') ++pos_;
    }
    // Takes c if it is next; blanks before it are skipped when blanks_inside is set.
    bool take(char c, bool blanks_inside) {
        if (blanks_inside) skip_blanks();
        if (at_end() || peek() != c) return false;
        advance();
        return true;
    }
    bool take_either(char a, char b) { return take(a, false) || take(b, false); }

private:
    std::string_view line_;
    std::size_t pos_ = 0;
};

Suffix read_suffix(Reader& r) {
    switch (r.peek()) {
    case '!': r.advance(); return Suffix::Single;
    case '#': r.advance(); return Suffix::Double;
    case '%': r.advance(); return Suffix::Integer;
    case '&': r.advance(); return Suffix::Long;
    default: return Suffix::None;
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digit value of c in base 8 or 16, or -1.
int radix_digit(char c, unsigned base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    return v >= 0 && static_cast<unsigned>(v) < base ? v : -1;
}

ParseResult ok(float v) { return {ParseStatus::Ok, v}; }
ParseResult fail(ParseStatus s) { return {s, 0.0f}; }

// ---- decimal form ----

struct Decimal {
    bool negative = false;
    bool any_digit = false; // a digit was written, leading zeros included
    bool has_point = false;
    bool has_exponent = false; // an exponent letter was written
    std::uint64_t integer = 0; // the first kKeptDigits significant digits
    int kept = 0;
    std::int64_t power = 0; // from the point position and the dropped integer digits
    std::int64_t exponent = 0;
    Suffix suffix = Suffix::None;
};

void add_mantissa_digit(Decimal& d, int digit) {
    d.any_digit = true;
    if (d.integer == 0 && digit == 0) { // a leading zero: only its place counts
        if (d.has_point) --d.power;
    } else if (d.kept < kKeptDigits) {
        d.integer = d.integer * 10 + static_cast<std::uint64_t>(digit);
        ++d.kept;
        if (d.has_point) --d.power;
    } else if (!d.has_point) { // dropped, but it still raises the magnitude
        ++d.power;
    }
}

void read_exponent(Reader& r, Decimal& d) {
    d.has_exponent = true;
    bool negative = false;
    if (r.take('-', true)) negative = true;
    else r.take('+', true);
    std::int64_t value = 0;
    for (;;) {
        r.skip_blanks();
        if (!is_digit(r.peek())) break;
        value = value * 10 + (r.peek() - '0');
        if (value > kExponentCap) value = kExponentCap;
        r.advance();
    }
    d.exponent = negative ? -value : value;
}

// The decimal form; false if the line does not have it.
bool read_decimal(Reader& r, Decimal& d) {
    if (r.take('-', true)) d.negative = true;
    else r.take('+', true);
    for (;;) {
        r.skip_blanks();
        const char c = r.peek();
        if (is_digit(c)) add_mantissa_digit(d, c - '0');
        else if (c == '.' && !d.has_point) d.has_point = true;
        else break; // a second point ends the number as well
        r.advance();
    }
    r.skip_blanks();
    const char c = r.peek();
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        r.advance();
        read_exponent(r, d);
    }
    r.skip_blanks();
    d.suffix = read_suffix(r);
    r.skip_blanks();
    return r.at_end();
}

// "%" and "&" want a whole number written as digits alone, within their range.
bool decimal_fits_suffix(const Decimal& d) {
    std::uint64_t limit = 0;
    if (d.suffix == Suffix::Integer) limit = d.negative ? 32768 : 32767;
    else if (d.suffix == Suffix::Long) limit = d.negative ? 2147483648u : 2147483647u;
    else return true;
    if (!d.any_digit || d.has_point || d.has_exponent) return false;
    return d.power == 0 && d.integer <= limit; // a dropped digit means 10^18 or more
}

// 10^k for 0 <= k <= -kMinPower. Exact up to 10^27 (5^27 still fits a 64-bit significand); beyond,
// built from exact factors with one rounding per further factor of 10^27.
ext::Extended power_of_ten(std::int64_t k, ext::Flags& flags) {
    static constexpr std::array<std::uint64_t, 20> kTable = [] {
        std::array<std::uint64_t, 20> t{};
        std::uint64_t p = 1;
        for (auto& v : t) {
            v = p;
            p *= 10;
        }
        return t;
    }();
    if (k < 20) return ext::from_uint(kTable[static_cast<std::size_t>(k)]);
    if (k <= 27) return ext::mul(ext::from_uint(kTable[19]), power_of_ten(k - 19, flags), flags);
    return ext::mul(power_of_ten(27, flags), power_of_ten(k - 27, flags), flags);
}

// integer * 10^power, rounded once to extended, then to double, then to Single (ties to even).
ParseResult scale_to_single(std::uint64_t integer, std::int64_t power, bool negative) {
    if (integer == 0 || power < kMinPower) return ok(0.0f);
    if (power > kMaxPower) return fail(ParseStatus::Overflow);
    ext::Flags flags;
    const ext::Extended n = ext::from_uint(integer);
    const ext::Extended x = power >= 0 ? ext::mul(n, power_of_ten(power, flags), flags)
                                       : ext::div(n, power_of_ten(-power, flags), flags);
    const double wide = ext::to_double(x, flags);
    const float narrow = ext::to_single(ext::from_double(wide), flags);
    if (flags.overflow || std::isinf(narrow)) return fail(ParseStatus::Overflow);
    if (narrow == 0.0f) return ok(0.0f);
    return ok(negative ? -narrow : narrow);
}

ParseResult convert_decimal(const Decimal& d) {
    if (!decimal_fits_suffix(d)) return fail(ParseStatus::TypeMismatch);
    const std::int64_t power = d.power + d.exponent; // both bounded: no overflow
    return scale_to_single(d.integer, power, d.negative);
}

// ---- radix forms ----

struct Radix {
    bool negative = false;
    std::uint32_t digits = 0; // modulo 2^32
    bool wrapped = false;     // the digits went beyond 32 bits
    Suffix suffix = Suffix::None;
};

// The radix form after its "&"; false if the rest of the line does not fit it.
bool read_radix(Reader& r, Radix& x) {
    unsigned base = 8;
    if (r.take_either('H', 'h')) base = 16;
    else r.take_either('O', 'o');
    if (r.take('-', false)) x.negative = true;
    else r.take('+', false);
    std::uint64_t acc = 0;
    for (int v = radix_digit(r.peek(), base); v >= 0; v = radix_digit(r.peek(), base)) {
        acc = acc * base + static_cast<unsigned>(v);
        if (acc > 0xFFFF'FFFFu) {
            x.wrapped = true;
            acc &= 0xFFFF'FFFFu;
        }
        r.advance();
    }
    x.digits = static_cast<std::uint32_t>(acc);
    x.suffix = read_suffix(r);
    r.skip_blanks();
    return r.at_end();
}

ParseResult convert_radix(const Radix& x) {
    const std::uint32_t bits = x.negative ? 0u - x.digits : x.digits;
    std::int32_t value = static_cast<std::int32_t>(bits); // two's complement
    if (x.suffix == Suffix::Long) {
        const std::uint32_t limit = x.negative ? 0x8000'0000u : 0x7FFF'FFFFu;
        if (x.wrapped || x.digits > limit) return fail(ParseStatus::TypeMismatch);
    } else if (value >= 0 && value <= 0xFFFF) {
        value = static_cast<std::int16_t>(value); // 16-bit rule
    }
    if (x.suffix == Suffix::Integer && (x.wrapped || value < -32768 || value > 32767))
        return fail(ParseStatus::TypeMismatch);
    ext::Flags flags;
    const double wide = ext::to_double(ext::from_int(value), flags); // exact
    return ok(ext::to_single(ext::from_double(wide), flags));
}

} // namespace

ParseResult parse_number(std::string_view line) {
    Reader r(line);
    r.skip_blanks();
    if (r.take('&', false)) {
        Radix x;
        return read_radix(r, x) ? convert_radix(x) : fail(ParseStatus::Refused);
    }
    Decimal d;
    return read_decimal(r, d) ? convert_decimal(d) : fail(ParseStatus::Refused);
}

} // namespace torvex
