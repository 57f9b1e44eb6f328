// The resonance sub-menu and its two calculations: L for a C, and C for an L, at a frequency.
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

constexpr const char* kTitle = " Determina L e C per una determinata FR ";
constexpr const char* kFrPrompt = " Frequenza di risonanza FR in kHZ";

void print_heading(const char* subtitle) {
    start_screen(kTitle);
    print_text(subtitle, true);
}

} // namespace

Screen lc_menu(CalcState& s) {
    start_screen(kTitle);
    print_text(" A) Calcola L per un determinato valore di C ", true);
    print_text(" B) calcola C per un determinato valore di L", true);
    print_text(" X) torna al menu precedente", true);
    s.lc_key = wait_key(KeyWait::choice("ABX"));
    if (is_choice(s.lc_key, 'A')) return Screen::L_CALC;
    if (is_choice(s.lc_key, 'X')) return Screen::MAIN_MENU;
    if (is_choice(s.lc_key, 'B')) return Screen::C_CALC;
    return Screen::LC_MENU;
}

Screen l_calc(CalcState& s) {
    print_heading(" Calcola L per un determinato valore di C ");
    s.fr = input_number(kFrPrompt);
    s.c = input_number(" Capacita' in parallelo in pF");
    s.l = inductance_for(s.fr, s.c);
    print_text("Per ottenere la risonanza del circuito LC a", false);
    print_number(s.fr, false);
    print_text("kHZ necessita una L di", false);
    print_number(s.l, false);
    print_text(micro_henry(), true);
    print_text("", true);
    print_text("Vuoi calcolare la bobina? (S/N)", true);
    s.l_calc_key = wait_key(KeyWait::choice("SN"));
    return is_choice(s.l_calc_key, 'S') ? Screen::TURNS_FOR_L : Screen::LC_MENU;
}

Screen c_calc(CalcState& s) {
    print_heading(" Calcola C per un determinato valore di L ");
    s.fr = input_number(kFrPrompt);
    s.l = input_number(inductance_prompt());
    s.c = capacitance_for(s.fr, s.l);
    print_text("Per ottenere la risonanza del circuito LC ", true);
    print_text("a", false);
    print_number(s.fr, false);
    print_text("kHZ necessita un C di", false);
    print_number(s.c, false);
    print_text("pF", true);
    s.c_calc_key = wait_key(KeyWait::go_on());
    return Screen::LC_MENU;
}

} // namespace torvex
