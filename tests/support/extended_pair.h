#pragma once
// The software extended type beside the hardware one, for the differential test, the sweep and the
// benchmark: the same operation on the same operands through both, the result bits and the five
// flags side by side. The hardware side exists on x86-64 only.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "numeric/bit_cast.h"
#include "numeric/extended.h"
#include "numeric/soft_extended.h"

#if defined(__x86_64__)
#define TORVEX_HAVE_HW_EXTENDED 1
#include <cmath>

#include "numeric/flag_bracket.h"
#include "numeric/hardware_sqrt.h"
#endif

namespace torvex::testing {

enum class Op {
    from_single,
    from_double,
    from_int,
    from_uint,
    add,
    sub,
    mul,
    div,
    sqrt,
    to_double,
    to_single
};
inline constexpr Op kAllOps[] = {Op::from_single, Op::from_double, Op::from_int, Op::from_uint,
                                 Op::add,         Op::sub,         Op::mul,      Op::div,
                                 Op::sqrt,        Op::to_double,   Op::to_single};

inline const char* op_name(Op op) {
    static const char* const names[] = {"from_single", "from_double", "from_int", "from_uint",
                                        "add",         "sub",         "mul",      "div",
                                        "sqrt",        "to_double",   "to_single"};
    return names[static_cast<int>(op)];
}
inline bool takes_two(Op op) { return op == Op::add || op == Op::sub || op == Op::mul || op == Op::div; }
inline bool takes_raw(Op op) { return static_cast<int>(op) <= static_cast<int>(Op::from_uint); }

// One case: extended operands a and b, or for the from_ ops the raw input (float, double or integer
// bits in raw).
struct Case {
    SoftExtended a;
    SoftExtended b;
    std::uint64_t raw = 0;
};

// A result as bits: the extended pattern, or the double/float bits in significand.
struct Outcome {
    SoftExtended value;
    ext::Flags flags;
};

inline bool same_flags(const ext::Flags& x, const ext::Flags& y) {
    return x.invalid == y.invalid && x.div_by_zero == y.div_by_zero && x.overflow == y.overflow &&
           x.underflow == y.underflow && x.inexact == y.inexact;
}
inline bool same_outcome(const Outcome& x, const Outcome& y) {
    return soft::same_bits(x.value, y.value) && same_flags(x.flags, y.flags);
}

// A double or float result as an outcome value: its bits in the significand.
template <class Narrow>
SoftExtended bits_of(Narrow v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    return SoftExtended{bits, 0};
}

inline Outcome soft_outcome(Op op, const Case& c) {
    Outcome o;
    ext::Flags& f = o.flags;
    switch (op) {
    case Op::from_single:
        o.value = soft::from_single(torvex::bit_cast<float>(static_cast<std::uint32_t>(c.raw)));
        break;
    case Op::from_double: o.value = soft::from_double(torvex::bit_cast<double>(c.raw)); break;
    case Op::from_int: o.value = soft::from_int(static_cast<std::int64_t>(c.raw)); break;
    case Op::from_uint: o.value = soft::from_uint(c.raw); break;
    case Op::add: o.value = soft::add(c.a, c.b, f); break;
    case Op::sub: o.value = soft::sub(c.a, c.b, f); break;
    case Op::mul: o.value = soft::mul(c.a, c.b, f); break;
    case Op::div: o.value = soft::div(c.a, c.b, f); break;
    case Op::sqrt: o.value = soft::sqrt(c.a, f); break;
    case Op::to_double: o.value = bits_of(soft::to_double(c.a, f)); break;
    case Op::to_single: o.value = bits_of(soft::to_single(c.a, f)); break;
    }
    return o;
}

inline std::string hex(SoftExtended v) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", unsigned{v.sign_exponent},
                  static_cast<unsigned long long>(v.significand));
    return text;
}
inline std::string flag_text(const ext::Flags& f) {
    std::string s;
    s += f.invalid ? 'I' : '-';
    s += f.div_by_zero ? 'Z' : '-';
    s += f.overflow ? 'O' : '-';
    s += f.underflow ? 'U' : '-';
    s += f.inexact ? 'P' : '-';
    return s;
}

#if defined(TORVEX_HAVE_HW_EXTENDED)

