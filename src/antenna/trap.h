#pragma once
// The parallel L-C trap as the antenna sees it. SI units throughout: henry, farad, hertz, ohm.

namespace torvex::antenna {

// f0 = 1 / (2 pi sqrt(L C))
double trap_resonance(double l_h, double c_f);

// X(f) = 2 pi f L / (1 - (f / f0)^2): inductive (positive) below f0, capacitive above; f must not be f0.
double trap_reactance(double l_h, double c_f, double f_hz);

// What the trap acts as at f: the inductance X / (2 pi f) below f0, the capacitance -1 / (2 pi f X)
// above it.
double effective_inductance(double x_ohm, double f_hz);
double effective_capacitance(double x_ohm, double f_hz);

// The trap at f0 that shows X at f: L = X (1 - (f / f0)^2) / (2 pi f), C = 1 / ((2 pi f0)^2 L).
// X is inductive (positive) when f < f0, capacitive (negative) when f > f0.
struct LC {
    double l_h;
    double c_f;
};
LC trap_for_reactance(double f0_hz, double f_hz, double x_ohm);

// The L that resonates C at f0, and the C that resonates L.
double inductance_at(double f0_hz, double c_f);
double capacitance_at(double f0_hz, double l_h);

} // namespace torvex::antenna
