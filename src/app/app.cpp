// Start-up and the flat navigation loop: each screen names the next one, nothing keeps a trail.
#include "app/app.h"

#include "app/banners.h"
#include "app/calc_state.h"
#include "app/screens.h"
#include "console/console.h"

namespace torvex {

void run_application() {
    CalcState state;
    set_screen_mode(9);
    set_colors(11, 17);
    clear_screen();
    print_title_block();
    Screen next = main_menu(state, false);
    for (;;) {
        switch (next) {
        case Screen::MAIN_MENU: next = main_menu(state, true); break;
        case Screen::LC_MENU: next = lc_menu(state); break;
        case Screen::L_CALC: next = l_calc(state); break;
        case Screen::C_CALC: next = c_calc(state); break;
        case Screen::FR_CALC: next = fr_calc(state); break;
        case Screen::COIL_MENU: next = coil_menu(state); break;
        case Screen::COIL_L: next = coil_l(state); break;
        case Screen::TURNS: next = turns(state); break;
        case Screen::TURNS_FOR_L: next = turns_for_l(state); break;
        case Screen::EXIT_SCREEN: exit_screen(state);
        }
    }
}

} // namespace torvex
