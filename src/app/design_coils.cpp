// The design face's coils: a trap wound of coax on a former, and the exact single-layer coil (its L by
// Nagaoka's coefficient with Rosa's correction, beside the screens' formula, with its
// self-capacitance and self-resonance).
#include <string>

#include "antenna/coil.h"
#include "app/banners.h"
#include "app/design_screens.h"
#include "app/text.h"
#include "console/console.h"

namespace torvex {
namespace {

using enum TextId;
namespace ant = antenna;

const std::string kKilohertz = "kHz";
const std::string kPicofarad = "pF";

} // namespace

Screen design_coax_trap(CalcState& /*s*/, const Calculation* /*calc*/) {
    start_screen(cp437(design_coax_title));
    const std::string_view by = text(design_coax_by_keys); // the frequency, or the turns
    const bool by_frequency = ask_letter(design_ask_coax_by, by) == by[0];
    const double value =
        by_frequency ? ask_positive(design_prompt_trap_f0) : ask_positive(design_prompt_turns);
    ant::CoaxTrapInput in;
    in.former = ask_positive(design_prompt_former) / 1e3;
    in.coax = ask_positive(design_prompt_coax) / 1e3;
    const std::string_view cable = text(design_coax_cable_keys); // C per metre, or Z0 and VF
    if (ask_letter(design_ask_coax_cable, cable) == cable[0]) {
        in.c_per_m = ask_positive(design_prompt_cprime) * 1e-12;
    } else {
        const double z0 = ask_positive(design_prompt_z0);
        const double vf = ask_until(
            design_prompt_vf, [](double v) { return v > 0 && v <= 1; }, design_refuse_vf);
        in.c_per_m = ant::coax_capacitance(z0, vf);
    }
    const ant::CoaxTrapAnswer r =
        by_frequency ? ant::coax_trap_for(in, value * 1e3) : ant::coax_trap_of(in, value);
    if (r.fault != ant::CoaxFault::none)
        return refuse_screen(design_refuse_coax_turns, {design_coax_trap, nullptr});
    const ant::CoaxTrapResult& t = r.result;
    if (!showable({t.turns, t.f0_hz / 1e3, t.l_h * 1e6, t.c_f * 1e12, t.coax_m, t.length_m * 1e3}))
        return refuse_screen(design_refuse_beyond_numbers, {design_coax_trap, nullptr});

    print_text("", true);
    print_result(design_prompt_turns, t.turns, "");
    print_result(design_result_f0, t.f0_hz / 1e3, kKilohertz);
    print_result(design_result_l, t.l_h * 1e6, micro_henry());
    print_result(design_result_c, t.c_f * 1e12, kPicofarad);
    print_result(design_result_coax_cut, t.coax_m, "m");
    print_result(design_result_coil_length, t.length_m * 1e3, "mm");
    if (t.wheeler_out_of_range) print_warning(design_warn_wheeler);
    return back_to_design_menu();
}

Screen design_solenoid(CalcState& /*s*/, const Calculation* /*calc*/) {
    start_screen(cp437(design_solenoid_title));
    const double d = ask_positive(design_prompt_mean_d) / 1e3;
    const double len = ask_positive(design_prompt_coil_len) / 1e3;
    const std::string_view by = text(design_coil_by_keys); // the turns, or the inductance wanted
    const bool by_turns = ask_letter(design_ask_coil_by, by) == by[0];
    const double value =
        by_turns ? ask_positive(design_prompt_turns) : ask_positive(design_prompt_wanted_l) * 1e-6;
    const double wire = ask_positive(design_prompt_wire_mm) / 1e3;
    const ant::SolenoidAnswer r =
        by_turns ? ant::solenoid({d, len, value, wire}) : ant::solenoid_turns_for(value, d, len, wire);
    switch (r.fault) {
    case ant::CoilFault::none: break;
    case ant::CoilFault::wire_does_not_fit:
        return refuse_screen(design_refuse_wire_does_not_fit, {design_solenoid, nullptr});
    case ant::CoilFault::inductance_out_of_reach:
        return refuse_screen(design_refuse_l_out_of_reach, {design_solenoid, nullptr});
    case ant::CoilFault::size: return refuse_screen(design_refuse_coil_size, {design_solenoid, nullptr});
    }
    const ant::SolenoidResult& c = r.result;
    if (!showable({r.turns, c.l_h * 1e6, c.nagaoka_k, c.l_screens_h * 1e6, (c.l_screens_h / c.l_h - 1) * 100,
                   c.c_self_f * 1e12, c.srf_hz / 1e3}))
        return refuse_screen(design_refuse_beyond_numbers, {design_solenoid, nullptr});

    print_text("", true);
    if (!by_turns) print_result(design_prompt_turns, r.turns, "");
    print_result(design_result_exact_l, c.l_h * 1e6, micro_henry());
    print_result(design_result_nagaoka, c.nagaoka_k, "");
    print_result(design_result_screens_l, c.l_screens_h * 1e6, micro_henry());
    print_result(design_result_difference, (c.l_screens_h / c.l_h - 1) * 100, "%");
    print_result(design_result_c_self, c.c_self_f * 1e12, kPicofarad);
    print_result(design_result_srf, c.srf_hz / 1e3, kKilohertz);
    if (c.screens_out_of_range) print_warning(design_warn_screens_formula);
    if (c.medhurst_out_of_range) print_warning(design_warn_medhurst);
    return back_to_design_menu();
}

} // namespace torvex
