// The calculations without any console: the worked values as stored bits, and each kind of fault
// with the address of the step that raised it.
#include <gtest/gtest.h>

#include <functional>

#include "app/formulas.h"
#include "numeric/bit_cast.h"
#include "numeric/number_format.h"

namespace torvex::testing {
namespace {

std::uint32_t bits(float v) { return torvex::bit_cast<std::uint32_t>(v); }

// The worked values, as the screens show them; the round trip FR -> L -> C gives back the very bits.
TEST(Formulas, WorkedValues) {
    EXPECT_EQ(format_number(inductance_for(7000, 100)), " 5.169388 ");
    EXPECT_EQ(format_number(inductance_for(3600, 200)), " 9.772377 ");
    EXPECT_EQ(bits(capacitance_for(7000, inductance_for(7000, 100))), bits(100.0f));
    EXPECT_EQ(format_number(capacitance_for(3600, 10)), " 195.4475 ");
    const ResonantFrequency r = resonant_frequency(200, 10);
    EXPECT_EQ(format_number(r.wavelength_m), " 84.29753 ");
    EXPECT_EQ(format_number(r.fr_khz), " 3558.823 ");
    EXPECT_EQ(format_number(coil_inductance(3, 5, 15)), " 3.188976 ");
    const Winding w = winding(10, 3, 5, 0.8f, kTurnsSegment);
    EXPECT_EQ(format_number(w.turns), " 26.5623 ");
    EXPECT_EQ(format_number(w.gap_mm), " 1.12471 ");
}

struct FaultRow {
    const char* name;
    std::function<void()> step;
    std::uint16_t code;
    Address where;
};

TEST(Formulas, EachFaultNamesItsStep) {
    const FaultRow rows[] = {
        {"L with C 0", [] { inductance_for(7000, 0); }, kDivByZero, {0x1A20, 0x0028}},
        {"L beyond a Single", [] { inductance_for(1, 1e-30f); }, kOverflow, {0x1A20, 0x0030}},
        {"C with FR 0", [] { capacitance_for(0, 5); }, kDivByZero, {0x1A60, 0x0028}},
        {"FR of a negative C", [] { resonant_frequency(-100, 5); }, kIllegalCall, {0x1B40, 0x0018}},
        {"FR of C 0", [] { resonant_frequency(0, 5); }, kDivByZero, {0x1B40, 0x0030}},
        {"coil 0 / 0", [] { coil_inductance(0, 0, 20); }, kOverflow, {0x1C80, 0x0040}},
        {"turns on D 0", [] { turns_for(10, 0, 5, kTurnsForLSegment); }, kDivByZero, {0x1D60, 0x0030}},
        {"one turn", [] { turn_gap(13.75f, 1, 1, kTurnsSegment); }, kDivByZero, {0x1D20, 0x0078}},
        {"gap in mm beyond a Single", [] { gap_in_mm(3e38f, kTurnsSegment); }, kOverflow, {0x1D20, 0x0090}},
    };
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.step();
            ADD_FAILURE() << "no fault";
        } catch (const ArithmeticFault& f) {
            EXPECT_EQ(f.code, row.code);
            EXPECT_EQ(f.where.segment, row.where.segment);
            EXPECT_EQ(f.where.offset, row.where.offset);
        }
    }
}

TEST(Formulas, FewerThanOneTurnIsNotAccepted) {
    EXPECT_FALSE(turns_accepted(0.999999f));
    EXPECT_FALSE(turns_accepted(-20));
    EXPECT_TRUE(turns_accepted(1));
}

} // namespace
} // namespace torvex::testing
