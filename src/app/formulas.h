#pragma once
// The five calculations as pure functions of their inputs: each step checked in the extended type at
// its own address, each result rounded to a Single when it is stored. A step that faults throws
// ArithmeticFault (numeric/checked.h) and nothing after it is computed. The full-screen program, the
// plain line face and the batch face all call these, so a result is the same bits whichever asked.
#include <cstdint>

#include "numeric/checked.h" // IWYU pragma: export (the faults the formulas raise)

namespace torvex {

// The address segments: one per screen, so that a report tells the screens' steps apart.
inline constexpr std::uint16_t kLCalcSegment = 0x1A20;
inline constexpr std::uint16_t kCCalcSegment = 0x1A60;
inline constexpr std::uint16_t kFrCalcSegment = 0x1B40;
inline constexpr std::uint16_t kCoilSegment = 0x1C80;
inline constexpr std::uint16_t kTurnsSegment = 0x1D20;
inline constexpr std::uint16_t kTurnsForLSegment = 0x1D60;

// 25330 / ((fr / 1000)^2 * x): the L (µH) for a C (pF), or the C for an L, at fr (kHz).
float resonance(float fr_khz, float x, std::uint16_t segment);
inline float inductance_for(float fr_khz, float c_pf) { return resonance(fr_khz, c_pf, kLCalcSegment); }
inline float capacitance_for(float fr_khz, float l_uh) { return resonance(fr_khz, l_uh, kCCalcSegment); }

// The wavelength sqrt(C * L) * 1.88495 (m), stored; then 300000 / that stored wavelength (kHz).
struct ResonantFrequency {
    float wavelength_m;
    float fr_khz;
};
ResonantFrequency resonant_frequency(float c_pf, float l_uh);

// The coil's number of turns is asked again while it is below one.
inline bool turns_accepted(float n) { return n >= 1.0f; }
// N^2 * D^2 / (100 * length + 45 * D): the inductance (µH) of a single-layer coil, sizes in cm.
float coil_inductance(float diameter_cm, float length_cm, float turns);

// The turns and the gap come in three stores, because the screens print between them: N, then the
// wire in cm and the gap in cm, then the gap in mm that is shown.
// N = sqrt(((100 * length + 45 * D) / D^2) * L)
float turns_for(float l_uh, float diameter_cm, float length_cm, std::uint16_t segment);
struct TurnGap {
    float wire_cm;
    float gap_cm;
};
// wire / 10, then (length - N * wire_cm) / (N + (-1)) from the stored values.
TurnGap turn_gap(float length_cm, float turns, float wire_mm, std::uint16_t segment);
float gap_in_mm(float gap_cm, std::uint16_t segment);

// All three in order, chained here once for every face. The screens print between the stores: N is
// handed to on_turns as soon as it is stored, and the gap in cm to on_gap_cm before it is turned
// into mm, so that a later step that faults finds what came before already shown.
struct Winding {
    float turns;
    float wire_cm;
    float gap_cm;
    float gap_mm;
};
struct NothingShown {
    void operator()(float /*stored*/) const {}
};
template <typename OnTurns = NothingShown, typename OnGapCm = NothingShown>
Winding winding(float l_uh, float diameter_cm, float length_cm, float wire_mm, std::uint16_t segment,
                OnTurns on_turns = {}, OnGapCm on_gap_cm = {}) {
    Winding w{};
    w.turns = turns_for(l_uh, diameter_cm, length_cm, segment);
    on_turns(w.turns);
    const TurnGap g = turn_gap(length_cm, w.turns, wire_mm, segment);
    w.wire_cm = g.wire_cm;
    w.gap_cm = g.gap_cm;
    on_gap_cm(w.gap_cm);
    w.gap_mm = gap_in_mm(g.gap_cm, segment);
    return w;
}

} // namespace torvex
