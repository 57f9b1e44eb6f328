#pragma once
// The program ends in one place: end_program, fatal_error and user_break throw this, and only main
// and the test harness catch it, so that every owner of a resource is unwound.
namespace torvex {

struct EndOfProgram {
    int status = 0;
};

} // namespace torvex
