// The software extended type: exact answers that hold on every processor, and on x86-64 a
// differential run against the hardware unit, bits of every result and all five flags.
#include <gtest/gtest.h>

#include <vector>

#include "numeric/bit_cast.h"
#include "numeric/extended.h"
#include "numeric/soft_extended.h"
#include "support/extended_operands.h"
#include "support/extended_pair.h"

namespace torvex::testing {
namespace {

constexpr SoftExtended bits(std::uint16_t se, std::uint64_t sig) { return soft::from_bits(se, sig); }

struct Known {
    const char* name;
    SoftExtended result;
    SoftExtended expected;
    const char* flags; // invalid, div_by_zero, overflow, underflow, inexact
    ext::Flags raised;
};

// Each case runs its operation once; the table then reads as the answers the hardware gives.
std::vector<Known> known_answers() {
    std::vector<Known> k;
    auto one = [&](const char* name, auto op, SoftExtended expected, const char* flags) {
        ext::Flags f;
        const SoftExtended r = op(f);
        k.push_back({name, r, expected, flags, f});
    };
    const SoftExtended one_x = soft::from_int(1);
    const SoftExtended min_normal = bits(0x0001, 0x8000000000000000ULL);
    // clang-format off
    one("sqrt 2", [&](ext::Flags& f) { return soft::sqrt(soft::from_int(2), f); },
        bits(0x3FFF, 0xB504F333F9DE6484ULL), "----P");
    one("1 / 3 rounds up", [&](ext::Flags& f) { return soft::div(one_x, soft::from_int(3), f); },
        bits(0x3FFD, 0xAAAAAAAAAAAAAAABULL), "----P");
    one("1 / 10", [&](ext::Flags& f) { return soft::div(one_x, soft::from_int(10), f); },
        bits(0x3FFB, 0xCCCCCCCCCCCCCCCDULL), "----P");
    one("0 / 0 is the default NaN", [&](ext::Flags& f) { return soft::div(SoftExtended{}, SoftExtended{}, f); },
        bits(0xFFFF, 0xC000000000000000ULL), "I----");
    one("sqrt -1 is the default NaN", [&](ext::Flags& f) { return soft::sqrt(soft::from_int(-1), f); },
        bits(0xFFFF, 0xC000000000000000ULL), "I----");
    one("-1 / 0", [&](ext::Flags& f) { return soft::div(soft::from_int(-1), SoftExtended{}, f); },
        bits(0xFFFF, 0x8000000000000000ULL), "-Z---");
    one("exact denormal", [&](ext::Flags& f) { return soft::mul(min_normal, soft::from_double(0.5), f); },
        bits(0x0000, 0x4000000000000000ULL), "-----");
    one("inexact denormal", [&](ext::Flags& f) { return soft::div(min_normal, soft::from_int(3), f); },
        bits(0x0000, 0x2AAAAAAAAAAAAAABULL), "---UP");
    one("overflow", [&](ext::Flags& f) { return soft::mul(bits(0x7FFE, ~0ULL), soft::from_int(2), f); },
        bits(0x7FFF, 0x8000000000000000ULL), "--O-P");
    // clang-format on
    return k;
}

TEST(SoftExtended, KnownAnswers) {
    for (const Known& k : known_answers()) {
        EXPECT_TRUE(soft::same_bits(k.result, k.expected)) << k.name << ": " << hex(k.result);
        EXPECT_EQ(flag_text(k.raised), k.flags) << k.name;
    }
}

// L = 25330 / ((FR / 1000)^2 * C) with FR = 7000 kHz and C = 100 pF, each step rounded in
// extended, then stored as a Single.
TEST(SoftExtended, TrapInductanceStoresTheSameSingle) {
    ext::Flags f;
    const SoftExtended ratio = soft::div(soft::from_single(7000.0f), soft::from_single(1000.0f), f);
    const SoftExtended denominator = soft::mul(soft::mul(ratio, ratio, f), soft::from_single(100.0f), f);
    const SoftExtended l = soft::div(soft::from_single(25330.0f), denominator, f);
    EXPECT_TRUE(soft::same_bits(l, bits(0x4001, 0xA56B9FDE903227B5ULL))) << hex(l);
    const float stored = soft::to_single(l, f);
    EXPECT_EQ(torvex::bit_cast<std::uint32_t>(stored), 0x40A56BA0u);
    EXPECT_EQ(flag_text(f), "----P");
}

TEST(SoftExtended, NarrowingUnderflowsGraduallyAndOverflowsToInfinity) {
    ext::Flags f;
    EXPECT_EQ(torvex::bit_cast<std::uint32_t>(soft::to_single(bits(0x3F7A, 0x8D382ED9E5342167ULL), f)),
              0x00011A70u);
    EXPECT_EQ(flag_text(f), "---UP");
    f = {};
    EXPECT_EQ(torvex::bit_cast<std::uint32_t>(soft::to_single(bits(0x4085, 0x94E05823F6BEFECCULL), f)),
              0x7F800000u);
    EXPECT_EQ(flag_text(f), "--O-P");
    f = {};
    const double third = soft::to_double(soft::div(soft::from_int(1), soft::from_int(3), f), f);
    EXPECT_EQ(torvex::bit_cast<std::uint64_t>(third), 0x3FD5555555555555ULL);
}

// Only a build that selects the software type has this test.
#if defined(TORVEX_SOFT_EXTENDED)
TEST(SoftExtended, IsTheExtendedTypeWhereSelected) {
    static_assert(std::is_same_v<ext::Extended, SoftExtended>);
    ext::Flags f;
    const ext::Extended x = ext::from_single(1.0f);
    EXPECT_TRUE(soft::same_bits(ext::add(x, x, f), soft::from_int(2)));
    EXPECT_TRUE(ext::is_negative(ext::sub(ext::from_int(0), x, f)));
}
#endif

// The series of cases for each operation, the same for the fingerprint and the differential test.
std::uint64_t case_seed(Op op) { return 0x5EED0000u + static_cast<unsigned>(op); }

// A fingerprint of the software results over the first cases of the series: on x86-64 the
// differential test below ties these results to the hardware, and every other processor must
// reproduce them.
std::uint64_t fingerprint(Op op, int cases) {
    OperandSource source(case_seed(op));
    std::uint64_t h = 0xCBF29CE484222325ULL; // FNV-1a
    auto mix = [&h](std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) h = (h ^ ((v >> (8 * i)) & 0xFF)) * 0x100000001B3ULL;
    };
    for (int i = 0; i < cases; ++i) {
        const Outcome o = soft_outcome(op, source.next(op));
        mix(o.value.significand, 8);
        mix(o.value.sign_exponent, 2);
        const ext::Flags& f = o.flags;
        mix(unsigned{f.invalid} | unsigned{f.div_by_zero} << 1 | unsigned{f.overflow} << 2 |
                unsigned{f.underflow} << 3 | unsigned{f.inexact} << 4,
            1);
    }
    return h;
}

TEST(SoftExtended, SameResultsOnEveryProcessor) {
    static const std::uint64_t expected[] = {
        0xF5F26DE420974D80ULL, // from_single
        0xDE89B36887CDF039ULL, // from_double
        0xE4D1DCF129285BC3ULL, // from_int
        0x5B27D0C1042CE1A8ULL, // from_uint
        0x59D6613A17028EF2ULL, // add
        0x0A051C1892E4BFFEULL, // sub
        0x181FAAB2F68EE9CAULL, // mul
        0x2645F4FDE2796E87ULL, // div
        0x9A57D860A8473D36ULL, // sqrt
        0x9DAB37CFCC297111ULL, // to_double
        0x52FBFB9E97F62BEDULL, // to_single
    };
    for (Op op : kAllOps) {
        EXPECT_EQ(fingerprint(op, 20000), expected[static_cast<int>(op)]) << op_name(op);
    }
}

// Only where the hardware type exists to compare with.
#if defined(TORVEX_HAVE_HW_EXTENDED)
class Differential : public ::testing::TestWithParam<Op> {};

TEST_P(Differential, MatchesTheHardwareBitForBit) {
    const Op op = GetParam();
    OperandSource source(case_seed(op));
    constexpr int kCases = 200000;
    int differences = 0;
    for (int i = 0; i < kCases; ++i) {
        const Case c = source.next(op);
        const Outcome hw = hw_outcome(op, c);
        const Outcome sw = soft_outcome(op, c);
        if (same_outcome(hw, sw)) continue;
        if (++differences <= 10) ADD_FAILURE() << describe(op, c, hw, sw);
    }
    EXPECT_EQ(differences, 0) << "of " << kCases;
}

std::string op_label(const ::testing::TestParamInfo<Op>& param) { return op_name(param.param); }
INSTANTIATE_TEST_SUITE_P(AllOps, Differential, ::testing::ValuesIn(kAllOps), op_label);
#endif

} // namespace
} // namespace torvex::testing
