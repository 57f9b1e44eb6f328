// The coil sub-menu and the inductance of a single-layer coil.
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

constexpr std::uint16_t kSegment = 0x1C80;

} // namespace

Screen coil_menu(CalcState& s) {
    start_screen("  Calcolo della bobina");
    print_text("A) Calcola L di una bobina con determinate caratteristiche fisiche ", true);
    print_text("B) Calcola n. di spire per ottenere una determinata L", true);
    print_text("X) Torna al menu precedente", true);
    s.coil_key = wait_key();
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
    } while (s.turns < 1.0f);

    // L = N^2 * D^2 / (100 * length + 45 * D)
    const X n2 = checked_mul(widen(s.turns), widen(s.turns), {kSegment, 0x0010});
    const X d2 = checked_mul(widen(s.diameter), widen(s.diameter), {kSegment, 0x0018});
    const X numerator = checked_mul(n2, d2, {kSegment, 0x0020});
    const X by_length = checked_mul(widen(100.0f), widen(s.length), {kSegment, 0x0028});
    const X by_diameter = checked_mul(widen(45.0f), widen(s.diameter), {kSegment, 0x0030});
    const X divisor = checked_add(by_length, by_diameter, {kSegment, 0x0038});
    const X quotient = checked_div(numerator, divisor, {kSegment, 0x0040});
    s.l = checked_store(quotient, {kSegment, 0x0048});

    print_text("", true);
    print_text("L'induttanza di questa bobina e' di ", false);
    print_number(s.l, false);
    print_text(micro_henry(), true);
    s.coil_l_key = wait_key();
    return Screen::COIL_MENU;
}

} // namespace torvex
