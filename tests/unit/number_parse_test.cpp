// The typed-line grammar and its conversion: each case is a line and the status and Single bits
// that must come out of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "numeric/bit_cast.h"
#include "numeric/number_parse.h"

namespace torvex::testing {
namespace {

constexpr ParseStatus kOk = ParseStatus::Ok;
constexpr ParseStatus kRefused = ParseStatus::Refused;
constexpr ParseStatus kOverflow = ParseStatus::Overflow;
constexpr ParseStatus kMismatch = ParseStatus::TypeMismatch;

struct Case {
    std::string line;
    ParseStatus status;
    std::uint32_t bits = 0; // checked only with kOk
};

const char* status_name(ParseStatus s) {
    switch (s) {
    case ParseStatus::Ok: return "Ok";
    case ParseStatus::Refused: return "Refused";
    case ParseStatus::Overflow: return "Overflow";
    case ParseStatus::TypeMismatch: return "TypeMismatch";
    }
    return "?";
}

void check_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::string shown = c.line.size() <= 60 ? c.line : c.line.substr(0, 60) + "...";
        SCOPED_TRACE("line \"" + shown + "\" (" + std::to_string(c.line.size()) + " bytes)");
        const auto r = parse_number(c.line);
        EXPECT_STREQ(status_name(r.status), status_name(c.status));
        if (c.status == kOk && r.status == kOk) {
            EXPECT_EQ(torvex::bit_cast<std::uint32_t>(r.value), c.bits)
                << std::hex << "got " << torvex::bit_cast<std::uint32_t>(r.value) << " = " << r.value;
        }
    }
}

// Bits of some values used below.
constexpr std::uint32_t kZero = 0x00000000;
constexpr std::uint32_t kTwelve = 0x41400000;
constexpr std::uint32_t kThousand = 0x447A0000;
constexpr std::uint32_t kMinusOne = 0xBF800000;
constexpr std::uint32_t kFifteen = 0x41700000;
constexpr std::uint32_t kThirtyOne = 0x41F80000;
constexpr std::uint32_t kLargest = 0x7F7FFFFF;
constexpr std::uint32_t kMinus2p31 = 0xCF000000;
constexpr std::uint32_t k2p31 = 0x4F000000;
constexpr std::uint32_t kMinus32768 = 0xC7000000;
constexpr std::uint32_t k32767 = 0x46FFFE00;
constexpr std::uint32_t k65535 = 0x477FFF00;

TEST(NumberParse, EntryLineEdgeCases) {
    check_cases({
        {"12", kOk, kTwelve},
        {" 12 ", kOk, kTwelve},
        {"-3.5", kOk, 0xC0600000},
        {".5", kOk, 0x3F000000},
        {"1e3", kOk, kThousand},
        {"1E3", kOk, kThousand},
        {"1D3", kOk, kThousand},
        {"1d3", kOk, kThousand},
        {"1 000", kOk, kThousand},
        {"+ 2 . 5 e - 1", kOk, 0x3E800000},
        {"0.1", kOk, 0x3DCCCCCD},
        {"", kOk, kZero},
        {"   ", kOk, kZero},
        {"-", kOk, kZero},
        {".", kOk, kZero},
        {"E5", kOk, kZero},
        {"5E", kOk, 0x40A00000},
        {"12%", kOk, kTwelve},
        {"12&", kOk, kTwelve},
        {"12!", kOk, kTwelve},
        {"12#", kOk, kTwelve},
        {"12 %", kOk, kTwelve},
        {"-32768%", kOk, kMinus32768},
        {"&H1F", kOk, kThirtyOne},
        {"&h1f", kOk, kThirtyOne},
        {"&HFFFF", kOk, kMinusOne},
        {"&HFFFF&", kOk, k65535},
        {"&H-10", kOk, 0xC1800000},
        {"&17", kOk, kFifteen},
        {"&O17", kOk, kFifteen},
        {"3.4028235E38", kOk, kLargest},
        {"1E-50", kOk, kZero},
        {"abc", kRefused},
        {"12abc", kRefused},
        {"1,2", kRefused},
        {"7,5", kRefused},
        {"1.2.3", kRefused},
        {"1E5.5", kRefused},
        {"++5", kRefused},
        {"12%%", kRefused},
        {"& H10", kRefused},
        {"1E39", kOverflow},
        {"3.5E38", kOverflow},
        {"-1E40", kOverflow},
        {"1E400", kOverflow},
        {"1.5%", kMismatch},
        {"12.%", kMismatch},
        {"1E2%", kMismatch},
        {"32768%", kMismatch},
        {"%", kMismatch},
        {"2147483648&", kMismatch},
        {"&H10000%", kMismatch},
    });
}

