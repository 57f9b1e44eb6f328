// The antenna calculations' formulas against their own tables and identities: the trap's reactance and
// its inverse, the portable elementary functions, Nagaoka's coefficient, the elliptic integrals, the
// wire gauges, the coil and coax-trap solvers, and the dipole designer's refusals.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "antenna/coil.h"
#include "antenna/dipole_design.h"
#include "antenna/portable_math.h"
#include "antenna/trap.h"

namespace torvex::antenna {
namespace {

TEST(AntennaTrap, ReactanceIsInductiveBelowResonanceAndCapacitiveAbove) {
    // W3DZZ's trap: 8.2 uH with 60 pF, f0 7.18 MHz.
    const double l = 8.2e-6;
    const double c = 60e-12;
    EXPECT_NEAR(trap_resonance(l, c), 7.18e6, 0.005e6);
    const double x80 = trap_reactance(l, c, 3.6e6);
    EXPECT_NEAR(x80, 2 * kPi * 3.6e6 * l / (1 - std::pow(3.6 / 7.1816, 2)), 0.5);
    EXPECT_GT(x80, 0);
    EXPECT_LT(trap_reactance(l, c, 14.2e6), 0);
    // Below f0 it acts as the larger inductance L / (1 - (f/f0)^2); above, as a capacitance.
    EXPECT_GT(effective_inductance(x80, 3.6e6), l);
    EXPECT_GT(effective_capacitance(trap_reactance(l, c, 14.2e6), 14.2e6), 0);
}

TEST(AntennaTrap, InverseGivesTheReactanceBackAndKeepsTheFactor) {
    struct Case {
        double f0, f, x;
    };
    for (const Case k : {Case{7.1e6, 3.6e6, 300}, Case{14.15e6, 7.1e6, 450}, Case{3.6e6, 1.85e6, 250},
                         Case{7.1e6, 14.2e6, -200}}) {
        const LC lc = trap_for_reactance(k.f0, k.f, k.x);
        EXPECT_NEAR(trap_resonance(lc.l_h, lc.c_f) / k.f0, 1, 1e-12);
        EXPECT_NEAR(trap_reactance(lc.l_h, lc.c_f, k.f) / k.x, 1, 1e-12);
    }
    // Without (1 - (f/f0)^2) the inductance comes out 1 / (1 - (f/f0)^2) times too large: at a trap of
    // 14.2 MHz showing 300 ohm on 7.1 MHz the faulty form would give 4.48 uH against our 3.36 uH.
    const LC lc = trap_for_reactance(14.2e6, 7.1e6, 300);
    EXPECT_NEAR(lc.l_h * 1e6, 300 * 0.75 / (2 * kPi * 7.1), 1e-9);
}

TEST(AntennaPortableMath, AgreesWithTheLibraryToAFewUlps) {
    for (int i = -81; i <= 81; ++i) {
        const double x = 0.37 * i;
        EXPECT_NEAR(pexp(x), std::exp(x), 4e-16 * std::exp(x)) << x;
        EXPECT_NEAR(psin(x), std::sin(x), 4e-16) << x;
        EXPECT_NEAR(pcos(x), std::cos(x), 4e-16) << x;
        EXPECT_NEAR(patan(x), std::atan(x), 4e-16) << x;
        EXPECT_NEAR(pasinh(x), std::asinh(x), 4e-16 * (1 + std::fabs(std::asinh(x)))) << x;
    }
    for (double x : {1e-300, 1e-9, 0.5, 0.999999, 1.0, 1.000001, 2.0, 3e7, 1e300}) {
        EXPECT_NEAR(plog(x), std::log(x), 4e-16 * (1 + std::fabs(std::log(x)))) << x;
    }
    EXPECT_NEAR(pasinh(1e-12), 1e-12, 1e-27);
    EXPECT_EQ(pexp(0), 1.0);
    EXPECT_EQ(plog(1), 0.0);
}

TEST(AntennaCoil, NagaokaMatchesTheTableToItsPrintedDigits) {
    // Nagaoka's coefficient against D / l, to the four digits the handbooks' tables print.
    struct Row {
        double d_over_l, k;
    };
    for (const Row r : {Row{0.1, 0.9588}, Row{0.2, 0.9201}, Row{0.5, 0.8181}, Row{1, 0.6884}, Row{2, 0.5255},
                        Row{4, 0.3654}, Row{10, 0.2033}}) {
        EXPECT_NEAR(nagaoka(r.d_over_l, 1), r.k, 0.00005) << r.d_over_l;
        // Lundin's approximation agrees to about 3e-6 everywhere.
        EXPECT_NEAR(nagaoka_lundin(r.d_over_l, 1), nagaoka(r.d_over_l, 1), 3e-6) << r.d_over_l;
    }
    for (int i = 0; i < 36; ++i) {
        const double x = 0.01 * std::pow(1.3, i);
        EXPECT_NEAR(nagaoka_lundin(x, 1), nagaoka(x, 1), 3e-6) << x;
    }
    EXPECT_NEAR(nagaoka(0.001, 1), 1, 0.001); // a long coil is a current sheet of its own length
}

TEST(AntennaCoil, EllipticIntegralsAtKnownPoints) {
    EXPECT_NEAR(elliptic_k(0), kPi / 2, 1e-15);
    EXPECT_NEAR(elliptic_e(0), kPi / 2, 1e-15);
    const double s = std::sqrt(0.5);
    EXPECT_NEAR(elliptic_k(s), 1.8540746773013719, 1e-15);
    EXPECT_NEAR(elliptic_e(s), 1.3506438810476755, 1e-15);
}

TEST(AntennaCoil, WireGaugesAndTheirTexts) {
    // The gauge's definition: 0000 is 0.46 in, 36 is 0.005 in.
    EXPECT_NEAR(awg_diameter(-3), 0.46 * 0.0254, 1e-12);
    EXPECT_NEAR(awg_diameter(36), 0.005 * 0.0254, 1e-12);
    EXPECT_NEAR(awg_diameter(14) * 1e3, 1.628, 0.0005);
    EXPECT_NEAR(awg_diameter(10) * 1e3, 2.588, 0.0005);
    struct Text {
        const char* text;
        int gauge; // 99: not a gauge
    };
    for (const Text t : {Text{"14AWG", 14}, Text{"14 awg", 14}, Text{"AWG14", 14}, Text{"#14", 14},
                         Text{"#0000", -3}, Text{"4/0 AWG", -3}, Text{"00AWG", -1}, Text{"0AWG", 0},
                         Text{"40AWG", 40}, Text{"41AWG", 99}, Text{"14", 99}, Text{"#", 99},
                         Text{"014AWG", 99}, Text{"1.5AWG", 99}, Text{"-2AWG", 99}, Text{"5/0AWG", 99}}) {
        const std::optional<int> g = parse_awg(t.text);
        if (t.gauge == 99) EXPECT_FALSE(g.has_value()) << t.text;
        else EXPECT_EQ(g.value_or(99), t.gauge) << t.text;
    }
}

TEST(AntennaCoil, SolenoidAndItsInverseAgreeAndRefuseWhatCannotBeWound) {
    const Solenoid coil{0.05, 0.05, 20, 1.6e-3};
    const SolenoidAnswer a = solenoid(coil);
    ASSERT_EQ(a.fault, CoilFault::none);
    // Round wire has less inductance than the current sheet; the screens' formula is near it at l = D.
    EXPECT_LT(a.result.l_h, a.result.l_sheet_h);
    EXPECT_NEAR(a.result.l_screens_h / a.result.l_h, 1, 0.05);
    EXPECT_FALSE(a.result.screens_out_of_range);
    // Medhurst: 0.46 D pF at l = D (D in cm).
    EXPECT_NEAR(a.result.c_self_f * 1e12, 0.4626 * 5, 0.001);
    EXPECT_NEAR(a.result.srf_hz, 1 / (2 * kPi * std::sqrt(a.result.l_h * a.result.c_self_f)), 1);
    const SolenoidAnswer back = solenoid_turns_for(a.result.l_h, coil.diameter, coil.length, coil.wire);
    ASSERT_EQ(back.fault, CoilFault::none);
    EXPECT_NEAR(back.turns, 20, 1e-9);

    EXPECT_EQ(solenoid({0.05, 0.01, 20, 1.6e-3}).fault, CoilFault::wire_does_not_fit);
    EXPECT_EQ(solenoid({0.05, 0.05, 0.5, 1.6e-3}).fault, CoilFault::size);
    EXPECT_EQ(solenoid({0, 0.05, 10, 1.6e-3}).fault, CoilFault::size);
    EXPECT_EQ(solenoid_turns_for(1, 0.05, 0.05, 1.6e-3).fault, CoilFault::inductance_out_of_reach);
    EXPECT_TRUE(solenoid({0.1, 0.02, 5, 1e-3}).result.screens_out_of_range);
}

TEST(AntennaCoil, CoaxTrapTurnsSolveTheResonanceExactly) {
    const CoaxTrapInput rg58{0.04, 0.00495, coax_capacitance(50, 0.66)};
    EXPECT_NEAR(rg58.c_per_m * 1e12, 101.1, 0.1);
    for (double f : {3.6e6, 7.1e6, 14.15e6, 28.5e6}) {
        const CoaxTrapAnswer a = coax_trap_for(rg58, f);
        ASSERT_EQ(a.fault, CoaxFault::none) << f;
        EXPECT_NEAR(a.result.f0_hz / f, 1, 1e-12) << f;
        EXPECT_NEAR(coax_trap_of(rg58, a.result.turns).result.f0_hz / f, 1, 1e-12);
        EXPECT_NEAR(a.result.length_m, (a.result.turns + 0.5) * 0.00495, 1e-15);
    }
    // On a 40 mm former, 80 m needs a coil longer than twice its diameter and 6 m one shorter than 0.4
    // of it, both outside Wheeler's range; a frequency that needs less than one turn is refused.
    EXPECT_TRUE(coax_trap_for(rg58, 3.6e6).result.wheeler_out_of_range);
    EXPECT_FALSE(coax_trap_for(rg58, 14.15e6).result.wheeler_out_of_range);
    EXPECT_TRUE(coax_trap_for(rg58, 50e6).result.wheeler_out_of_range);
    EXPECT_EQ(coax_trap_for(rg58, 500e6).fault, CoaxFault::turns);
    EXPECT_EQ(coax_trap_for({0, 0.005, 1e-10}, 7e6).fault, CoaxFault::size);
}

TEST(AntennaDipole, RefusesWhatIsNoTrapDipole) {
    const TrapSpec c60{TrapGiven::capacitance, 60e-12, 0};
    struct Case {
        const char* what;
        DipoleSpec asked;
        DesignFault fault;
    };
    const std::vector<Case> cases = {
        {"one band", {{7.1e6}, 2e-3, {}, 0, GroundKind::free_space}, DesignFault::band_count},
        {"four bands",
         {{28e6, 14e6, 7e6, 3.6e6}, 2e-3, {c60, c60, c60}, 0, GroundKind::free_space},
         DesignFault::band_count},
        {"equal bands",
         {{7.1e6, 7.1e6}, 2e-3, {c60}, 0, GroundKind::free_space},
         DesignFault::bands_too_close},
        {"out of range", {{7.1e6, 0.5e6}, 2e-3, {c60}, 0, GroundKind::free_space}, DesignFault::band_range},
        {"no trap", {{7.1e6, 3.6e6}, 2e-3, {}, 0, GroundKind::free_space}, DesignFault::trap_count},
        {"trap at the band it passes",
         {{7.1e6, 3.6e6}, 2e-3, {{TrapGiven::capacitance, 60e-12, 3.6e6}}, 0, GroundKind::free_space},
         DesignFault::trap_below_band},
        {"trap below the band it passes",
         {{7.1e6, 3.6e6}, 2e-3, {{TrapGiven::capacitance, 60e-12, 3e6}}, 0, GroundKind::free_space},
         DesignFault::trap_below_band},
        {"negative reactance",
         {{7.1e6, 3.6e6}, 2e-3, {{TrapGiven::reactance, -300, 0}}, 0, GroundKind::free_space},
         DesignFault::trap_value},
        {"no wire", {{7.1e6, 3.6e6}, 0, {c60}, 0, GroundKind::free_space}, DesignFault::wire_size},
        {"height zero", {{7.1e6, 3.6e6}, 2e-3, {c60}, 0, GroundKind::average}, DesignFault::height},
        {"a trap too large for the band below",
         {{7.1e6, 3.6e6}, 2e-3, {{TrapGiven::reactance, 20000, 0}}, 0, GroundKind::free_space},
         DesignFault::no_length},
    };
    for (const Case& c : cases) EXPECT_EQ(design_dipole(c.asked).fault, c.fault) << c.what;
}

TEST(AntennaDipole, BandsInAnyOrderGiveOneDesign) {
    const TrapSpec x300{TrapGiven::reactance, 300, 0};
    const DesignResult a = design_dipole({{14.15e6, 7.1e6}, 2e-3, {x300}, 0, GroundKind::free_space});
    const DesignResult b = design_dipole({{7.1e6, 14.15e6}, 2e-3, {x300}, 0, GroundKind::free_space});
    ASSERT_EQ(a.fault, DesignFault::none);
    ASSERT_EQ(b.fault, DesignFault::none);
    EXPECT_EQ(a.design.sections_m, b.design.sections_m);
    EXPECT_EQ(a.design.bands_hz, (std::vector<double>{14.15e6, 7.1e6}));
    EXPECT_DOUBLE_EQ(a.design.total_m, 2 * (a.design.sections_m[0] + a.design.sections_m[1]));
    // The inner section is a little under a quarter wave of the higher band.
    EXPECT_GT(a.design.sections_m[0], 0.23 * 299792458 / 14.15e6);
    EXPECT_LT(a.design.sections_m[0], 0.25 * 299792458 / 14.15e6);
}

TEST(AntennaDipole, W3dzzComesOutAsPublished) {
    // ARRL Antenna Book: 8.2 uH with 60 pF, inner wire 32 ft and outer 22 ft each side; NEC-2 puts that
    // antenna's resonances (1.6 mm wire, free space) at 7.27 and 3.87 MHz. Designed for those, the
    // lengths come back.
    const DesignResult r =
        design_dipole({{3.87e6, 7.27e6},
                       1.6e-3,
                       {{TrapGiven::capacitance, 60e-12, 1 / (2 * kPi * std::sqrt(8.2e-6 * 60e-12))}},
                       0,
                       GroundKind::free_space});
    ASSERT_EQ(r.fault, DesignFault::none);
    EXPECT_NEAR(r.design.sections_m[0] / 0.3048, 32, 0.5);
    EXPECT_NEAR(r.design.sections_m[1] / 0.3048, 22, 0.5);
}

std::uint64_t bits_of(double d) {
    std::uint64_t u = 0;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

TEST(AntennaDipole, SameBitsOnEveryPlatform) {
    // A three-band design over ground, a coil and a coax trap: these bits were found on Linux, and
    // the Windows build (under wine) and the WebAssembly one (under node) run this test too.
    const DesignResult r =
        design_dipole({{28.5e6, 14.15e6, 7.1e6},
                       2e-3,
                       {{TrapGiven::reactance, 300, 0}, {TrapGiven::capacitance, 100e-12, 0}},
                       12,
                       GroundKind::average});
    ASSERT_EQ(r.fault, DesignFault::none);
    EXPECT_EQ(bits_of(r.design.sections_m[0]), 0x400455f0c8eefbfaU);
    EXPECT_EQ(bits_of(r.design.sections_m[1]), 0x3ffc03d20c748befU);
    EXPECT_EQ(bits_of(r.design.sections_m[2]), 0x40111fa4b2540318U);
    EXPECT_EQ(bits_of(solenoid({0.05, 0.05, 20, 1.6e-3}).result.l_h), 0x3eebf6398b6ae144U);
    EXPECT_EQ(bits_of(coax_trap_for({0.04, 0.00495, coax_capacitance(50, 0.66)}, 7.1e6).result.turns),
              0x4025c6b127917dc2U);
}

} // namespace
} // namespace torvex::antenna
