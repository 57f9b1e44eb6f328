// The resonant frequency and the wavelength of an L and a C.
#include "app/banners.h"
#include "app/screens.h"
#include "app/text.h"
#include "console/wait_key.h"
#include "console/console.h"

namespace torvex {

Screen fr_calc(CalcState& s, const Calculation* calc) {
    using enum TextId;
    start_screen(cp437(fr_calc_title));
    s.c = ask(*calc, 0);
    s.l = ask(*calc, 1);
    compute(*calc, arguments({s.c, s.l}),
            [&s](std::size_t k, float v) { (k == 0 ? s.fr : s.wavelength) = v; });

    print_text(cp437(fr_calc_result_line), true);
    print_text(cp437(fr_calc_result_before), false);
    print_number(s.fr, false);
    print_text(cp437(fr_calc_result_between), false);
    print_number(s.wavelength, false);
    print_text(cp437(fr_calc_result_after), true);
    s.fr_key = wait_key(KeyWait::go_on());
    return {main_menu, nullptr};
}

} // namespace torvex
