// NEC-2 as the oracle of the trap dipole designer: random two- and three-band dipoles across 160-6 m
// are designed, their card decks (exactly as the program writes them) run through nec2c, and each
// resonance (where the feed's reactance crosses zero going up) must lie within 1 % of its band in free
// space and within 2 % over real ground. The cases come from a fixed seed, so a failure is
// reproducible; TORVEX_NEC_CASES=<n> runs n of each kind instead of the few that CI runs, and
// TORVEX_NEC_SEED=<n> another seed.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "antenna/dipole_design.h"
#include "antenna/nec_deck.h"
#include "antenna/trap.h"

namespace torvex::antenna {
namespace {

// A frequency in each band from 160 to 6 m.
constexpr double kBands[] = {1.85e6, 3.6e6, 7.1e6, 10.12e6, 14.15e6, 18.1e6, 21.2e6, 24.94e6, 28.5e6, 50.5e6};

struct Point {
    double f_hz;
    double x_ohm;
};

// The feed's impedance at each frequency of nec2c's output: the line under each "ANTENNA INPUT
// PARAMETERS" heading holds tag, segment, voltage, current and then the impedance's R and X.
std::vector<Point> read_output(const std::string& path) {
    std::ifstream in(path);
    std::vector<Point> out;
    std::string line;
    double f = 0;
    int wanted = -1;
    for (int n = 0; std::getline(in, line); ++n) {
        const auto at = line.find("FREQUENCY :");
        if (at != std::string::npos) f = std::stod(line.substr(at + 11)) * 1e6;
        if (line.find("ANTENNA INPUT PARAMETERS") != std::string::npos) wanted = n + 3;
        if (n == wanted) {
            std::istringstream fields(line);
            double v[8] = {};
            for (double& x : v) fields >> x;
            out.push_back({f, v[7]});
        }
    }
    return out;
}

// The upward zero crossing of X nearest the band, linearly between the sweep's points; 0 if none.
double resonance_near(const std::vector<Point>& pts, double band) {
    double best = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const Point a = pts[i - 1];
        const Point b = pts[i];
        if (!(b.f_hz > a.f_hz) || a.f_hz < 0.9 * band || b.f_hz > 1.1 * band) continue;
        if (a.x_ohm < 0 && b.x_ohm >= 0) {
            const double r = a.f_hz + (b.f_hz - a.f_hz) * -a.x_ohm / (b.x_ohm - a.x_ohm);
            if (best == 0 || std::fabs(r - band) < std::fabs(best - band)) best = r;
        }
    }
    return best;
}

int env_int(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

// A random request: two or three bands, each next pair 1.15-4.1 apart (what one trap can join), each
// trap given by C, L or its reactance (150-500 ohm at the band below), now and then placed 3-15 % below
// its band, where some builders put it to lower its loss.
DipoleSpec random_spec(std::mt19937& rng, bool over_ground, std::string& said) {
    DipoleSpec asked;
    const int count = 2 + static_cast<int>(rng() % 2);
    std::vector<double> bands;
    for (;;) {
        bands.clear();
        while (static_cast<int>(bands.size()) < count) {
            const double b = kBands[rng() % std::size(kBands)];
            if (std::find(bands.begin(), bands.end(), b) == bands.end()) bands.push_back(b);
        }
        std::sort(bands.begin(), bands.end(), std::greater<>());
        bool ok = true;
        for (std::size_t i = 1; i < bands.size(); ++i)
            ok = ok && bands[i - 1] >= 1.15 * bands[i] && bands[i - 1] <= 4.1 * bands[i];
        if (ok) break;
    }
    asked.bands_hz = bands;
    std::shuffle(asked.bands_hz.begin(), asked.bands_hz.end(), rng);
    asked.wire_diameter_m = (0.8 + static_cast<double>(rng() % 250) / 100.0) * 1e-3;
    std::ostringstream s;
    s << "bands (MHz)";
    for (const double b : asked.bands_hz) s << " " << b / 1e6;
    s << ", wire " << asked.wire_diameter_m * 1e3 << " mm";
    for (int t = 0; t + 1 < count; ++t) {
        const double x = 150.0 + static_cast<double>(rng() % 351);
        const double f0 = rng() % 3 == 0 ? bands[t] * (0.85 + static_cast<double>(rng() % 13) / 100.0) : 0;
        const double f0_used = f0 > 0 ? f0 : bands[t];
        const LC lc = trap_for_reactance(f0_used, bands[t + 1], x);
        TrapSpec trap{TrapGiven::reactance, x, f0};
        switch (rng() % 3) {
        case 0: trap = {TrapGiven::capacitance, std::round(lc.c_f * 1e12) * 1e-12, f0}; break;
        case 1: trap = {TrapGiven::inductance, std::round(lc.l_h * 1e7) * 1e-7, f0}; break;
        default: break;
        }
        asked.traps.push_back(trap);
        s << ", trap " << t + 1
          << (trap.given == TrapGiven::capacitance  ? " C "
              : trap.given == TrapGiven::inductance ? " L "
                                                    : " X ")
          << trap.value << " f0 " << f0_used / 1e6;
    }
    if (over_ground) {
        const double lambda = 299792458.0 / bands.back();
        asked.height_m = std::clamp(lambda * (0.05 + static_cast<double>(rng() % 26) / 100.0), 4.0, 40.0);
        asked.ground = static_cast<GroundKind>(1 + rng() % 3);
        s << ", " << asked.height_m << " m over " << ground_name(asked.ground) << " ground";
    }
    said = s.str();
    return asked;
}

// A random request that the designer accepts: some random requests have no antenna (traps too
// large for the bands they join, or placed too far from them), and those are drawn again, a few times
// at most.
DesignResult random_design(std::mt19937& rng, bool over_ground, std::string& said) {
    DesignResult r;
    for (int attempt = 0; attempt < 5; ++attempt) {
        r = design_dipole(random_spec(rng, over_ground, said));
        if (r.fault == DesignFault::none) break;
    }
    return r;
}

// Runs nec2c on the design's deck and checks every band's resonance.
void check_design(const DesignResult& r, const std::string& said, const std::string& name, double bound) {
    SCOPED_TRACE(said);
    ASSERT_EQ(r.fault, DesignFault::none);
    const std::string deck = std::string(TORVEX_NEC_WORK) + "/" + name + ".nec";
    const std::string out = std::string(TORVEX_NEC_WORK) + "/" + name + ".out";
    std::ofstream(deck) << nec_deck(r.design.wire, r.design.ground, r.design.bands_hz, said);
    // nec2c refuses a file name longer than 80 characters, and a build folder's path may be longer:
    // it runs in the work folder and is given the bare names.
    const std::string command = "cd '" + std::string(TORVEX_NEC_WORK) + "' && " + TORVEX_NEC2C + " -i" +
                                name + ".nec -o" + name + ".out > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<Point> pts = read_output(out);
    for (const double band : r.design.bands_hz) {
        const double f = resonance_near(pts, band);
        ASSERT_GT(f, 0) << "no resonance near " << band / 1e6 << " MHz in " << out;
        EXPECT_NEAR(f / band, 1, bound)
            << band / 1e6 << " MHz resonates at " << f / 1e6 << " MHz (" << out << ")";
    }
}

TEST(NecOracle, RandomDipolesInFreeSpaceResonateWithinOnePercent) {
    std::mt19937 rng(static_cast<unsigned>(env_int("TORVEX_NEC_SEED", 2026)));
    const int cases = env_int("TORVEX_NEC_CASES", 4);
    for (int i = 0; i < cases; ++i) {
        std::string said;
        check_design(random_design(rng, false, said), said, "free" + std::to_string(i), 0.01);
    }
}

TEST(NecOracle, RandomDipolesOverGroundResonateWithinTwoPercent) {
    std::mt19937 rng(static_cast<unsigned>(env_int("TORVEX_NEC_SEED", 2026)) + 1);
    const int cases = env_int("TORVEX_NEC_CASES", 2);
    for (int i = 0; i < cases; ++i) {
        std::string said;
        check_design(random_design(rng, true, said), said, "ground" + std::to_string(i), 0.02);
    }
}

TEST(NecOracle, W3dzzOverAverageGround) {
    // The classic 80/40 m dipole at 12 m: 60 pF traps at 7.18 MHz.
    const DipoleSpec asked{
        {3.75e6, 7.15e6}, 1.6e-3, {{TrapGiven::capacitance, 60e-12, 7.18e6}}, 12, GroundKind::average};
    check_design(design_dipole(asked), "W3DZZ, 12 m over average ground", "w3dzz", 0.02);
}

} // namespace
} // namespace torvex::antenna
