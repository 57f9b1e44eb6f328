#pragma once
// The program's ends other than the normal one: the fatal error report, the interrupt report and the
// closing steps they share, with the exit statuses a script can tell apart.
#include <cstdint>

#include "numeric/checked.h"

namespace torvex {

// Exit statuses: a script can tell a good run from a failed one.
inline constexpr int kStatusNormal = 0;
inline constexpr int kStatusFatal = 1;
inline constexpr int kStatusInterrupt = 130;
inline constexpr int kStatusHangup = 129; // the terminal went away

[[noreturn]] void fatal_error(std::uint16_t code, Address where);
// An arithmetic fault of a formula, reported at the cursor as a fatal error.
[[noreturn]] inline void report_fault(const ArithmeticFault& fault) { fatal_error(fault.code, fault.where); }
[[noreturn]] void user_break();
// The common end: with a non-zero reason, and both keyboard and screen the terminal, the prompt line
// and one key; then the console given back and the program ended with status.
[[noreturn]] void closing_steps(int reason, int status);
inline constexpr int kReasonInterrupt = 255;

} // namespace torvex
