#pragma once
// The arithmetic environment of the formulas, the fatal error report and the interrupt report.
#include <cstdint>

#include "numeric/extended.h"

namespace torvex {

inline constexpr std::uint16_t kIllegalCall = 5;  // "Chiamata di funzione non lecita"
inline constexpr std::uint16_t kOverflow = 6;     // "Overflow"
inline constexpr std::uint16_t kDivByZero = 11;   // "Divisione per zero"

// Exit statuses: a script can tell a good run from a failed one.
inline constexpr int kStatusNormal = 0;
inline constexpr int kStatusFatal = 1;
inline constexpr int kStatusInterrupt = 130;
inline constexpr int kStatusHangup = 129; // the terminal went away

struct Address {
    std::uint16_t segment;
    std::uint16_t offset;
};

[[noreturn]] void fatal_error(std::uint16_t code, Address where);
[[noreturn]] void user_break();
// The common end: with a non-zero reason, and both keyboard and screen the terminal, the prompt line
// and one key; then the console given back and the program ended with status.
[[noreturn]] void closing_steps(int reason, int status);
inline constexpr int kReasonInterrupt = 255;

// The code for the flags one operation raised (0: none): sqrt of a negative 5, other invalid 6,
// division by zero 11, overflow 6.
std::uint16_t fault_code(const ext::Flags& flags, bool is_sqrt);

// Checked operations: each one ends the program through fatal_error at its own address when it faults.
using X = ext::Extended;
X checked_add(X a, X b, Address where);
X checked_sub(X a, X b, Address where);
X checked_mul(X a, X b, Address where);
X checked_div(X a, X b, Address where);
X checked_sqrt(X a, Address where);
float checked_store(X a, Address where); // rounding to Single; overflow faults
inline X widen(float v) { return ext::from_single(v); }

} // namespace torvex
