#pragma once
// The trap dipole for two or three bands: one trap per band boundary, the sections cut so that the
// whole antenna resonates on each band. The lengths come from the method-of-moments model of the
// straight wire (wire_model.h), solved for all sections at once by Newton's method from the
// transmission-line estimate; so they hold for the wire as built, not only for a closed form.
#include <string>
#include <vector>

#include "antenna/wire_model.h"

namespace torvex::antenna {

enum class GroundKind { free_space, poor, average, good };

// The ground constants that antenna handbooks tabulate (relative permittivity, conductivity in S/m).
Ground ground_of(GroundKind kind, double height_m);
const char* ground_name(GroundKind kind); // "free", "poor", "average", "good"

// How a trap is given: by its C, its L, or its reactance at the next lower band; f0 0 means the
// frequency of the band the trap isolates.
enum class TrapGiven { capacitance, inductance, reactance };
struct TrapSpec {
    TrapGiven given = TrapGiven::capacitance;
    double value = 0; // farad, henry or ohm
    double f0_hz = 0;
};

struct DipoleSpec {
    std::vector<double> bands_hz; // two or three, in any order
    double wire_diameter_m = 0;
    std::vector<TrapSpec> traps; // one fewer than the bands, from the feed outward
    double height_m = 0;         // 0: free space
    GroundKind ground = GroundKind::free_space;
};

struct DesignedTrap {
    double f0_hz;
    double l_h;
    double c_f;
    double x_ohm; // at the next lower band
};

struct DipoleDesign {
    std::vector<double> bands_hz; // highest first: band i is set by section i
    std::vector<DesignedTrap> traps;
    std::vector<double> sections_m; // from the feed outward, each trap counted as a point
    double half_m = 0;
    double total_m = 0;
    TrapDipole wire; // the model the lengths were solved on
    Ground ground;
};

// What is wrong with a request; none when a design came out.
enum class DesignFault {
    none,
    band_count,      // not two or three bands
    band_range,      // a band outside 1-60 MHz
    bands_too_close, // two bands closer than 10 %
    trap_count,      // not one trap fewer than the bands
    trap_value,      // a C, L or X that is not above zero
    trap_below_band, // a trap's f0 at or below the band it must pass
    wire_size,       // a wire diameter not above 0 or above 50 mm
    height,          // a height over ground not above zero
    no_length,       // no lengths resonate every band with every section at least a fortieth of a wave
                     // at the highest band (a trap too large, or placed too far from its band)
};

struct DesignResult {
    DesignFault fault = DesignFault::none;
    int index = 0; // the band or trap the fault is about, from 1
    DipoleDesign design;
};

DesignResult design_dipole(const DipoleSpec& asked);

// The solver's longest segment in each section, for the bands highest first.
std::vector<double> model_segments(const std::vector<double>& bands_high_first);

} // namespace torvex::antenna
