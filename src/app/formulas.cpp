// Each formula as the sequence of checked steps its screen has always computed, in that order.
#include "app/formulas.h"

namespace torvex {
namespace {

constexpr float kWaveFactor = 1.88495f; // metres from sqrt(µH * pF)
constexpr double kKhzMetres = 300000.0; // kHz from metres

} // namespace

float resonance(float fr_khz, float x, std::uint16_t segment) {
    const X scaled = checked_div(widen(fr_khz), widen(1000.0f), {segment, 0x0010});
    const X squared = checked_mul(scaled, scaled, {segment, 0x0018});
    const X product = checked_mul(squared, widen(x), {segment, 0x0020});
    const X quotient = checked_div(widen(25330.0f), product, {segment, 0x0028});
    return checked_store(quotient, {segment, 0x0030});
}

ResonantFrequency resonant_frequency(float c_pf, float l_uh) {
    constexpr std::uint16_t s = kFrCalcSegment;
    const X product = checked_mul(widen(c_pf), widen(l_uh), {s, 0x0010});
    const X root = checked_sqrt(product, {s, 0x0018});
    const X wave = checked_mul(root, widen(kWaveFactor), {s, 0x0020});
    ResonantFrequency r{};
    r.wavelength_m = checked_store(wave, {s, 0x0028});
    // The frequency comes from the stored wavelength, not from the wider intermediate.
    const X fr = checked_div(ext::from_double(kKhzMetres), widen(r.wavelength_m), {s, 0x0030});
    r.fr_khz = checked_store(fr, {s, 0x0038});
    return r;
}

float coil_inductance(float diameter_cm, float length_cm, float turns) {
    constexpr std::uint16_t s = kCoilSegment;
    const X n2 = checked_mul(widen(turns), widen(turns), {s, 0x0010});
    const X d2 = checked_mul(widen(diameter_cm), widen(diameter_cm), {s, 0x0018});
    const X numerator = checked_mul(n2, d2, {s, 0x0020});
    const X by_length = checked_mul(widen(100.0f), widen(length_cm), {s, 0x0028});
    const X by_diameter = checked_mul(widen(45.0f), widen(diameter_cm), {s, 0x0030});
    const X divisor = checked_add(by_length, by_diameter, {s, 0x0038});
    const X quotient = checked_div(numerator, divisor, {s, 0x0040});
    return checked_store(quotient, {s, 0x0048});
}

float turns_for(float l_uh, float diameter_cm, float length_cm, std::uint16_t segment) {
    const X by_length = checked_mul(widen(100.0f), widen(length_cm), {segment, 0x0010});
    const X by_diameter = checked_mul(widen(45.0f), widen(diameter_cm), {segment, 0x0018});
    const X sum = checked_add(by_length, by_diameter, {segment, 0x0020});
    const X d2 = checked_mul(widen(diameter_cm), widen(diameter_cm), {segment, 0x0028});
    const X ratio = checked_div(sum, d2, {segment, 0x0030});
    const X product = checked_mul(ratio, widen(l_uh), {segment, 0x0038});
    const X root = checked_sqrt(product, {segment, 0x0040});
    return checked_store(root, {segment, 0x0048});
}

TurnGap turn_gap(float length_cm, float turns, float wire_mm, std::uint16_t segment) {
    TurnGap g{};
    g.wire_cm =
        checked_store(checked_div(widen(wire_mm), widen(10.0f), {segment, 0x0050}), {segment, 0x0058});
    const X covered = checked_mul(widen(turns), widen(g.wire_cm), {segment, 0x0060});
    const X room = checked_sub(widen(length_cm), covered, {segment, 0x0068});
    const X spaces = checked_add(widen(turns), widen(-1.0f), {segment, 0x0070});
    const X gap = checked_div(room, spaces, {segment, 0x0078});
    g.gap_cm = checked_store(gap, {segment, 0x0080});
    return g;
}

float gap_in_mm(float gap_cm, std::uint16_t segment) {
    const X gap_mm = checked_mul(widen(gap_cm), widen(10.0f), {segment, 0x0088});
    return checked_store(gap_mm, {segment, 0x0090});
}

} // namespace torvex
