// Fuzzes the typed-line reader: any line must parse without a crash or undefined behaviour, give a
// finite value when accepted, and not change when blanks are added at its ends. Plain decimal lines
// that the exact path covers (at most 18 significant digits, a power of ten of at most 27) must
// agree with the C library's correctly rounded strtold, rounded on to double and then to float.
//
// Each input is tried twice: as raw bytes, and mapped onto the characters of decimal numbers, so
// that most inputs reach the comparison.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/bit_cast.h"
#include "numeric/number_parse.h"

namespace {

using torvex::ParseResult;
using torvex::ParseStatus;

[[noreturn]] void fail(const char* what, std::string_view line) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(line.size()), line.data());
    std::abort();
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The expected result of a plain decimal line (blanks anywhere, optional sign, digits with at most
// one point, optional exponent letter with optional sign and digits), when the exact path covers it.
std::optional<ParseResult> reference(std::string_view line) {
    std::string s;
    for (char c : line)
        if (c != ' ') s += c;
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::string digits;
    long fraction = 0;
    bool point = false;
    for (; i < s.size() && (is_digit(s[i]) || (s[i] == '.' && !point)); ++i) {
        if (s[i] == '.') point = true;
        else {
            digits += s[i];
            fraction += point ? 1 : 0;
        }
    }
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        const bool minus = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        for (; i < s.size() && is_digit(s[i]); ++i)
            if (exponent < 1'000'000) exponent = exponent * 10 + (s[i] - '0');
        if (minus) exponent = -exponent;
    }
    if (i != s.size()) return std::nullopt;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return ParseResult{ParseStatus::Ok, 0.0f};
    const std::string significant = digits.substr(first);
    const long power = exponent - fraction;
    if (significant.size() > 18 || power < -27 || power > 27) return std::nullopt;
    const std::string text = (negative ? "-" : "") + significant + "e" + std::to_string(power);
    const float expected = static_cast<float>(static_cast<double>(std::strtold(text.c_str(), nullptr)));
    if (std::isinf(expected)) return ParseResult{ParseStatus::Overflow, 0.0f};
    return ParseResult{ParseStatus::Ok, expected};
}

// How many lines met the reference, shown when the run ends to tell that the comparison is reached.
// The controlling process of -fork runs no input itself, and stays silent.
struct ComparedCount {
    long lines = 0;
    ~ComparedCount() {
        if (lines > 0) std::fprintf(stderr, "fuzz_parse: %ld lines compared with strtold\n", lines);
    }
};
ComparedCount compared;

bool same(const ParseResult& a, const ParseResult& b) {
    if (a.status != b.status) return false;
    return a.status != ParseStatus::Ok ||
           torvex::bit_cast<std::uint32_t>(a.value) == torvex::bit_cast<std::uint32_t>(b.value);
}

void check_line(std::string_view line) {
    const ParseResult r = torvex::parse_number(line);
    if (r.status == ParseStatus::Ok && !std::isfinite(r.value)) fail("accepted value not finite", line);
    if (line.size() <= 512) {
        const std::string padded = "  " + std::string(line) + "  ";
        if (!same(r, torvex::parse_number(padded))) fail("blanks at the ends changed the result", line);
    }
    const auto expected = reference(line);
    if (!expected) return;
    ++compared.lines;
    if (!same(r, *expected)) {
        std::fprintf(stderr, "status %d value %a, expected status %d value %a\n", static_cast<int>(r.status),
                     static_cast<double>(r.value), static_cast<int>(expected->status),
                     static_cast<double>(expected->value));
        fail("disagrees with strtold", line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    check_line(raw);
    // Digits weigh most, so that mapped lines are mostly numbers with a few signs and letters.
    static constexpr std::string_view kAlphabet = "01234567890123456789012345678901234567899..eEdD+- ";
    std::string mapped;
    mapped.reserve(size);
    for (std::uint8_t b : raw) mapped += kAlphabet[b % kAlphabet.size()];
    check_line(mapped);
    return 0;
}
