// The resonant frequency and the wavelength of an L and a C.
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

constexpr std::uint16_t kSegment = 0x1B40;
constexpr float kWaveFactor = 1.88495f; // metres from sqrt(µH * pF)
constexpr double kKhzMetres = 300000.0; // kHz from metres

} // namespace

Screen fr_calc(CalcState& s) {
    start_screen(" Determina FR per determinati valori di L e C");
    s.c = input_number(" Capacita' in parallelo in pF");
    s.l = input_number(inductance_prompt());

    const X product = checked_mul(widen(s.c), widen(s.l), {kSegment, 0x0010});
    const X root = checked_sqrt(product, {kSegment, 0x0018});
    const X wave = checked_mul(root, widen(kWaveFactor), {kSegment, 0x0020});
    s.wavelength = checked_store(wave, {kSegment, 0x0028});
    // The frequency comes from the stored wavelength, not from the wider intermediate.
    const X fr = checked_div(ext::from_double(kKhzMetres), widen(s.wavelength), {kSegment, 0x0030});
    s.fr = checked_store(fr, {kSegment, 0x0038});

    print_text("Il circuito LC parallelo risuona su una freq.", true);
    print_text("di", false);
    print_number(s.fr, false);
    print_text("kHz, pari a una lunghezza d'onda di", false);
    print_number(s.wavelength, false);
    print_text("m.", true);
    s.fr_key = wait_key();
    return Screen::MAIN_MENU;
}

} // namespace torvex
