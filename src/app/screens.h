#pragma once
// One routine per screen: each draws, reads, computes and names the next screen.
#include "app/app.h"
#include "app/calc_state.h"

namespace torvex {

// The menu body and key loop of the main menu; with clear, the screen is cleared and the banner shown.
Screen main_menu(CalcState& s, bool clear);
Screen lc_menu(CalcState& s);
Screen l_calc(CalcState& s);
Screen c_calc(CalcState& s);
Screen fr_calc(CalcState& s);
Screen coil_menu(CalcState& s);
Screen coil_l(CalcState& s);
Screen turns(CalcState& s);
Screen turns_for_l(CalcState& s);
[[noreturn]] void exit_screen(CalcState& s);

// Letters are matched against the upper-case and the lower-case letter only.
inline bool is_choice(const std::string& key, char upper) {
    return key.size() == 1 && (key[0] == upper || key[0] == upper - 'A' + 'a');
}

} // namespace torvex
