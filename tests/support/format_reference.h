#pragma once
// A slow, plainly exact second way to the number text of a Single, for tests and the sweep tool.
//
// The digits come from the C library: the Single widened to double is the same value, and "%.120e"
// prints 121 significant digits of it exactly. A Single has at most 112 significant digits (an odd
// significand below 2^24 times 5^149 at most), so the printout is the whole expansion followed by zeros;
// that is checked on every call. Both roundings are then done on the decimal string, as by hand.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numeric/bit_cast.h"

namespace torvex::testing {

// The whole decimal expansion of |value| (finite, not zero): its significant digits, first one not 0,
// and the exponent E with magnitude = 0.(digits) x 10^E.
struct ExactDecimal {
    std::string digits;
    int exponent;
};

inline ExactDecimal exact_decimal(float value) {
    char printed[160];
    const int length =
        std::snprintf(printed, sizeof printed, "%.120e", std::fabs(static_cast<double>(value)));
    // printed is "d.<120 digits>e<sign><digits>"
    if (length < 125 || printed[1] != '.' || printed[122] != 'e') {
        std::abort();
    }
    ExactDecimal exact{std::string(1, printed[0]) + std::string(printed + 2, 120),
                       std::atoi(printed + 123) + 1};
    if (exact.digits.find_first_not_of('0', 112) != std::string::npos) {
        std::abort(); // the printout was not the whole expansion
    }
    return exact;
}

// Keeps the first `keep` digits of a longer digit string, rounded half up by the digit after them.
// A carry out of the first digit gives "1" followed by zeros and raises the exponent.
inline ExactDecimal round_string_half_up(const ExactDecimal& in, std::size_t keep) {
    ExactDecimal out{in.digits.substr(0, keep), in.exponent};
    if (in.digits[keep] < '5') {
        return out;
    }
    for (std::size_t i = keep; i-- > 0;) {
        if (out.digits[i] != '9') {
            ++out.digits[i];
            return out;
        }
        out.digits[i] = '0';
    }
    out.digits = "1" + std::string(keep - 1, '0');
    ++out.exponent;
    return out;
}

inline std::string layout(const std::string& d, int e) {
    const int n = static_cast<int>(d.size());
    if (e <= 7 && n - e <= 7) {
        if (e >= n) {
            return d + std::string(static_cast<std::size_t>(e - n), '0');
        }
        if (e > 0) {
            return d.substr(0, static_cast<std::size_t>(e)) + "." + d.substr(static_cast<std::size_t>(e));
        }
        return "." + std::string(static_cast<std::size_t>(-e), '0') + d;
    }
    std::string body = d.substr(0, 1);
    if (n > 1) {
        body += "." + d.substr(1);
    }
    const int shown = e - 1;
    const int magnitude = std::abs(shown);
    body += shown < 0 ? "E-" : "E+";
    body += std::to_string(magnitude / 10) + std::to_string(magnitude % 10);
    return body;
}

// The number text of a finite value other than zero, from its exact expansion.
inline std::string finite_text(bool negative, const ExactDecimal& exact) {
    const ExactDecimal sixteen = round_string_half_up(exact, 16);
    ExactDecimal seven = round_string_half_up(sixteen, 7);
    seven.digits.erase(seven.digits.find_last_not_of('0') + 1);
    return (negative ? "-" : " ") + layout(seven.digits, seven.exponent) + " ";
}

inline std::string reference_format_number(float value) {
    const auto bits = torvex::bit_cast<std::uint32_t>(value);
    const bool negative = (bits & 0x80000000u) != 0;
    const std::string sign_cell = negative ? "-" : " ";
    if ((bits & 0x7F800000u) == 0x7F800000u) {
        if ((bits & 0x007FFFFFu) == 0) {
            return sign_cell + "1.#INF ";
        }
        return bits == 0xFFC00000u ? "-1.#IND " : sign_cell + "1.#NAN ";
    }
    if ((bits & 0x7FFFFFFFu) == 0) {
        return " 0 ";
    }
    return finite_text(negative, exact_decimal(value));
}

} // namespace torvex::testing