TEST(NumberParse, DecimalGrammar) {
    check_cases({
        {"- 5", kOk, 0xC0A00000},
        {"+", kOk, kZero},
        {"-E5", kOk, kZero},
        {"D", kOk, kZero},
        {"5E+", kOk, 0x40A00000},
        {"5 e 1", kOk, 0x42480000},       // 50
        {"1 2 3 . 4 5", kOk, 0x42F6E666}, // 123.45
        {"1E 1 2", kOk, 0x5368D4A5},      // 1E12: the exponent's digits close up too
        {"1 2 %", kOk, kTwelve},
        {"12 ! ", kOk, kTwelve},
        {"12.", kOk, kTwelve},
        {"0012", kOk, kTwelve},
        {"1.2.", kRefused}, // the second point is not part of the number
        {"1..", kRefused},
        {"5-", kRefused},
        {"--5", kRefused},
        {"1E5E5", kRefused},
        {"1E--5", kRefused},
        {"12 3.4 x", kRefused},
        {"12!!", kRefused},
        {"12%3", kRefused},
        {"12&H1", kRefused},
        {"-&17", kRefused}, // a radix form has no sign before its "&"
        {"\t12", kRefused}, // only the blank is a blank
        // clang-format off
        {std::string("12\0" "3", 4), kRefused},
        // clang-format on
        {"\xFF", kRefused},
        {"1e3\xE6", kRefused},
    });
}

TEST(NumberParse, DecimalSuffixRules) {
    check_cases({
        {"32767%", kOk, k32767},
        {"00032767%", kOk, k32767},
        {"-0%", kOk, kZero},
        {"0&", kOk, kZero},
        {"-32769%", kMismatch},
        {"2147483647&", kOk, k2p31},
        {"-2147483648&", kOk, kMinus2p31},
        {"-2147483649&", kMismatch},
        {"12345678901234567890%", kMismatch}, // dropped digits still make it large
        {"5E%", kMismatch},                   // an exponent letter is an exponent
        {".%", kMismatch},
        {"-%", kMismatch},
        {"&", kOk, kZero},    // a radix form without digits, not a suffix
        {"1E39%", kMismatch}, // the suffix is checked before the value
        {"1E39!", kOverflow},
    });
}

TEST(NumberParse, RadixForms) {
    check_cases({
        {"&HFFFFFFFF", kOk, kMinusOne},
        {"&H80000000", kOk, kMinus2p31},
        {"&H8000", kOk, kMinus32768},
        {"&H7FFF", kOk, k32767},
        {"&H10000", kOk, 0x47800000}, // 65536: outside the 16-bit rule
        {"&H-FFFF", kOk, 0xC77FFF00}, // -65535
        {"&H+10", kOk, 0x41800000},
        {"&O177777", kOk, kMinusOne},
        {"&37777777777", kOk, kMinusOne},
        {"  &o17  ", kOk, kFifteen},
        {"&HFFFF%", kOk, kMinusOne},
        {"&HFFFFFFFF%", kOk, kMinusOne},
        {"&H-FFFF%", kMismatch},
        {"&H7FFFFFFF&", kOk, k2p31},
        {"&H80000000&", kMismatch},
        {"&H-80000000&", kOk, kMinus2p31},
        {"&H-80000001&", kMismatch},
        {"&HFFFF!", kOk, kMinusOne},
        {"&H 10", kRefused},
        {"&H10 %", kRefused}, // no blank before a radix form's suffix
        {"&HG", kRefused},
        {"&8", kRefused},
        {"&O8", kRefused},
        {"&H1.5", kRefused},
        {"&H1F&H", kRefused},
        {"&H--1", kRefused},
    });
}

