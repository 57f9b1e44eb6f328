// The main menu: the box with the four choices and its key loop.
#include "app/banners.h"
#include "app/screens.h"
#include "app/text.h"
#include "console/wait_key.h"
#include "console/console.h"

namespace torvex {
namespace {

void print_menu_body() {
    print_text("", true);
    print_box_line(box_top());
    print_box_line(cp437("║") + blanks(19) + "MENU PRINCIPALE" + blanks(21) + cp437("║"));
    print_box_line(box_blank());
    print_box_line(cp437("║    A)  Determina L e C per una determinata FR         ║"));
    print_box_line(cp437("║    B)  Determina FR per determinati valori di L e C   ║"));
    print_box_line(cp437("║    C)  Calcolo della bobina                           ║"));
    print_box_line(cp437("║    X)  Esci dal programma                             ║"));
    print_box_line(box_bottom());
    print_text("", true);
}

} // namespace

Screen main_menu(CalcState& s, bool clear) {
    if (clear) {
        clear_screen();
        print_header_banner();
    }
    print_menu_body();
    for (;;) {
        s.main_key = wait_key(KeyWait::choice("ABCX"));
        if (is_choice(s.main_key, 'A')) return Screen::LC_MENU;
        if (is_choice(s.main_key, 'X')) return Screen::EXIT_SCREEN;
        if (is_choice(s.main_key, 'C')) return Screen::COIL_MENU;
        if (is_choice(s.main_key, 'B')) return Screen::FR_CALC;
        // any other key: nothing is printed, the menu is not redrawn
    }
}

} // namespace torvex
