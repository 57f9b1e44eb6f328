// The turns for a wanted inductance and the gap left between turns.
#include "app/banners.h"
#include "app/screens.h"
#include "app/text.h"
#include "numeric/checked.h"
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

    // N = sqrt(((100 * length + 45 * D) / D^2) * L)
    const X by_length = checked_mul(widen(100.0f), widen(s.length), {segment, 0x0010});
    const X by_diameter = checked_mul(widen(45.0f), widen(s.diameter), {segment, 0x0018});
    const X sum = checked_add(by_length, by_diameter, {segment, 0x0020});
    const X d2 = checked_mul(widen(s.diameter), widen(s.diameter), {segment, 0x0028});
    const X ratio = checked_div(sum, d2, {segment, 0x0030});
    const X product = checked_mul(ratio, widen(s.l), {segment, 0x0038});
    const X root = checked_sqrt(product, {segment, 0x0040});
    s.turns = checked_store(root, {segment, 0x0048});

    print_text("", true);
    print_text(cp437(" Il numero di spire per ottenere l'induttanza voluta è"), false);
    print_number(s.turns, true);

    s.wire_cm = checked_store(checked_div(widen(s.wire_mm), widen(10.0f), {segment, 0x0050}),
                              {segment, 0x0058});
    // gap = (length - N * wire) / (N + (-1)), from the stored values
    const X covered = checked_mul(widen(s.turns), widen(s.wire_cm), {segment, 0x0060});
    const X room = checked_sub(widen(s.length), covered, {segment, 0x0068});
    const X spaces = checked_add(widen(s.turns), widen(-1.0f), {segment, 0x0070});
    const X gap = checked_div(room, spaces, {segment, 0x0078});
    s.gap_cm = checked_store(gap, {segment, 0x0080});

    print_text(" Lo spazio tra le spire e' di", false);
    const X gap_mm = checked_mul(widen(s.gap_cm), widen(10.0f), {segment, 0x0088});
    print_number(checked_store(gap_mm, {segment, 0x0090}), false);
    print_text("mm", true);
    print_text("", true);
    print_text(" Se vuoi ricalcolare la bobina premi R", true);
    print_text("", true);
}

} // namespace

Screen turns(CalcState& s) {
    start_screen(" Calcola n. di spire per ottenere una determinata L");
    s.l = input_number(inductance_prompt());
    turns_and_gap(s, 0x1D20);
    s.turns_key = wait_key();
    return is_choice(s.turns_key, 'R') ? Screen::TURNS : Screen::COIL_MENU;
}

Screen turns_for_l(CalcState& s) {
    clear_screen();
    print_header_banner();
    print_text(" Calcola n. di spire per ottenere una induttanza di", false);
    print_number(s.l, false);
    print_text(micro_henry(), true);
    turns_and_gap(s, 0x1D60);
    s.turns_for_l_key = wait_key();
    return is_choice(s.turns_for_l_key, 'R') ? Screen::TURNS_FOR_L : Screen::MAIN_MENU;
}

} // namespace torvex