// Lines whose value is ours to choose: digits beyond 32 bits wrap modulo 2^32 and fail both
// integer suffixes; a radix form without digits is 0.
TEST(NumberParse, RadixChosenValues) {
    check_cases({
        {"&H", kOk, kZero},
        {"&O", kOk, kZero},
        {"&H-", kOk, kZero},
        {"&+", kOk, kZero},
        {"&H%", kOk, kZero},
        {"&&", kOk, kZero},
        {"&H100000000", kOk, kZero},
        {"&H123456789", kOk, 0x4E0D159E}, // 0x23456789
        {"&H10000FFFF", kOk, kMinusOne},  // 0xFFFF, then the 16-bit rule
        {"&H1FFFFFFFF&", kMismatch},
        {"&H10000FFFF%", kMismatch},
    });
}

TEST(NumberParse, OverflowThreshold) {
    // The doubles on either side of 2^128 - 2^103, the first one that rounds to infinity as a Single.
    check_cases({
        {"3.40282356779733642E38", kOk, kLargest},
        {"-3.40282356779733642E38", kOk, 0xFF7FFFFF},
        {"3.40282356779733643E38", kOverflow},
        {"3.4028235677973366E38", kOverflow},
        {"-3.40282356779733643E38", kOverflow},
        {"340282356779733642748073463979561713663", kOk, kLargest}, // one below the midpoint
        {"1E308", kOverflow},
        {"1.8E308", kOverflow}, // beyond the double range
        {"1E99999999999999999999999", kOverflow},
    });
}

TEST(NumberParse, TinyValuesUnderflowGradually) {
    check_cases({
        {"1E-40", kOk, 0x000116C2},
        {"-1E-40", kOk, 0x800116C2},
        {"1.4E-45", kOk, 0x00000001},
        {"7.1E-46", kOk, 0x00000001},
        {"7E-46", kOk, kZero}, // below half the smallest denormal
        {"1.17549435E-38", kOk, 0x00800000},
        {"1E-30", kOk, 0x0DA24260},
        {"-1E-50", kOk, kZero}, // a zero is +0
        {"1E-99999999999999999999999", kOk, kZero},
        {"0E99999999999999999999999", kOk, kZero},
    });
}

TEST(NumberParse, LongMantissasDropDigitsWithoutRounding) {
    const std::string zeros(300, '0');
    check_cases({
        // 2^53 + 2^29 + 1 is a tie between two doubles, and the even one is a tie between two
        // Singles: the 19th digit would break both ties upwards if it were rounded in.
        {"9007199791611905", kOk, 0x5A000000},
        {"9007199791611905.001", kOk, 0x5A000000},
        {"9007199791611905.01", kOk, 0x5A000001}, // 18 digits: kept, above the tie
        {"1234567890123456789", kOk, 0x5D891088},
        {"1234567890123456789012", kOk, 0x6285DA24}, // dropped digits count for the magnitude
        {"0.000000000000000000000000000001", kOk, 0x0DA24260},
        {"1" + zeros + "E-300", kOk, 0x3F800000},
        {"0." + zeros + "1E301", kOk, 0x3F800000},
        {zeros + "12", kOk, kTwelve},
    });
}

TEST(NumberParse, LongAndGarbageLines) {
    std::string garbage;
    for (int i = 0; i < 255; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
    check_cases({
        {std::string(255, '9'), kOverflow},
        {std::string(255, '0'), kOk, kZero},
        {std::string(255, ' '), kOk, kZero},
        {std::string(254, ' ') + "7", kOk, 0x40E00000},
        {std::string(100000, '1') + "E-99980", kOk, 0x5F1A3299}, // 1.11111111111111111E19
        {std::string(100000, '1') + "E-99960", kOverflow},
        {std::string(100000, '1') + "E-100100", kOk, kZero},
        {garbage, kRefused},
        {std::string(255, '.'), kRefused},
        {std::string(255, '&'), kRefused},
        {std::string(255, 'E'), kRefused},
    });
}

} // namespace
} // namespace torvex::testing
