// The turns for a wanted inductance and the gap left between turns.
#include "app/banners.h"
#include "app/formulas.h"
#include "app/screens.h"
#include "app/text.h"
#include "console/wait_key.h"
#include "numeric/number_format.h"
#include "console/number_input.h"
#include "console/console.h"

namespace torvex {
namespace {

// Reads the former and the wire, computes N and the gap, and prints them (the common part of both
// screens). segment tells the two screens' steps apart in a report.
void turns_and_gap(CalcState& s, std::uint16_t segment) {
    s.diameter = input_number(" Diametro del supporto della bobina in cm.");
    s.length = input_number(" Lunghezza della bobina in cm.");
    s.wire_mm = input_number(" Diametro del filo in mm.");

    s.turns = turns_for(s.l, s.diameter, s.length, segment);
    print_text("", true);
    print_text(cp437(" Il numero di spire per ottenere l'induttanza voluta è"), false);
    print_number(s.turns, true);

    const TurnGap g = turn_gap(s.length, s.turns, s.wire_mm, segment);
    s.wire_cm = g.wire_cm;
    s.gap_cm = g.gap_cm;
    print_text(" Lo spazio tra le spire e' di", false);
    print_number(gap_in_mm(s.gap_cm, segment), false);
    print_text("mm", true);
    print_text("", true);
    print_text(" Se vuoi ricalcolare la bobina premi R", true);
    print_text("", true);
}

} // namespace

Screen turns(CalcState& s) {
    start_screen(" Calcola n. di spire per ottenere una determinata L");
    s.l = input_number(inductance_prompt());
    turns_and_gap(s, kTurnsSegment);
    s.turns_key = wait_key(KeyWait::choice_or_go_on("R"));
    return is_choice(s.turns_key, 'R') ? Screen::TURNS : Screen::COIL_MENU;
}

Screen turns_for_l(CalcState& s) {
    clear_screen();
    print_header_banner();
    print_text(" Calcola n. di spire per ottenere una induttanza di", false);
    print_number(s.l, false);
    print_text(micro_henry(), true);
    turns_and_gap(s, kTurnsForLSegment);
    s.turns_for_l_key = wait_key(KeyWait::choice_or_go_on("R"));
    return is_choice(s.turns_for_l_key, 'R') ? Screen::TURNS_FOR_L : Screen::MAIN_MENU;
}

} // namespace torvex
