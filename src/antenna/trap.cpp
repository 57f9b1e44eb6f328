// The parallel L-C trap as the antenna sees it (trap.h), in SI units.
#include "antenna/trap.h"

#include <cmath>

#include "antenna/portable_math.h"

namespace torvex::antenna {

double trap_resonance(double l_h, double c_f) { return 1.0 / (2 * kPi * std::sqrt(l_h * c_f)); }

double trap_reactance(double l_h, double c_f, double f_hz) {
    const double w = 2 * kPi * f_hz;
    return w * l_h / (1.0 - w * w * l_h * c_f);
}

double effective_inductance(double x_ohm, double f_hz) { return x_ohm / (2 * kPi * f_hz); }
double effective_capacitance(double x_ohm, double f_hz) { return -1.0 / (2 * kPi * f_hz * x_ohm); }

LC trap_for_reactance(double f0_hz, double f_hz, double x_ohm) {
    const double ratio = f_hz / f0_hz;
    const double l = x_ohm * (1.0 - ratio * ratio) / (2 * kPi * f_hz);
    return {l, capacitance_at(f0_hz, l)};
}

double inductance_at(double f0_hz, double c_f) {
    const double w0 = 2 * kPi * f0_hz;
    return 1.0 / (w0 * w0 * c_f);
}
double capacitance_at(double f0_hz, double l_h) { return inductance_at(f0_hz, l_h); }

} // namespace torvex::antenna
