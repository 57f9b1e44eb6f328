// The resonant frequency and the wavelength of an L and a C.
#include "app/banners.h"
#include "app/formulas.h"
#include "app/screens.h"
#include "app/text.h"
#include "console/wait_key.h"
#include "numeric/number_format.h"
#include "console/number_input.h"
#include "console/console.h"

namespace torvex {
Screen fr_calc(CalcState& s) {
    start_screen(" Determina FR per determinati valori di L e C");
    s.c = input_number(" Capacita' in parallelo in pF");
    s.l = input_number(inductance_prompt());
    const ResonantFrequency r = resonant_frequency(s.c, s.l);
    s.wavelength = r.wavelength_m;
    s.fr = r.fr_khz;

    print_text("Il circuito LC parallelo risuona su una freq.", true);
    print_text("di", false);
    print_number(s.fr, false);
    print_text("kHz, pari a una lunghezza d'onda di", false);
    print_number(s.wavelength, false);
    print_text("m.", true);
    s.fr_key = wait_key(KeyWait::go_on());
    return Screen::MAIN_MENU;
}

} // namespace torvex
