// The hardware extended type: operations run on the x87 unit, and its exception flags are read back
// after each one.
#include "numeric/extended.h"

#if !defined(TORVEX_SOFT_EXTENDED)
#include <cfenv>
#include <cmath>

namespace torvex::ext {
namespace {

// Clears the flags before an operation and collects what it raised afterwards. The volatile
// stores keep the compiler from moving the operation outside the bracket.
class FlagBracket {
public:
    explicit FlagBracket(Flags& flags) : flags_(flags) { std::feclearexcept(FE_ALL_EXCEPT); }
    ~FlagBracket() {
        const int raised = std::fetestexcept(FE_ALL_EXCEPT);
        flags_.invalid |= (raised & FE_INVALID) != 0;
        flags_.div_by_zero |= (raised & FE_DIVBYZERO) != 0;
        flags_.overflow |= (raised & FE_OVERFLOW) != 0;
        flags_.underflow |= (raised & FE_UNDERFLOW) != 0;
        flags_.inexact |= (raised & FE_INEXACT) != 0;
    }
    FlagBracket(const FlagBracket&) = delete;
    FlagBracket& operator=(const FlagBracket&) = delete;

private:
    Flags& flags_;
};

// The processor's own square root. A C library's sqrtl may hand back the NaN of a negative operand
// without raising invalid (mingw's does), and that fault must be seen; on x86-64 Linux this is the
// instruction that the library's routine runs too, so the results are the same bits.
long double hardware_sqrt(long double a) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    long double r;
    asm volatile("fsqrt" : "=t"(r) : "0"(a));
    return r;
#else
    return std::sqrt(a);
#endif
}

} // namespace

Extended from_single(float v) { return static_cast<long double>(v); }
Extended from_double(double v) { return static_cast<long double>(v); }
Extended from_int(std::int64_t v) { return static_cast<long double>(v); }
Extended from_uint(std::uint64_t v) { return static_cast<long double>(v); }

Extended add(Extended a, Extended b, Flags& flags) {
    FlagBracket bracket(flags);
    volatile long double r = a + b;
    return r;
}
Extended sub(Extended a, Extended b, Flags& flags) {
    FlagBracket bracket(flags);
    volatile long double r = a - b;
    return r;
}
Extended mul(Extended a, Extended b, Flags& flags) {
    FlagBracket bracket(flags);
    volatile long double r = a * b;
    return r;
}
Extended div(Extended a, Extended b, Flags& flags) {
    FlagBracket bracket(flags);
    volatile long double r = a / b;
    return r;
}
Extended sqrt(Extended a, Flags& flags) {
    FlagBracket bracket(flags);
    volatile long double r = hardware_sqrt(a);
    return r;
}
double to_double(Extended a, Flags& flags) {
    FlagBracket bracket(flags);
    volatile double r = static_cast<double>(a);
    return r;
}
float to_single(Extended a, Flags& flags) {
    FlagBracket bracket(flags);
    volatile float r = static_cast<float>(a);
    return r;
}
bool is_negative(Extended a) { return std::signbit(a); }

} // namespace torvex::ext
#endif
