// Single-layer coils and the traps wound of coax (coil.h), in SI units.
#include "antenna/coil.h"

#include <cctype>
#include <cmath>
#include <string>

#include "antenna/portable_math.h"
#include "antenna/wire_model.h"

namespace torvex::antenna {
namespace {

constexpr double kMu0 = 4e-7 * kPi;
constexpr double kInch = 0.0254;
constexpr int kBisections = 200;

// Wheeler's formula in its own units: L (uH) = A^2 N^2 / (18 A + 40 l), A the mean diameter and l the
// length in inches.
double wheeler_h(double diameter, double length, double turns) {
    const double a = diameter / kInch;
    const double l = length / kInch;
    return 1e-6 * a * a * turns * turns / (18 * a + 40 * l);
}

// Weaver's series for Rosa's mutual-inductance correction of N round turns.
double rosa_km(double n) {
    return plog(2 * kPi) - 1.5 - plog(n) / (6 * n) - 0.33084236 / n - 1 / (120 * n * n * n) +
           1 / (504 * n * n * n * n * n);
}

SolenoidResult evaluate(const Solenoid& c) {
    SolenoidResult r;
    const double radius = c.diameter / 2;
    r.nagaoka_k = nagaoka(c.diameter, c.length);
    r.l_sheet_h = kMu0 * c.turns * c.turns * kPi * radius * radius * r.nagaoka_k / c.length;
    const double pitch = c.length / c.turns;
    const double ks = 1.25 - plog(2 * pitch / c.wire);
    r.l_h = r.l_sheet_h - kMu0 * radius * c.turns * (ks + rosa_km(c.turns));
    const double d_cm = c.diameter * 100;
    const double l_cm = c.length * 100;
    r.l_screens_h = 1e-6 * c.turns * c.turns * d_cm * d_cm / (100 * l_cm + 45 * d_cm);
    const double ratio = c.length / c.diameter;
    r.c_self_f = 1e-12 * d_cm * (0.1126 * ratio + 0.08 + 0.27 / std::sqrt(ratio));
    r.srf_hz = 1 / (2 * kPi * std::sqrt(r.l_h * r.c_self_f));
    r.screens_out_of_range = ratio < 0.4;
    r.medhurst_out_of_range = ratio < 0.2 || ratio > 10;
    return r;
}

bool positive(double v) { return v > 0 && std::isfinite(v); }

CoaxTrapResult coax_evaluate(const CoaxTrapInput& in, double turns) {
    CoaxTrapResult r;
    const double mean = in.former + in.coax;
    r.turns = turns;
    r.l_h = wheeler_h(mean, turns * in.coax, turns);
    r.coax_m = kPi * mean * turns + kInch;
    r.c_f = r.coax_m * in.c_per_m;
    r.f0_hz = 1 / (2 * kPi * std::sqrt(r.l_h * r.c_f));
    r.length_m = (turns + 0.5) * in.coax;
    const double ratio = r.length_m / mean;
    r.wheeler_out_of_range = ratio < 0.4 || ratio > 2;
    return r;
}

} // namespace

double elliptic_k(double k) {
    double a = 1;
    double b = std::sqrt(1 - k * k);
    for (int i = 0; i < 40 && a - b > 1e-16 * a; ++i) {
        const double next = (a + b) / 2;
        b = std::sqrt(a * b);
        a = next;
    }
    return kPi / (2 * a);
}

double elliptic_e(double k) {
    // E = K (1 - sum 2^(n-1) c_n^2), c_0 = k, c_(n+1) = (a_n - b_n) / 2
    double a = 1;
    double b = std::sqrt(1 - k * k);
    double sum = k * k / 2;
    double weight = 0.5;
    for (int i = 0; i < 40 && a - b > 1e-16 * a; ++i) {
        const double c = (a - b) / 2;
        const double next = (a + b) / 2;
        b = std::sqrt(a * b);
        a = next;
        weight *= 2;
        sum += weight * c * c;
    }
    return kPi / (2 * a) * (1 - sum);
}

double nagaoka(double diameter, double length) {
    const double hyp2 = diameter * diameter + length * length;
    const double k2 = diameter * diameter / hyp2;
    const double k = std::sqrt(k2);
    const double kp = length / std::sqrt(hyp2);
    const double big_k = elliptic_k(k);
    const double big_e = elliptic_e(k);
    return 4 / (3 * kPi * kp) * ((kp * kp / k2) * (big_k - big_e) + big_e - k);
}

double nagaoka_lundin(double diameter, double length) {
    auto f1 = [](double x) { return (1 + 0.383901 * x + 0.017108 * x * x) / (1 + 0.258952 * x); };
    auto f2 = [](double x) { return 0.093842 * x + 0.002029 * x * x - 0.000801 * x * x * x; };
    if (length >= diameter) {
        const double x = diameter / length;
        return f1(x * x) - 4 * x / (3 * kPi);
    }
    const double x = length / diameter;
    return 2 * x / kPi * ((plog(4 / x) - 0.5) * f1(x * x) + f2(x * x));
}

SolenoidAnswer solenoid(const Solenoid& coil) {
    SolenoidAnswer a;
    if (!positive(coil.diameter) || !positive(coil.length) || !positive(coil.wire) || !(coil.turns >= 1) ||
        !std::isfinite(coil.turns)) {
        a.fault = CoilFault::size;
        return a;
    }
    if (coil.length / coil.turns < coil.wire) {
        a.fault = CoilFault::wire_does_not_fit;
        return a;
    }
    a.turns = coil.turns;
    a.result = evaluate(coil);
    return a;
}

SolenoidAnswer solenoid_turns_for(double l_h, double diameter, double length, double wire) {
    SolenoidAnswer a;
    if (!positive(l_h) || !positive(diameter) || !positive(length) || !positive(wire)) {
        a.fault = CoilFault::size;
        return a;
    }
    double lo = 1;
    double hi = length / wire; // close wound: the most turns the length holds
    if (hi < lo) {
        a.fault = CoilFault::wire_does_not_fit;
        return a;
    }
    auto l_of = [&](double n) { return evaluate({diameter, length, n, wire}).l_h; };
    if (l_h < l_of(lo) || l_h > l_of(hi)) {
        a.fault = CoilFault::inductance_out_of_reach;
        return a;
    }
    for (int i = 0; i < kBisections; ++i) {
        const double mid = (lo + hi) / 2;
        if (mid == lo || mid == hi) break;
        (l_of(mid) < l_h ? lo : hi) = mid;
    }
    a.turns = (lo + hi) / 2;
    a.result = evaluate({diameter, length, a.turns, wire});
    return a;
}

double coax_capacitance(double z0_ohm, double velocity_factor) {
    return 1 / (z0_ohm * velocity_factor * kLightSpeed);
}

CoaxTrapAnswer coax_trap_for(const CoaxTrapInput& in, double f0_hz) {
    CoaxTrapAnswer a;
    if (!positive(in.former) || !positive(in.coax) || !positive(in.c_per_m)) {
        a.fault = CoaxFault::size;
        return a;
    }
    if (!positive(f0_hz)) {
        a.fault = CoaxFault::frequency;
        return a;
    }
    // w^2 L(N) C(N) grows with N (a cubic over a line): the one N where it is 1.
    const double w = 2 * kPi * f0_hz;
    auto excess = [&](double n) {
        const CoaxTrapResult r = coax_evaluate(in, n);
        return w * w * r.l_h * r.c_f - 1;
    };
    double lo = 0;
    double hi = 1;
    while (excess(hi) < 0 && hi < 1e6) hi *= 2;
    for (int i = 0; i < kBisections; ++i) {
        const double mid = (lo + hi) / 2;
        if (mid == lo || mid == hi) break;
        (excess(mid) < 0 ? lo : hi) = mid;
    }
    const double n = (lo + hi) / 2;
    if (!(n >= 1) || n > 1000) {
        a.fault = CoaxFault::turns;
        return a;
    }
    a.result = coax_evaluate(in, n);
    return a;
}

CoaxTrapAnswer coax_trap_of(const CoaxTrapInput& in, double turns) {
    CoaxTrapAnswer a;
    if (!positive(in.former) || !positive(in.coax) || !positive(in.c_per_m)) {
        a.fault = CoaxFault::size;
        return a;
    }
    if (!(turns >= 1) || turns > 1000) {
        a.fault = CoaxFault::turns;
        return a;
    }
    a.result = coax_evaluate(in, turns);
    return a;
}

double awg_diameter(int gauge) { return 0.127e-3 * ppow(92.0, (36.0 - gauge) / 39.0); }

std::optional<int> parse_awg(std::string_view text) {
    std::string s;
    for (const char c : text) {
        if (c != ' ') s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (s.size() > 3 && s.compare(s.size() - 3, 3, "AWG") == 0) s.resize(s.size() - 3);
    else if (s.size() > 3 && s.compare(0, 3, "AWG") == 0) s.erase(0, 3);
    else if (s.size() > 1 && s[0] == '#') s.erase(0, 1);
    else return std::nullopt;
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() == 3 && s[1] == '/' && s[2] == '0' && s[0] >= '1' && s[0] <= '4') return 1 - (s[0] - '0');
    if (s.empty() || s.size() > 4) return std::nullopt;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    if (s[0] == '0') {
        if (s.find_first_not_of('0') != std::string::npos) return std::nullopt;
        return 1 - static_cast<int>(s.size());
    }
    const int n = std::stoi(s);
    if (n > 40) return std::nullopt;
    return n;
}

} // namespace torvex::antenna
