// Number texts: fixed rows for the edges, then a few million bit patterns against the exact reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "numeric/bit_cast.h"
#include "numeric/number_format.h"
#include "support/format_reference.h"

namespace torvex::testing {
namespace {

float from_bits(std::uint32_t bits) { return torvex::bit_cast<float>(bits); }

std::string hex(std::uint32_t bits) {
    char text[9];
    std::snprintf(text, sizeof text, "%08" PRIX32, bits);
    return text;
}

struct TextRow {
    float value;        // as typed or computed
    std::uint32_t bits; // the Single it is stored as
    const char* text;   // the number text, blanks included
};

// Each row is checked three ways: the value is the stated pattern, and both format_number and the
// reference give the text.
void check_rows(const std::vector<TextRow>& rows) {
    for (const TextRow& row : rows) {
        SCOPED_TRACE(hex(row.bits));
        EXPECT_EQ(torvex::bit_cast<std::uint32_t>(row.value), row.bits);
        EXPECT_EQ(format_number(from_bits(row.bits)), row.text);
        EXPECT_EQ(reference_format_number(from_bits(row.bits)), row.text);
    }
}

TEST(NumberText, EdgeRows) {
    check_rows({
        {0.0f, 0x00000000, " 0 "},
        {-0.0f, 0x80000000, " 0 "},
        {1.0f, 0x3F800000, " 1 "},
        {-1.0f, 0xBF800000, "-1 "},
        {0.5f, 0x3F000000, " .5 "},
        {0.05f, 0x3D4CCCCD, " .05 "},
        {0.001f, 0x3A83126F, " .001 "},
        {0.1f, 0x3DCCCCCD, " .1 "},
        {-0.25f, 0xBE800000, "-.25 "},
        {15.91549f, 0x417EA5D9, " 15.91549 "},
        {123.4567f, 0x42F6E9D5, " 123.4567 "},
        {7000.062f, 0x45DAC07F, " 7000.062 "},
        {-123456.7f, 0xC7F1205A, "-123456.7 "},
        {1000000.5f, 0x49742408, " 1000001 "}, // a half: up
        {1234567.0f, 0x4996B438, " 1234567 "},
        {9999999.0f, 0x4B18967F, " 9999999 "},
        {10000000.0f, 0x4B189680, " 1E+07 "},
        {12345678.0f, 0x4B3C614E, " 1.234568E+07 "},
        {12345665.0f, 0x4B3C6141, " 1.234567E+07 "}, // a half: up, not to even
        {1E38f, 0x7E967699, " 1E+38 "},
        {FLT_MAX, 0x7F7FFFFF, " 3.402823E+38 "},
        {0.0000001f, 0x33D6BF95, " .0000001 "},
        {0.00000015f, 0x34210FB0, " 1.5E-07 "},
        {0.0001234f, 0x390164EF, " .0001234 "},
        {0.00012345f, 0x3901725B, " 1.2345E-04 "},
        {0.00048828125f, 0x3A000000, " 4.882813E-04 "}, // a half: up
        {0.01f, 0x3C23D70A, " .01 "},
        {std::nextafter(0.1f, 0.0f), 0x3DCCCCCC, " 9.999999E-02 "},
        {1E-10f, 0x2EDBE6FF, " 1E-10 "},
        {std::numeric_limits<float>::denorm_min(), 0x00000001, " 1.401298E-45 "},
        {std::numeric_limits<float>::infinity(), 0x7F800000, " 1.#INF "},
    });
}

// Texts that result lines are built from, and the layouts named for each form.
TEST(NumberText, ResultLinePieces) {
    check_rows({
        {-2.5f, 0xC0200000, "-2.5 "},
        {2.5f, 0x40200000, " 2.5 "},
        {7000.0f, 0x45DAC000, " 7000 "},
        {5.169388f, 0x40A56BA0, " 5.169388 "},
        {25330.0f, 0x46C5E400, " 25330 "},
        {1.5E-07f, 0x34210FB0, " 1.5E-07 "},
        {1E7f, 0x4B189680, " 1E+07 "},
        {1E-8f, 0x322BCC77, " 1E-08 "},
        {-1.5E-07f, 0xB4210FB0, "-1.5E-07 "},
        {1E30f, 0x7149F2CA, " 1E+30 "},
        {9999999.5f, 0x4B189680, " 1E+07 "}, // 9999999.5 is stored as 10000000
        {0.12345678f, 0x3DFCD6E9, " .1234568 "},
    });
}

TEST(NumberText, InfinitiesAndNansTakeTheSignBit) {
    const struct {
        std::uint32_t bits;
        const char* text;
    } rows[] = {
        {0x7F800000, " 1.#INF "}, {0xFF800000, "-1.#INF "}, {0xFFC00000, "-1.#IND "},
        {0x7FC00000, " 1.#NAN "}, {0xFFC00001, "-1.#NAN "}, {0xFFE00000, "-1.#NAN "},
        {0x7F800001, " 1.#NAN "}, {0xFF800001, "-1.#NAN "}, {0x7FFFFFFF, " 1.#NAN "},
        {0xFFFFFFFF, "-1.#NAN "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(hex(row.bits));
        EXPECT_EQ(format_number(from_bits(row.bits)), row.text);
        EXPECT_EQ(reference_format_number(from_bits(row.bits)), row.text);
    }
}

// Rounding to 16 digits first matters only when the 8th to 16th digits are 4 followed by eight 9s and
// the 17th is 5 or more. No Single has such an expansion (the sweep over all patterns finds none), so
// the case is checked here on digit strings, in the reference that the samples are judged by.
TEST(NumberTextReference, SixteenDigitsFirstThenSeven) {
    const ExactDecimal exact{"12345674999999995000", 3};
    const ExactDecimal sixteen = round_string_half_up(exact, 16);
    EXPECT_EQ(sixteen.digits, "1234567500000000");
    EXPECT_EQ(round_string_half_up(sixteen, 7).digits, "1234568");
    EXPECT_EQ(round_string_half_up(exact, 7).digits, "1234567"); // what rounding once would give
    EXPECT_EQ(finite_text(false, exact), " 123.4568 ");

    const ExactDecimal carry = round_string_half_up({"99999999999999995", 0}, 16);
    EXPECT_EQ(carry.digits, "1000000000000000");
    EXPECT_EQ(carry.exponent, 1);
}

// ---- Sampled patterns against the reference ---------------------------------------------------

// Deterministic pseudo-random numbers (splitmix64), so a failure repeats.
class Sampler {
public:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(next() % bound); }

private:
    std::uint64_t state_ = 0x5EED;
};

// The text's shape, whatever the digits: sign cell, body, one blank, 3 to 14 characters, a fixed form
// of at most 10.
void expect_shape(const std::string& text, std::uint32_t bits) {
    ASSERT_GE(text.size(), 3u) << hex(bits);
    ASSERT_LE(text.size(), 14u) << hex(bits);
    EXPECT_TRUE(text.front() == ' ' || text.front() == '-') << hex(bits);
    EXPECT_EQ(text.back(), ' ') << hex(bits);
    if (text.find_first_of("E#") == std::string::npos) {
        EXPECT_LE(text.size(), 10u) << hex(bits);
    }
}

void expect_same_as_reference(const std::vector<std::uint32_t>& patterns) {
    std::size_t mismatches = 0;
    std::string first_ones;
    for (const std::uint32_t bits : patterns) {
        const std::string got = format_number(from_bits(bits));
        const std::string expected = reference_format_number(from_bits(bits));
        if (got != expected && ++mismatches <= 5) {
            first_ones += "\n  " + hex(bits) + ": \"" + got + "\", expected \"" + expected + "\"";
        }
        expect_shape(got, bits);
    }
    EXPECT_EQ(mismatches, 0u) << "of " << patterns.size() << first_ones;
}

// The patterns from center - radius to center + radius, for both signs.
void add_window(std::vector<std::uint32_t>& out, std::uint32_t center, std::uint32_t radius) {
    const std::uint32_t magnitude = center & 0x7FFFFFFFu;
    for (std::uint32_t i = magnitude - std::min(radius, magnitude); i <= magnitude + radius; ++i) {
        out.push_back(i);
        out.push_back(i | 0x80000000u);
    }
}

std::uint32_t nearest_single(const std::string& decimal) {
    return torvex::bit_cast<std::uint32_t>(std::strtof(decimal.c_str(), nullptr));
}

TEST(NumberTextSample, EveryExponentAndSign) {
    Sampler sampler;
    std::vector<std::uint32_t> patterns;
    const std::uint32_t fixed_fractions[] = {0, 1, 2, 3, 0x3FFFFF, 0x400000, 0x400001, 0x7FFFFE, 0x7FFFFF};
    for (std::uint32_t top = 0; top < 512; ++top) { // sign bit and biased exponent
        for (const std::uint32_t fraction : fixed_fractions) {
            patterns.push_back(top << 23 | fraction);
        }
        for (int i = 0; i < 2500; ++i) {
            patterns.push_back(top << 23 | sampler.below(0x800000));
        }
    }
    expect_same_as_reference(patterns);
}

TEST(NumberTextSample, Subnormals) {
    std::vector<std::uint32_t> patterns;
    add_window(patterns, 0x00000000, 20000);
    add_window(patterns, 0x00800000, 20000); // the largest subnormals and the smallest normal values
    expect_same_as_reference(patterns);
}

// Every single-digit value d x 10^k and its neighbours: where the digits shrink to a few, the form
// changes (1E-07 against 1.5E-07, .0000001 against 1E-08), and 9.9999995 x 10^k carries into a new
// power of ten (9999999.5 is the edge of the fixed form).
TEST(NumberTextSample, AroundPowersOfTenAndSingleDigits) {
    std::vector<std::uint32_t> patterns;
    for (int k = -46; k <= 38; ++k) {
        for (int d = 1; d <= 9; ++d) {
            add_window(patterns, nearest_single(std::to_string(d) + "e" + std::to_string(k)), 64);
        }
        add_window(patterns, nearest_single("9.9999995e" + std::to_string(k)), 256);
    }
    expect_same_as_reference(patterns);
}

// Short decimals of n digits at exponent E, around the limit n - E <= 7 of the fixed form.
TEST(NumberTextSample, ShortDecimalsAtTheFormLimit) {
    Sampler sampler;
    std::vector<std::uint32_t> patterns;
    for (int e = -7; e <= 8; ++e) {
        for (int n = 1; n <= 7; ++n) {
            for (int i = 0; i < 200; ++i) {
                std::string digits = std::to_string(1 + sampler.below(9));
                for (int j = 1; j < n; ++j) {
                    digits += static_cast<char>('0' + sampler.below(10));
                }
                add_window(patterns, nearest_single("." + digits + "e" + std::to_string(e)), 4);
            }
        }
    }
    expect_same_as_reference(patterns);
}

// Exact halves: c / 2^s with c odd and c x 5^s having `digits` digits ending in 5 are the values
// whose expansion stops at a 5 in that place. At the 8th place they round up (never to even); at the
// 17th place they decide the 16th digit. Their neighbours are the nearest values that are not halves.
void add_halves(std::vector<std::uint32_t>& out, int digits, int s_first, int s_last, int per_s) {
    Sampler sampler;
    const double low = std::pow(10.0, digits - 1);
    const double high = std::pow(10.0, digits);
    for (int s = s_first; s <= s_last; ++s) {
        const double pow5 = std::pow(5.0, s);
        const double c_low = std::ceil(low / pow5);
        const double c_high = std::min(std::floor((high - 1) / pow5), 16777215.0);
        for (int i = 0; i < per_s && c_low <= c_high; ++i) {
            auto c = static_cast<std::uint32_t>(c_low) +
                     sampler.below(static_cast<std::uint32_t>(c_high - c_low + 1));
            c |= 1;
            if (s == 0 && c % 10 != 5) {
                c = c / 10 * 10 + 5;
            }
            if (c < c_low || c > c_high) {
                continue;
            }
            add_window(out, torvex::bit_cast<std::uint32_t>(std::ldexp(static_cast<float>(c), -s)), 1);
        }
    }
}

TEST(NumberTextSample, HalvesAtTheEighthDigit) {
    std::vector<std::uint32_t> patterns;
    add_halves(patterns, 8, 0, 11, 8000);
    patterns.push_back(0x3A000000); // 0.00048828125 = 5^11 / 10^11
    expect_same_as_reference(patterns);
}

TEST(NumberTextSample, HalvesAtTheSeventeenthDigit) {
    std::vector<std::uint32_t> patterns;
    add_halves(patterns, 17, 13, 24, 8000);
    expect_same_as_reference(patterns);
}

} // namespace
} // namespace torvex::testing
