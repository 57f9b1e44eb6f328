// The turns for a wanted inductance and the gap left between turns.
#include "app/banners.h"
#include "app/formulas.h"
#include "app/screens.h"
#include "app/text.h"
#include "console/wait_key.h"
#include "console/console.h"

namespace torvex {
namespace {

using enum TextId;

// Reads the former and the wire (inputs 1 to 3 of the record), computes N and the gap, and prints
// each as it comes (the common part of both screens). segment tells the two screens' steps apart in a
// report.
void turns_and_gap(CalcState& s, const Calculation& calc, std::uint16_t segment) {
    s.diameter = ask(calc, 1);
    s.length = ask(calc, 2);
    s.wire_mm = ask(calc, 3);
    compute(
        calc, arguments({s.l, s.diameter, s.length, s.wire_mm}, segment),
        [&s](std::size_t k, float v) {
            if (k == 0) {
                s.turns = v;
                print_text("", true);
                print_text(cp437(turns_result_n), false);
                print_number(s.turns, true);
                return;
            }
            print_number(v, false);
            print_text("mm", true);
        },
        [](std::size_t) { print_text(cp437(turns_result_gap), false); });
    print_text("", true);
    print_text(cp437(turns_again), true);
    print_text("", true);
}

} // namespace

Screen turns(CalcState& s, const Calculation* calc) {
    start_screen(cp437(turns_title));
    s.l = ask(*calc, 0);
    turns_and_gap(s, *calc, kTurnsSegment);
    s.turns_key = wait_key(KeyWait::choice_or_go_on(text(again_keys)));
    if (is_one_of(s.turns_key, text(again_keys))) return {turns, calc};
    return {coil_menu, nullptr};
}

Screen turns_for_l(CalcState& s, const Calculation* calc) {
    clear_screen();
    print_header_banner();
    print_text(cp437(turns_for_l_title), false);
    print_number(s.l, false);
    print_text(micro_henry(), true);
    turns_and_gap(s, *calc, kTurnsForLSegment);
    s.turns_for_l_key = wait_key(KeyWait::choice_or_go_on(text(again_keys)));
    if (is_one_of(s.turns_for_l_key, text(again_keys))) return {turns_for_l, calc};
    return {main_menu, nullptr};
}

} // namespace torvex
