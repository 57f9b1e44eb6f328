#pragma once
// Checked arithmetic for the formulas: each step in the extended type, its flags read, and a step
// that faults raised as an ArithmeticFault with its error code and its own address. What becomes of
// the fault (the report, the end of the program) is the console's business.
#include <cstdint>

#include "numeric/extended.h"

namespace torvex {

inline constexpr std::uint16_t kIllegalCall = 5; // "Chiamata di funzione non lecita"
inline constexpr std::uint16_t kOverflow = 6;    // "Overflow"
inline constexpr std::uint16_t kDivByZero = 11;  // "Divisione per zero"

// Where a step stands in the program, as the report shows it: segment:offset.
struct Address {
    std::uint16_t segment;
    std::uint16_t offset;
};

struct ArithmeticFault {
    std::uint16_t code;
    Address where;
};

// The code for the flags one operation raised (0: none): sqrt of a negative 5, other invalid 6,
// division by zero 11, overflow 6.
std::uint16_t fault_code(const ext::Flags& flags, bool is_sqrt);

// Checked operations: each one throws ArithmeticFault at its own address when it faults.
using X = ext::Extended;
X checked_add(X a, X b, Address where);
X checked_sub(X a, X b, Address where);
X checked_mul(X a, X b, Address where);
X checked_div(X a, X b, Address where);
X checked_sqrt(X a, Address where);
float checked_store(X a, Address where); // rounding to Single; overflow faults
inline X widen(float v) { return ext::from_single(v); }

} // namespace torvex
