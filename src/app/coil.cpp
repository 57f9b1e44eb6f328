// The inductance of a single-layer coil.
#include "app/banners.h"
#include "app/screens.h"
#include "app/text.h"
#include "console/wait_key.h"
#include "console/console.h"

namespace torvex {

Screen coil_l(CalcState& s, const Calculation* calc) {
    using enum TextId;
    start_screen(cp437(coil_l_title));
    s.diameter = ask(*calc, 0);
    s.length = ask(*calc, 1);
    s.turns = ask(*calc, 2); // fewer than one turn is asked again
    compute(*calc, arguments({s.diameter, s.length, s.turns}), [&s](std::size_t, float l) { s.l = l; });

    print_text("", true);
    print_text(cp437(coil_l_result), false);
    print_number(s.l, false);
    print_text(micro_henry(), true);
    s.coil_l_key = wait_key(KeyWait::go_on());
    return {coil_menu, nullptr};
}

} // namespace torvex
