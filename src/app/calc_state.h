#pragma once
// The program-wide values: all Single, all 0 at start, kept from screen to screen for the whole run.
#include <string>

namespace torvex {

struct CalcState {
    float fr = 0;         // resonant frequency, kHz
    float c = 0;          // capacitance, pF
    float l = 0;          // inductance, µH
    float wavelength = 0; // m
    float diameter = 0;   // former diameter D, cm
    float length = 0;     // coil length, cm
    float turns = 0;      // N
    float wire_mm = 0;    // wire diameter, mm
    // The last key read on each screen.
    std::string main_key, lc_key, l_calc_key, c_calc_key, fr_key, coil_key, coil_l_key, turns_key,
        turns_for_l_key, exit_key;
};

} // namespace torvex
