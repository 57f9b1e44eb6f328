// A trap dipole written as a NEC-2 card deck (nec_deck.h).
#include "antenna/nec_deck.h"

#include "antenna/portable_math.h"

#include <cmath>
#include <cstddef>

namespace torvex::antenna {
namespace {

// Segments per wavelength at the highest band. A fortieth of a wave is enough for a plain dipole's
// resonance, but a trap lumped on a segment that long reads about 0.5 % high at its band; an
// eightieth halves that.
constexpr double kSegmentsPerWave = 80;

// Numbers written digit by digit from one rounded integer, so the deck is the same text on every
// platform (not every C++ library there converts a double to text). v rounded to `decimals` places,
// trailing zeros dropped.
std::string fixed(double v, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    long long units = std::llround(std::fabs(v) * scale);
    std::string digits = std::to_string(units);
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string s = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string frac = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) s += "." + frac;
    if (v < 0 && units != 0) s.insert(0, "-");
    return s;
}

// v > 0 as d.dddddde+XX.
std::string sci(double v) {
    int e = static_cast<int>(std::floor(plog10(v)));
    double p = 1;
    for (int i = 0; i < (e < 0 ? -e : e); ++i) p *= 10;
    double m = e < 0 ? v * p : v / p;
    long long units = std::llround(m * 1e6);
    if (units >= 10000000) {
        units = std::llround(m * 1e5);
        ++e;
    } else if (units < 1000000) {
        units = std::llround(m * 1e7);
        --e;
    }
    const std::string d = std::to_string(units);
    const int ae = e < 0 ? -e : e;
    return d.substr(0, 1) + "." + d.substr(1) + (e < 0 ? "e-" : "e+") + (ae < 10 ? "0" : "") +
           std::to_string(ae);
}

struct Piece {
    double from;
    double to;
    int segments;
};

// The segments grouped into the longest runs of equal length: one GW card each.
std::vector<Piece> pieces_of(const std::vector<double>& b) {
    std::vector<Piece> out;
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        const double len = b[i + 1] - b[i];
        if (!out.empty()) {
            Piece& last = out.back();
            const double last_len = (last.to - last.from) / last.segments;
            if (std::fabs(len - last_len) <= 1e-9 * std::fabs(b.back())) {
                last.to = b[i + 1];
                ++last.segments;
                continue;
            }
        }
        out.push_back({b[i], b[i + 1], 1});
    }
    return out;
}

// The card's tag and segment number of the segment centred on y.
std::pair<std::size_t, int> locate(const std::vector<Piece>& pieces, double y) {
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        if (y > pieces[p].from && y < pieces[p].to) {
            const double len = (pieces[p].to - pieces[p].from) / pieces[p].segments;
            return {p + 1, static_cast<int>(std::floor((y - pieces[p].from) / len)) + 1};
        }
    }
    return {0, 0};
}

} // namespace

Sweep band_sweep(double band_hz) { return {band_hz * 0.95, band_hz * 0.0025, 41}; }

std::string nec_deck(const TrapDipole& d, const Ground& g, const std::vector<double>& bands_hz,
                     const std::string& comment) {
    double highest = 0;
    for (const double f : bands_hz) highest = std::max(highest, f);
    const std::vector<double> b = segment_boundaries(d, {kLightSpeed / highest / kSegmentsPerWave}, 0);
    const std::vector<Piece> pieces = pieces_of(b);
    const std::string z = g.present ? fixed(g.height_m, 6) : "0";
    std::string deck = "CM " + comment + "\nCE\n";
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        deck += "GW " + std::to_string(p + 1) + " " + std::to_string(pieces[p].segments) + " 0 " +
                fixed(pieces[p].from, 6) + " " + z + " 0 " + fixed(pieces[p].to, 6) + " " + z + " " +
                sci(d.radius) + "\n";
    }
    if (g.present) {
        deck += "GE 1\nGN 2 0 0 0 " + fixed(g.eps_r, 4) + " " + fixed(g.sigma, 6) + "\n";
    } else {
        deck += "GE 0\n";
    }
    for (std::size_t t = 0; t < d.trap_points.size(); ++t) {
        for (const double y : {-d.trap_points[t], d.trap_points[t]}) {
            const auto [tag, seg] = locate(pieces, y);
            deck += "LD 1 " + std::to_string(tag) + " " + std::to_string(seg) + " " + std::to_string(seg) +
                    " 0 " + sci(d.traps[t].l_h) + " " + sci(d.traps[t].c_f) + "\n";
        }
    }
    const auto [feed_tag, feed_seg] = locate(pieces, 0.0);
    deck += "EX 0 " + std::to_string(feed_tag) + " " + std::to_string(feed_seg) + " 0 1 0\n";
    deck += "PT -1\n";
    for (const double f : bands_hz) {
        const Sweep s = band_sweep(f);
        deck += "FR 0 " + std::to_string(s.points) + " 0 0 " + fixed(s.start_hz / 1e6, 6) + " " +
                fixed(s.step_hz / 1e6, 6) + "\nXQ\n";
    }
    deck += "EN\n";
    return deck;
}

} // namespace torvex::antenna
