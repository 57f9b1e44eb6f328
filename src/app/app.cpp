// Start-up and the flat navigation loop: each screen names the next one, nothing keeps a trail.
#include "app/app.h"

#include "app/banners.h"
#include "app/calc_state.h"
#include "app/design_screens.h"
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

[[noreturn]] void run_screens(CalcState& state, Screen next) {
    for (;;) {
        // A formula step that faults ends the program with its report, at the cursor.
        try {
            next = next.show(state, next.calc);
        } catch (const ArithmeticFault& fault) {
            report_fault(fault);
        }
    }
}

void prepare_screen() {
    set_screen_mode(kScreenMode);
    set_colors(kTextColour, kBackgroundColour);
    clear_screen();
}

} // namespace

void run_application() {
    CalcState state;
    prepare_screen();
    print_title_block();
    run_screens(state, main_menu_below_title(state));
}

void run_design_face() {
    CalcState state;
    prepare_screen();
    run_screens(state, {design_menu, nullptr});
}

} // namespace torvex
