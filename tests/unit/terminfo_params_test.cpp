// The program's own evaluator of the integer parameter forms of terminal descriptions.
#include <gtest/gtest.h>

#include "terminal/posix/terminfo_params.h"
#include "unit/terminfo_forms.h"

namespace torvex::testing {
namespace {

TEST(TerminfoParams, IntegerForms) {
    for (const Form& f : kForms) EXPECT_EQ(expand_parameters(f.cap, {f.p1, f.p2}), f.want) << f.cap;
}

TEST(TerminfoParams, CharacterZeroIsNeverSent) { EXPECT_EQ(expand_parameters("%p1%c", {0}), "\x80"); }

// The string forms, the malformed ones, and a string of the older form that pops values it never
// pushed (see terminfo_params.h for why each).
TEST(TerminfoParams, StringFormsMalformedFormsAndUnpushedValuesAreAbsent) {
    for (const char* cap : {"\x1b[%p1%s;%p2%sH",
                            "\x1b[%p1%l%dX",
                            "%p1%:-10s",
                            "%p1%10s",
                            "%p1%.2s",
                            "%p0%d",
                            "%pa",
                            "%{12",
                            "%{x}",
                            "%'a",
                            "%P!",
                            "%g1",
                            "%",
                            "%p1%123d",
                            "%p1%5.100d",
                            "%p1%:",
                            "\x1b[%i%d;%dH",
                            "\x1b[%dX",
                            "%+%d",
                            "%%p1%d"})
        EXPECT_EQ(expand_parameters(cap, {11, 39}), std::nullopt) << cap;
}

TEST(TerminfoParams, ResultsBeyondTheLimitAreAbsent) {
    EXPECT_EQ(expand_parameters("abcd", {}, 4), "abcd");
    EXPECT_EQ(expand_parameters("abcde", {}, 4), std::nullopt);
    EXPECT_EQ(expand_parameters("%p1%99d", {1}, 50), std::nullopt);
}

} // namespace
} // namespace torvex::testing
