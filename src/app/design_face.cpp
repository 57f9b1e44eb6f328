// The design face (torvex design, torvex progetto): the antenna around the trap in the calculator's
// own frame, colours, entry line and number texts, beside the specified screens, which it leaves
// alone. A menu of the five calculations, a screen for each; a dipole's result shows its lengths and
// a drawing of the wire with its traps. What the calculations refuse is said on the screen in the
// batch commands' words, and the menu comes back after a key.
#include <cmath>
#include <string>
#include <vector>

#include "antenna/coil.h"
#include "antenna/dipole_design.h"
#include "antenna/trap.h"
#include "app/banners.h"
#include "app/screens.h"
#include "app/text.h"
#include "console/console.h"
#include "console/number_input.h"
#include "console/wait_key.h"

namespace torvex {
namespace {

using enum TextId;
namespace ant = antenna;

// A plain text (UTF-8) of the catalogue on the screen: its glyphs are all in the code page.
std::string on_screen(TextId id) { return utf8_to_cp437(text(id)).value_or("?"); }

// The screen's title: the menu's line without its letter.
void heading(TextId menu_line) {
    const std::string line = cp437(menu_line);
    start_screen(" " + line.substr(4));
}

double ask(TextId prompt) { return static_cast<double>(input_number(cp437(prompt))); }

void show(const std::string& label, double value, const std::string& unit) {
    print_text(label, false);
    print_number(static_cast<float>(value), false);
    print_text(unit, true);
}

// The refusal in the commands' words, then a key and the menu.
Screen refuse(TextId why);

Screen after_key() {
    wait_key(KeyWait::go_on());
    return {design_menu, nullptr};
}

Screen refuse(TextId why) {
    print_text("", true);
    print_text(on_screen(why), true);
    return after_key();
}

Screen reactance_screen(CalcState& /*s*/, const Calculation* /*calc*/) {
    heading(design_menu_reactance);
    const double l = ask(design_prompt_l) * 1e-6;
    const double c = ask(design_prompt_c) * 1e-12;
    const double f = ask(design_prompt_at) * 1e3;
    if (!(l > 0 && c > 0 && f > 0)) return refuse(ant_coil_size);
    const double f0 = ant::trap_resonance(l, c);
    if (std::fabs(f / f0 - 1) < 1e-6) return refuse(ant_at_resonance);
    const double x = ant::trap_reactance(l, c, f);
    print_text("", true);
    show("FR =", f0 / 1e3, "kHz");
    show("X =", x, "ohm");
    if (x > 0) show(cp437(design_inductive), ant::effective_inductance(x, f) * 1e6, micro_henry());
    else show(cp437(design_capacitive), ant::effective_capacitance(x, f) * 1e12, "pF");
    return after_key();
}

Screen trap_screen(CalcState& /*s*/, const Calculation* /*calc*/) {
    heading(design_menu_trap);
    const double f0 = ask(design_prompt_fr) * 1e3;
    const double f = ask(design_prompt_at) * 1e3;
    const double x = ask(design_prompt_x);
    if (!(f0 > 0 && f > 0)) return refuse(ant_must_be_positive);
    if (f == f0) return refuse(ant_at_resonance);
    if (x == 0 || (f < f0) != (x > 0)) return refuse(ant_reactance_sign);
    const ant::LC lc = ant::trap_for_reactance(f0, f, x);
    print_text("", true);
    show("L =", lc.l_h * 1e6, micro_henry());
    show("C =", lc.c_f * 1e12, "pF");
    return after_key();
}

TextId dipole_refusal(ant::DesignFault f) {
    switch (f) {
    case ant::DesignFault::band_count: return ant_band_count;
    case ant::DesignFault::band_range: return ant_band_range;
    case ant::DesignFault::bands_too_close: return ant_bands_close;
    case ant::DesignFault::trap_count: return ant_trap_count;
    case ant::DesignFault::trap_value: return ant_trap_value;
    case ant::DesignFault::trap_below_band: return ant_trap_below_band;
    case ant::DesignFault::wire_size: return ant_wire_size;
    case ant::DesignFault::height: return ant_height;
    case ant::DesignFault::no_length:
    case ant::DesignFault::none: break;
    }
    return ant_no_length;
}

// The whole wire on one line, 73 columns: the sections to scale from the feed outward, each trap a
// block, the feed in the middle.
std::string drawing(const ant::DipoleDesign& d) {
    constexpr int kSide = 36;
    std::string side;
    int used = 0;
    for (std::size_t i = 0; i < d.sections_m.size(); ++i) {
        const bool last = i + 1 == d.sections_m.size();
        const int traps_left = static_cast<int>(d.sections_m.size() - 1 - i);
        int n = last ? kSide - used : static_cast<int>(std::lround(kSide * d.sections_m[i] / d.half_m));
        n = std::max(1, std::min(n, kSide - used - 2 * traps_left));
        side += repeat("═", n - (last ? 0 : 1));
        if (!last) side += cp437("■");
        used += n;
    }
    const std::string left(side.rbegin(), side.rend());
    return " " + left + "o" + side;
}

Screen dipole_screen(CalcState& /*s*/, const Calculation* /*calc*/) {
    heading(design_menu_dipole);
    ant::DipoleSpec spec;
    spec.bands_hz.push_back(ask(design_prompt_band1) * 1e3);
    spec.bands_hz.push_back(ask(design_prompt_band2) * 1e3);
    const double third = ask(design_prompt_band3) * 1e3;
    if (third != 0) spec.bands_hz.push_back(third);
    spec.wire_diameter_m = ask(design_prompt_wire) * 1e-3;
    spec.traps.push_back({ant::TrapGiven::reactance, ask(design_prompt_x1), 0});
    if (third != 0) spec.traps.push_back({ant::TrapGiven::reactance, ask(design_prompt_x2), 0});
    const double height = ask(design_prompt_height);
    if (height < 0) return refuse(ant_height);
    if (height > 0) {
        spec.height_m = height;
        spec.ground = ant::GroundKind::average;
    }
    const ant::DesignResult r = ant::design_dipole(spec);
    if (r.fault != ant::DesignFault::none) return refuse(dipole_refusal(r.fault));
    const ant::DipoleDesign& d = r.design;
    print_text("", true);
    for (std::size_t i = 0; i < d.traps.size(); ++i) {
        print_text(cp437(design_traps) + " " + std::to_string(i + 1) + ":  FR =", false);
        print_number(static_cast<float>(d.traps[i].f0_hz / 1e3), false);
        print_text("kHz  L =", false);
        print_number(static_cast<float>(d.traps[i].l_h * 1e6), false);
        print_text(micro_henry() + "  C =", false);
        print_number(static_cast<float>(d.traps[i].c_f * 1e12), false);
        print_text("pF", true);
    }
    print_text(cp437(design_sections), false);
    for (const double len : d.sections_m) {
        print_number(static_cast<float>(len), false);
        print_text("m ", false);
    }
    print_text("", true);
    print_text(cp437(design_half), false);
    print_number(static_cast<float>(d.half_m), false);
    print_text("m   " + cp437(design_total), false);
    print_number(static_cast<float>(d.total_m), false);
    print_text("m", true);
    if (spec.height_m > 0) {
        print_text(cp437(design_over_ground), false);
        print_number(static_cast<float>(spec.height_m), false);
        print_text("m", true);
    } else {
        print_text(cp437(design_free_space), true);
    }
    print_text("", true);
    print_text(drawing(d), true);
    print_text(blanks(37) + "^ " + cp437(design_feed), true);
    return after_key();
}

Screen coax_screen(CalcState& /*s*/, const Calculation* /*calc*/) {
    heading(design_menu_coax);
    const double f0 = ask(design_prompt_fr) * 1e3;
    ant::CoaxTrapInput in;
    in.former = ask(design_prompt_former) * 1e-3;
    in.coax = ask(design_prompt_coax) * 1e-3;
    in.c_per_m = ask(design_prompt_cprime) * 1e-12;
    const ant::CoaxTrapAnswer a = ant::coax_trap_for(in, f0);
    if (a.fault == ant::CoaxFault::size || a.fault == ant::CoaxFault::frequency)
        return refuse(ant_must_be_positive);
    if (a.fault != ant::CoaxFault::none) return refuse(ant_coax_turns);
    const ant::CoaxTrapResult& t = a.result;
    print_text("", true);
    show("N =", t.turns, "");
    show("L =", t.l_h * 1e6, micro_henry());
    show("C =", t.c_f * 1e12, "pF");
    show(cp437(design_coax_cut), t.coax_m, "m");
    show(cp437(design_coil_length), t.length_m * 1e3, "mm");
    if (t.wheeler_out_of_range) print_text(on_screen(ant_warn_wheeler), true);
    return after_key();
}

Screen coil_screen(CalcState& /*s*/, const Calculation* /*calc*/) {
    heading(design_menu_coil);
    ant::Solenoid coil;
    coil.diameter = ask(design_prompt_d) * 1e-3;
    coil.length = ask(design_prompt_len) * 1e-3;
    coil.turns = ask(design_prompt_n);
    coil.wire = ask(design_prompt_wire) * 1e-3;
    const ant::SolenoidAnswer a = ant::solenoid(coil);
    if (a.fault == ant::CoilFault::wire_does_not_fit) return refuse(ant_wire_does_not_fit);
    if (a.fault != ant::CoilFault::none) return refuse(ant_coil_size);
    const ant::SolenoidResult& r = a.result;
    print_text("", true);
    show("L =", r.l_h * 1e6, micro_henry());
    show("K =", r.nagaoka_k, "");
    show(cp437(design_screens_l), r.l_screens_h * 1e6, micro_henry());
    show(cp437(design_c_self), r.c_self_f * 1e12, "pF");
    show(cp437(design_srf), r.srf_hz / 1e3, "kHz");
    if (r.screens_out_of_range) print_text(on_screen(ant_warn_screens_formula), true);
    if (r.medhurst_out_of_range) print_text(on_screen(ant_warn_medhurst), true);
    return after_key();
}

struct Entry {
    char key;
    TextId line;
    Screen (*show)(CalcState&, const Calculation*);
};

constexpr Entry kEntries[] = {
    {'A', design_menu_reactance, reactance_screen}, {'B', design_menu_trap, trap_screen},
    {'C', design_menu_dipole, dipole_screen},       {'D', design_menu_coax, coax_screen},
    {'E', design_menu_coil, coil_screen},
};

} // namespace

Screen design_menu(CalcState& s, const Calculation* /*calc*/) {
    clear_screen();
    print_header_banner();
    print_text("", true);
    print_box_line(box_top());
    const std::string heading_text = cp437(design_menu_heading);
    print_box_line(box_row((57 - 2 - static_cast<int>(heading_text.size())) / 2, heading_text));
    print_box_line(box_blank());
    for (const Entry& e : kEntries) print_box_line(box_row(4, cp437(e.line)));
    print_box_line(box_row(4, cp437(design_menu_exit)));
    print_box_line(box_bottom());
    print_text("", true);
    for (;;) {
        s.main_key = wait_key(KeyWait::choice("ABCDEX"));
        if (is_choice(s.main_key, 'X')) return {exit_screen, nullptr};
        for (const Entry& e : kEntries) {
            if (is_choice(s.main_key, e.key)) return {e.show, nullptr};
        }
    }
}

} // namespace torvex
