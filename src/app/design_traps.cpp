// The design face's two trap screens: a trap's reactance at a frequency, and the trap at a frequency
// that shows a wanted reactance at another.
#include <cmath>

#include "antenna/trap.h"
#include "app/banners.h"
#include "app/design_screens.h"
#include "app/text.h"
#include "console/console.h"
#include "console/number_input.h"

namespace torvex {
namespace {

using enum TextId;
namespace ant = antenna;

const std::string kKilohertz = "kHz";
const std::string kOhm = "ohm";
const std::string kPicofarad = "pF";

} // namespace

Screen design_reactance(CalcState& /*s*/, const Calculation* /*calc*/) {
    start_screen(cp437(design_reactance_title));
    const double l_h = ask_positive(design_prompt_trap_l) * 1e-6;
    const double c_f = ask_positive(design_prompt_trap_c) * 1e-12;
    const double f0_hz = ant::trap_resonance(l_h, c_f);
    double at_hz = 0;
    for (;;) {
        at_hz = ask_positive(design_prompt_at) * 1e3;
        // At f0 itself the reactance has no finite value.
        if (std::fabs(at_hz / f0_hz - 1) >= 1e-6) break;
        refuse(design_refuse_at_resonance);
    }
    const double x = ant::trap_reactance(l_h, c_f, at_hz);
    const double acts_as =
        x > 0 ? ant::effective_inductance(x, at_hz) * 1e6 : ant::effective_capacitance(x, at_hz) * 1e12;
    if (!showable({f0_hz / 1e3, x, acts_as}))
        return refuse_screen(design_refuse_beyond_numbers, {design_reactance, nullptr});

    print_text("", true);
    print_result(design_result_f0, f0_hz / 1e3, kKilohertz);
    print_result(x > 0 ? design_result_x_inductive : design_result_x_capacitive, x, kOhm);
    if (x > 0) print_result(design_result_acts_as_l, acts_as, micro_henry());
    else print_result(design_result_acts_as_c, acts_as, kPicofarad);
    return back_to_design_menu();
}

Screen design_trap(CalcState& /*s*/, const Calculation* /*calc*/) {
    start_screen(cp437(design_trap_title));
    const double f0_khz = ask_positive(design_prompt_trap_f0);
    double at_khz = 0;
    for (;;) {
        at_khz = ask_positive(design_prompt_at);
        if (at_khz != f0_khz) break;
        refuse(design_refuse_at_resonance);
    }
    // Inductive below the trap's frequency, capacitive above it.
    const bool below = at_khz < f0_khz;
    double x = 0;
    for (;;) {
        x = static_cast<double>(
            input_number(cp437(below ? design_prompt_x_inductive : design_prompt_x_capacitive)));
        if (x != 0 && (x > 0) == below) break;
        refuse(below ? design_refuse_x_inductive : design_refuse_x_capacitive);
    }
    const ant::LC lc = ant::trap_for_reactance(f0_khz * 1e3, at_khz * 1e3, x);
    if (!showable({lc.l_h * 1e6, lc.c_f * 1e12}))
        return refuse_screen(design_refuse_beyond_numbers, {design_trap, nullptr});

    print_text("", true);
    print_result(design_result_l, lc.l_h * 1e6, micro_henry());
    print_result(design_result_c, lc.c_f * 1e12, kPicofarad);
    return back_to_design_menu();
}

} // namespace torvex
