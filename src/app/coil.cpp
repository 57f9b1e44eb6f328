// The coil sub-menu and the inductance of a single-layer coil.
#include "app/banners.h"
#include "app/formulas.h"
#include "app/screens.h"
#include "app/text.h"
#include "console/wait_key.h"
#include "numeric/number_format.h"
#include "console/number_input.h"
#include "console/console.h"

namespace torvex {
Screen coil_menu(CalcState& s) {
    start_screen("  Calcolo della bobina");
    print_text("A) Calcola L di una bobina con determinate caratteristiche fisiche ", true);
    print_text("B) Calcola n. di spire per ottenere una determinata L", true);
    print_text("X) Torna al menu precedente", true);
    s.coil_key = wait_key(KeyWait::choice("ABX"));
    if (is_choice(s.coil_key, 'A')) return Screen::COIL_L;
    if (is_choice(s.coil_key, 'X')) return Screen::MAIN_MENU;
    if (is_choice(s.coil_key, 'B')) return Screen::TURNS;
    return Screen::COIL_MENU;
}

Screen coil_l(CalcState& s) {
    start_screen(" Calcola L di una bobina con determinate caratteristiche fisiche ");
    s.diameter = input_number(" Diametro del supporto della bobina in cm.");
    s.length = input_number(" Lunghezza della bobina in cm.");
    // Fewer than one turn is asked again, without a message.
    do {
        s.turns = input_number(" Numero delle spire");
    } while (!turns_accepted(s.turns));
    s.l = coil_inductance(s.diameter, s.length, s.turns);

    print_text("", true);
    print_text("L'induttanza di questa bobina e' di ", false);
    print_number(s.l, false);
    print_text(micro_henry(), true);
    s.coil_l_key = wait_key(KeyWait::go_on());
    return Screen::COIL_MENU;
}

} // namespace torvex
