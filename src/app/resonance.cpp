// The two calculations of the resonance sub-menu: L for a C, and C for an L, at a frequency.
#include "app/banners.h"
#include "app/screens.h"
#include "app/text.h"
#include "console/wait_key.h"
#include "console/console.h"

namespace torvex {
namespace {

using enum TextId;

void print_heading(TextId subtitle) {
    start_screen(cp437(lc_menu_title));
    print_text(cp437(subtitle), true);
}

} // namespace

Screen l_calc(CalcState& s, const Calculation* calc) {
    print_heading(l_calc_title);
    s.fr = ask(*calc, 0);
    s.c = ask(*calc, 1);
    compute(*calc, arguments({s.fr, s.c}), [&s](std::size_t, float l) { s.l = l; });
    print_text(cp437(l_calc_result_before), false);
    print_number(s.fr, false);
    print_text(cp437(l_calc_result_between), false);
    print_number(s.l, false);
    print_text(micro_henry(), true);
    print_text("", true);
    print_text(cp437(l_calc_ask_coil), true);
    s.l_calc_key = wait_key(KeyWait::choice(text(yes_no_keys), text(yes_keys)));
    if (is_one_of(s.l_calc_key, text(yes_keys))) return {turns_for_l, &calculation("turns")};
    return {lc_menu, nullptr};
}

Screen c_calc(CalcState& s, const Calculation* calc) {
    print_heading(c_calc_title);
    s.fr = ask(*calc, 0);
    s.l = ask(*calc, 1);
    compute(*calc, arguments({s.fr, s.l}), [&s](std::size_t, float c) { s.c = c; });
    print_text(cp437(c_calc_result_line), true);
    print_text(cp437(c_calc_result_before), false);
    print_number(s.fr, false);
    print_text(cp437(c_calc_result_between), false);
    print_number(s.c, false);
    print_text("pF", true);
    s.c_calc_key = wait_key(KeyWait::go_on());
    return {lc_menu, nullptr};
}

} // namespace torvex
