// Start-up and the flat navigation loop: each screen names the next one, nothing keeps a trail.
#include "app/app.h"

#include "app/banners.h"
#include "app/calc_state.h"
#include "app/screens.h"
#include "console/console.h"
#include "console/program_end.h"
#include "numeric/checked.h"

namespace torvex {
namespace {

// The whole run is in mode 9, text in colour 11 on the background value 17 of the 64 colours.
constexpr int kScreenMode = 9;
constexpr int kTextColour = 11;
constexpr int kBackgroundColour = 17;

Screen run_screen(Screen screen, CalcState& state) {
    switch (screen) {
    case Screen::MAIN_MENU: return main_menu(state, true);
    case Screen::LC_MENU: return lc_menu(state);
    case Screen::L_CALC: return l_calc(state);
    case Screen::C_CALC: return c_calc(state);
    case Screen::FR_CALC: return fr_calc(state);
    case Screen::COIL_MENU: return coil_menu(state);
    case Screen::COIL_L: return coil_l(state);
    case Screen::TURNS: return turns(state);
    case Screen::TURNS_FOR_L: return turns_for_l(state);
    case Screen::EXIT_SCREEN: exit_screen(state);
    }
    return Screen::MAIN_MENU;
}

} // namespace

void run_application() {
    CalcState state;
    set_screen_mode(kScreenMode);
    set_colors(kTextColour, kBackgroundColour);
    clear_screen();
    print_title_block();
    Screen next = main_menu(state, false);
    for (;;) {
        // A formula step that faults ends the program with its report, at the cursor.
        try {
            next = run_screen(next, state);
        } catch (const ArithmeticFault& fault) {
            report_fault(fault);
        }
    }
}

} // namespace torvex
