#pragma once
// The bracket around one operation of the hardware extended type: the exception flags are cleared
// before it and what it raised is collected into Flags afterwards. Used where the hardware type is
// built (extended_hw.cpp, and the tests' hardware side when the program computes in software).
// The operation inside must store its result through a volatile, so that the compiler does not move
// it outside the bracket.
#include <cfenv>

#include "numeric/extended.h"

// clang otherwise takes the floating-point environment as untouched and moves an operation across
// the bracket (g++ keeps the order by itself and knows no such pragma). It holds for the rest of each
// file that includes this one.
#if defined(__clang__)
#pragma STDC FENV_ACCESS ON
#endif

namespace torvex::ext {

class FlagBracket {
public:
    explicit FlagBracket(Flags& flags) : flags_(flags) { std::feclearexcept(FE_ALL_EXCEPT); }
    ~FlagBracket() {
        const int raised = std::fetestexcept(FE_ALL_EXCEPT);
        flags_.invalid |= (raised & FE_INVALID) != 0;
        flags_.div_by_zero |= (raised & FE_DIVBYZERO) != 0;
        flags_.overflow |= (raised & FE_OVERFLOW) != 0;
        flags_.underflow |= (raised & FE_UNDERFLOW) != 0;
        flags_.inexact |= (raised & FE_INEXACT) != 0;
    }
    FlagBracket(const FlagBracket&) = delete;
    FlagBracket& operator=(const FlagBracket&) = delete;

private:
    Flags& flags_;
};

} // namespace torvex::ext
