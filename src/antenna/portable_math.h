#pragma once
// Elementary functions written with nothing but +, -, *, / and sqrt on double, so that a design gives
// the same bits on every platform the program is built for: the C libraries of Linux, Windows and the
// web page each round their exp, sin and log a little differently, and a length found by iterating
// on those would differ in its last digits. Every function here is accurate to a few units in the
// last place over the arguments the antenna code gives it, which is all it needs.
#include <complex>

namespace torvex::antenna {

inline constexpr double kPi = 3.14159265358979323846;

double pexp(double x);
double plog(double x); // x > 0
double psin(double x);
double pcos(double x);
void psincos(double x, double& s, double& c);
double patan(double x);
double pasinh(double x);
double ppow(double x, double y); // x > 0
double plog10(double x);

// Complex arithmetic spelled out: the compilers' own complex division differs between runtimes.
struct Cx {
    double re = 0;
    double im = 0;
};
inline Cx operator+(Cx a, Cx b) { return {a.re + b.re, a.im + b.im}; }
inline Cx operator-(Cx a, Cx b) { return {a.re - b.re, a.im - b.im}; }
inline Cx operator*(Cx a, Cx b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
inline Cx operator*(double s, Cx a) { return {s * a.re, s * a.im}; }
inline Cx operator/(Cx a, Cx b) {
    const double d = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}
inline double norm2(Cx a) { return a.re * a.re + a.im * a.im; }
Cx csqrt(Cx z);          // the root with a non-negative real part
Cx cexp_i(double phase); // exp(i * phase)

} // namespace torvex::antenna
