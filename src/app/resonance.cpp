// The resonance sub-menu and its two calculations: L for a C, and C for an L, at a frequency.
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

constexpr const char* kTitle = " Determina L e C per una determinata FR ";
constexpr const char* kFrPrompt = " Frequenza di risonanza FR in kHZ";

// 25330 / ((fr / 1000)^2 * x), each step checked at its own address.
float resonance_formula(float fr, float x, std::uint16_t segment) {
    const X scaled = checked_div(widen(fr), widen(1000.0f), {segment, 0x0010});
    const X squared = checked_mul(scaled, scaled, {segment, 0x0018});
    const X product = checked_mul(squared, widen(x), {segment, 0x0020});
    const X quotient = checked_div(widen(25330.0f), product, {segment, 0x0028});
    return checked_store(quotient, {segment, 0x0030});
}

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
    s.lc_key = wait_key();
    if (is_choice(s.lc_key, 'A')) return Screen::L_CALC;
    if (is_choice(s.lc_key, 'X')) return Screen::MAIN_MENU;
    if (is_choice(s.lc_key, 'B')) return Screen::C_CALC;
    return Screen::LC_MENU;
}

Screen l_calc(CalcState& s) {
    print_heading(" Calcola L per un determinato valore di C ");
    s.fr = input_number(kFrPrompt);
    s.c = input_number(" Capacita' in parallelo in pF");
    s.l = resonance_formula(s.fr, s.c, 0x1A20);
    print_text("Per ottenere la risonanza del circuito LC a", false);
    print_number(s.fr, false);
    print_text("kHZ necessita una L di", false);
    print_number(s.l, false);
    print_text(micro_henry(), true);
    print_text("", true);
    print_text("Vuoi calcolare la bobina? (S/N)", true);
    s.l_calc_key = wait_key();
    return is_choice(s.l_calc_key, 'S') ? Screen::TURNS_FOR_L : Screen::LC_MENU;
}

Screen c_calc(CalcState& s) {
    print_heading(" Calcola C per un determinato valore di L ");
    s.fr = input_number(kFrPrompt);
    s.l = input_number(inductance_prompt());
    s.c = resonance_formula(s.fr, s.l, 0x1A60);
    print_text("Per ottenere la risonanza del circuito LC ", true);
    print_text("a", false);
    print_number(s.fr, false);
    print_text("kHZ necessita un C di", false);
    print_number(s.c, false);
    print_text("pF", true);
    s.c_calc_key = wait_key();
    return Screen::LC_MENU;
}

} // namespace torvex