inline long double to_hw(SoftExtended v) {
    long double x = 0;
    std::memcpy(&x, &v.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &v.sign_exponent, 2);
    return x;
}
inline SoftExtended from_hw(long double x) {
    SoftExtended v;
    std::memcpy(&v.significand, &x, 8);
    std::memcpy(&v.sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return v;
}

namespace hw {
#if !defined(TORVEX_SOFT_EXTENDED)
// The program's own hardware operations.
using ext::add, ext::sub, ext::mul, ext::div, ext::sqrt, ext::to_double, ext::to_single;
using ext::from_single, ext::from_double, ext::from_int, ext::from_uint;
#else
// The program computes in software here, so the hardware side is built here: each operation in the
// program's own flag bracket, with volatile operands and result so that nothing moves out of it.
#define TORVEX_HW_BINARY(name, expr)                                                         \
    [[gnu::noinline]] inline long double name(long double a, long double b, ext::Flags& f) { \
        volatile long double va = a, vb = b;                                                 \
        ext::FlagBracket bracket(f);                                                         \
        volatile long double r = expr;                                                       \
        return r;                                                                            \
    }
// clang-format off
TORVEX_HW_BINARY(add, va + vb)
TORVEX_HW_BINARY(sub, va - vb)
TORVEX_HW_BINARY(mul, va * vb)
TORVEX_HW_BINARY(div, va / vb)
// clang-format on
#undef TORVEX_HW_BINARY
#define TORVEX_HW_UNARY(type, name, expr)                              \
    [[gnu::noinline]] inline type name(long double a, ext::Flags& f) { \
        volatile long double va = a;                                   \
        ext::FlagBracket bracket(f);                                   \
        volatile type r = expr;                                        \
        return r;                                                      \
    }
TORVEX_HW_UNARY(long double, sqrt, ext::hardware_sqrt(va))
TORVEX_HW_UNARY(double, to_double, static_cast<double>(va))
TORVEX_HW_UNARY(float, to_single, static_cast<float>(va))
#undef TORVEX_HW_UNARY
inline long double from_single(float v) { return v; }
inline long double from_double(double v) { return v; }
inline long double from_int(std::int64_t v) { return static_cast<long double>(v); }
inline long double from_uint(std::uint64_t v) { return static_cast<long double>(v); }
#endif
} // namespace hw

inline Outcome hw_outcome(Op op, const Case& c) {
    Outcome o;
    ext::Flags& f = o.flags;
    const long double a = to_hw(c.a);
    const long double b = to_hw(c.b);
    switch (op) {
    case Op::from_single:
        o.value = from_hw(hw::from_single(torvex::bit_cast<float>(static_cast<std::uint32_t>(c.raw))));
        break;
    case Op::from_double: o.value = from_hw(hw::from_double(torvex::bit_cast<double>(c.raw))); break;
    case Op::from_int: o.value = from_hw(hw::from_int(static_cast<std::int64_t>(c.raw))); break;
    case Op::from_uint: o.value = from_hw(hw::from_uint(c.raw)); break;
    case Op::add: o.value = from_hw(hw::add(a, b, f)); break;
    case Op::sub: o.value = from_hw(hw::sub(a, b, f)); break;
    case Op::mul: o.value = from_hw(hw::mul(a, b, f)); break;
    case Op::div: o.value = from_hw(hw::div(a, b, f)); break;
    case Op::sqrt: o.value = from_hw(hw::sqrt(a, f)); break;
    case Op::to_double: o.value = bits_of(hw::to_double(a, f)); break;
    case Op::to_single: o.value = bits_of(hw::to_single(a, f)); break;
    }
    return o;
}

// The case in one line, for a report of a difference.
inline std::string describe(Op op, const Case& c, const Outcome& hw_result, const Outcome& soft_result) {
    std::string s = op_name(op);
    if (takes_raw(op)) {
        char text[24];
        std::snprintf(text, sizeof text, " %016llX", static_cast<unsigned long long>(c.raw));
        s += text;
    } else {
        s += " " + hex(c.a);
        if (takes_two(op)) s += " " + hex(c.b);
    }
    s += "  hw " + hex(hw_result.value) + " " + flag_text(hw_result.flags);
    s += "  soft " + hex(soft_result.value) + " " + flag_text(soft_result.flags);
    return s;
}

#endif // TORVEX_HAVE_HW_EXTENDED

} // namespace torvex::testing
