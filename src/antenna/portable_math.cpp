// Elementary functions from +, -, *, / and sqrt alone: the same bits on every platform (portable_math.h).
#include "antenna/portable_math.h"

#include <array>
#include <cmath>
#include <limits>

namespace torvex::antenna {
namespace {

// ln 2 in two parts, the first with trailing zero bits so that k * kLn2Hi is exact.
constexpr double kLn2Hi = 6.93147180369123816490e-01;
constexpr double kLn2Lo = 1.90821492927058770002e-10;
// pi / 2 in three parts of 33 bits each: k * part is exact for the k that the reductions meet.
constexpr double kPio2Part1 = 1.57079632673412561417e+00;
constexpr double kPio2Part2 = 6.07710050630396597660e-11;
constexpr double kPio2Part3 = 2.02226624871116645580e-21;

// The series' reciprocals, divided once by the compiler (whose constant arithmetic rounds exactly):
// the loops below multiply, which costs a fraction of a division.
constexpr std::array<double, 30> kInverse = [] {
    std::array<double, 30> a{};
    for (int n = 1; n < 30; ++n) a[n] = 1.0 / n;
    return a;
}();
// 1 / (n (n - 1)) for the Taylor series of sin and cos.
constexpr std::array<double, 19> kInverseStep = [] {
    std::array<double, 19> a{};
    for (int n = 2; n < 19; ++n) a[n] = 1.0 / (n * (n - 1.0));
    return a;
}();

// 2 * atanh(s) = log((1 + s) / (1 - s)) for |s| <= 0.1716.
double log_ratio(double s) {
    const double s2 = s * s;
    double sum = 0;
    for (int n = 23; n >= 3; n -= 2) sum = (sum + kInverse[n]) * s2;
    return 2.0 * s * (1.0 + sum);
}

// sin and cos of |r| <= pi/4 by their Taylor series.
double sin_reduced(double r) {
    const double r2 = r * r;
    double t = 0;
    for (int n = 17; n >= 3; n -= 2) t = (1.0 - t) * r2 * kInverseStep[n];
    return r * (1.0 - t);
}
double cos_reduced(double r) {
    const double r2 = r * r;
    double t = 0;
    for (int n = 18; n >= 2; n -= 2) t = (1.0 - t) * r2 * kInverseStep[n];
    return 1.0 - t;
}

// log(1 + u) for u > -1, kept accurate for small u.
double plog1p(double u) {
    if (u > 0.4 || u < -0.29) return plog(1.0 + u);
    return log_ratio(u / (2.0 + u));
}

} // namespace

double pexp(double x) {
    if (x != x) return x;
    if (x > 709.78) return std::numeric_limits<double>::infinity();
    if (x < -745.2) return 0.0;
    const double k = std::floor(x * 1.44269504088896340736 + 0.5);
    const double r = (x - k * kLn2Hi) - k * kLn2Lo;
    // 1 + r + r^2/2! + ... + r^14/14!, |r| <= 0.35
    double p = 1.0;
    for (int n = 14; n >= 1; --n) p = 1.0 + p * r * kInverse[n];
    return std::ldexp(p, static_cast<int>(k));
}

double plog(double x) {
    if (!(x > 0))
        return x == 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    if (x == std::numeric_limits<double>::infinity()) return x;
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        --e;
    }
    const double lm = log_ratio((m - 1.0) / (m + 1.0));
    return e * kLn2Hi + (e * kLn2Lo + lm);
}

double plog10(double x) { return plog(x) / 2.30258509299404568402; }

double ppow(double x, double y) { return pexp(y * plog(x)); }

void psincos(double x, double& s, double& c) {
    const double k = std::floor(x * 0.63661977236758134308 + 0.5);
    const double r = ((x - k * kPio2Part1) - k * kPio2Part2) - k * kPio2Part3;
    const double sr = sin_reduced(r);
    const double cr = cos_reduced(r);
    switch (static_cast<long long>(k) & 3) {
    case 0: s = sr, c = cr; break;
    case 1: s = cr, c = -sr; break;
    case 2: s = -sr, c = -cr; break;
    default: s = -cr, c = sr; break;
    }
}

double psin(double x) {
    double s = 0;
    double c = 0;
    psincos(x, s, c);
    return s;
}

double pcos(double x) {
    double s = 0;
    double c = 0;
    psincos(x, s, c);
    return c;
}

double patan(double x) {
    if (x < 0) return -patan(-x);
    if (x > 1.0) return kPi / 2 - patan(1.0 / x);
    double base = 0;
    double t = x;
    if (x > 0.26794919243112270647) { // tan(pi / 12)
        const double r3 = std::sqrt(3.0);
        t = (x * r3 - 1.0) / (x + r3);
        base = kPi / 6;
    }
    const double t2 = t * t;
    double sum = 0;
    for (int n = 29; n >= 3; n -= 2) sum = (kInverse[n] - sum) * t2;
    return base + t * (1.0 - sum);
}

double pasinh(double x) {
    const double a = x < 0 ? -x : x;
    double r = 0;
    if (a > 1e150) r = plog(a) + kLn2Hi + kLn2Lo;
    else if (a < 0.5) r = plog1p(a + a * a / (1.0 + std::sqrt(1.0 + a * a)));
    else r = plog(a + std::sqrt(a * a + 1.0));
    return x < 0 ? -r : r;
}

Cx csqrt(Cx z) {
    const double r = std::sqrt(z.re * z.re + z.im * z.im);
    if (r == 0) return {};
    const double t = std::sqrt((r + (z.re < 0 ? -z.re : z.re)) / 2.0);
    if (z.re >= 0) return {t, z.im / (2.0 * t)};
    return {(z.im < 0 ? -z.im : z.im) / (2.0 * t), z.im < 0 ? -t : t};
}

Cx cexp_i(double phase) {
    Cx r;
    psincos(phase, r.im, r.re);
    return r;
}

} // namespace torvex::antenna
