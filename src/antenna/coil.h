#pragma once
// Single-layer coils and the traps wound of coax. SI units: metres, henry, farad, hertz.
#include <optional>
#include <string_view>

namespace torvex::antenna {

// Nagaoka's coefficient of a current sheet of diameter D and length l, from the complete elliptic
// integrals (by the arithmetic-geometric mean), and by Lundin's approximation.
double nagaoka(double diameter, double length);
double nagaoka_lundin(double diameter, double length);

// The complete elliptic integrals of the first and second kind, modulus k (0 <= k < 1).
double elliptic_k(double k);
double elliptic_e(double k);

// A coil of round wire: mean diameter (wire centre to wire centre), length, turns, wire diameter.
struct Solenoid {
    double diameter = 0;
    double length = 0;
    double turns = 0;
    double wire = 0;
};

struct SolenoidResult {
    double l_h = 0;       // Nagaoka's current sheet, less Rosa's round-wire correction
    double nagaoka_k = 0; // the coefficient itself
    double l_sheet_h = 0; // the current sheet alone
    double l_screens_h =
        0;               // the fixed formula the calculator's screens use: N^2 D^2 / (100 l + 45 D), cm, uH
    double c_self_f = 0; // Medhurst's self-capacitance
    double srf_hz = 0;   // 1 / (2 pi sqrt(L C_self))
    bool screens_out_of_range = false;  // l / D below 0.4, where that formula no longer holds
    bool medhurst_out_of_range = false; // l / D outside 0.2-10, beyond the measurements the fit was made on
};

enum class CoilFault { none, size, wire_does_not_fit, inductance_out_of_reach };

struct SolenoidAnswer {
    CoilFault fault = CoilFault::none;
    SolenoidResult result;
    double turns = 0; // for solenoid_turns_for
};

// Each size above zero and the turns not closer than the wire's diameter (pitch l / N >= wire).
SolenoidAnswer solenoid(const Solenoid& coil);
// The turns for an inductance on this diameter, length and wire, by the same model.
SolenoidAnswer solenoid_turns_for(double l_h, double diameter, double length, double wire);

// A trap of coax close-wound on a former (W1HUE's method): mean diameter A = former + coax, the coil's
// inductance by Wheeler's formula for its N d of length, the capacitance of the coax over the wound
// length plus an inch of tails.
struct CoaxTrapInput {
    double former = 0;
    double coax = 0;    // outer diameter
    double c_per_m = 0; // F/m
};
struct CoaxTrapResult {
    double turns = 0;
    double f0_hz = 0;
    double l_h = 0;
    double c_f = 0;
    double coax_m = 0;                 // the length to cut: the winding and the tails
    double length_m = 0;               // the coil's length, (N + 1/2) coax diameters
    bool wheeler_out_of_range = false; // length over mean diameter outside 0.4-2
};
enum class CoaxFault { none, size, frequency, turns };
struct CoaxTrapAnswer {
    CoaxFault fault = CoaxFault::none;
    CoaxTrapResult result;
};
CoaxTrapAnswer coax_trap_for(const CoaxTrapInput& in, double f0_hz);
CoaxTrapAnswer coax_trap_of(const CoaxTrapInput& in, double turns);

// The capacitance per metre of a coax of this impedance and velocity factor: 1 / (Z0 vf c).
double coax_capacitance(double z0_ohm, double velocity_factor);

// American Wire Gauge: the diameter of gauge n (0000 is -3, 000 is -2, 00 is -1), and the gauge
// written as 14AWG, 14 AWG, AWG14, #14, 4/0 AWG or #0000; nothing when the text is no gauge or the
// gauge is outside 0000-40.
double awg_diameter(int gauge);
std::optional<int> parse_awg(std::string_view text);

} // namespace torvex::antenna
