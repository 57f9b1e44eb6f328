#pragma once
// The program's ends other than the normal one: the fatal error report, the interrupt report and the
// closing steps they share, with the exit statuses a script can tell apart.
#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/checked.h"
#include "terminal/interfaces.h"

namespace torvex {

// Exit statuses: a script can tell a good run from a failed one.
inline constexpr int kStatusNormal = 0;
inline constexpr int kStatusFatal = 1;
inline constexpr int kStatusInterrupt = 130;
inline constexpr int kStatusHangup = 129;     // the terminal went away
inline constexpr int kStatusBrokenPipe = 141; // what a shell shows for a program a broken pipe stopped
inline constexpr int kStatusIoError = 74;     // a read or write of the standard streams failed

[[noreturn]] void fatal_error(std::uint16_t code, Address where);
// The report's one row for a fault: its message, the module and the address ("Divisione per zero nel
// modulo VARPEN6  all'indirizzo 1A20:0028"), the same words wherever it is shown.
std::string fault_report(std::uint16_t code, Address where);
// An arithmetic fault of a formula, reported at the cursor as a fatal error.
[[noreturn]] inline void report_fault(const ArithmeticFault& fault) { fatal_error(fault.code, fault.where); }
[[noreturn]] void user_break();
// The common end: with a non-zero reason, and both keyboard and screen the terminal, the prompt line
// and one key; then the console given back, the note (if any) left for the user on standard error,
// and the program ended with status. A write that fails on the way decides the end instead.
[[noreturn]] void closing_steps(int reason, int status, std::string_view note = {});
// A write of the display failed: the console given back, then a broken pipe ends quietly (141), a
// hung-up terminal as a hang-up does (129), and any other error with its name on standard error (74).
[[noreturn]] void output_failed(const IoFailure& failure);
// A read of the keys failed (other than an end of input or a hang-up): ends as closing_steps does,
// with the error named on standard error (74).
[[noreturn]] void input_failed(const IoFailure& failure);
inline constexpr int kReasonInterrupt = 255;

} // namespace torvex
