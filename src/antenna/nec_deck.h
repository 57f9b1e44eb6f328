#pragma once
// A trap dipole as a NEC-2 card deck: the straight wire along y at x = 0 (at its height over the
// ground, or at z = 0 in free space), in collinear pieces of equal segments about a fortieth of a wave
// long at the highest band, each trap a parallel L-C lumped on the segment centred on its point (LD
// type 1), a 1 V source on the middle segment, and a sweep of 5 % either side of each band.
#include <string>
#include <vector>

#include "antenna/wire_model.h"

namespace torvex::antenna {

std::string nec_deck(const TrapDipole& d, const Ground& g, const std::vector<double>& bands_hz,
                     const std::string& comment);

// The sweep the deck asks for around a band: its first frequency, its step and its number of points.
struct Sweep {
    double start_hz;
    double step_hz;
    int points;
};
Sweep band_sweep(double band_hz);

} // namespace torvex::antenna
