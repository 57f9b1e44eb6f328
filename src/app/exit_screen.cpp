// The farewell screen: banner, Morse sign-off, two bells, and the end on a key or after ten seconds.
#include "app/banners.h"
#include "app/screens.h"
#include "app/text.h"
#include "console/wait_key.h"
#include "console/console.h"
#include "console/timed_event.h"

namespace torvex {
namespace {

constexpr int kFarewellSeconds = 10;

// 7 3 D E, the call sign QX0TRP, then Q R T: one blank between characters, a dot drawn as "∙".
std::string morse_sign_off() {
    return blanks(11) + cp437("--∙∙∙ ∙∙∙-- -∙∙ ∙ --∙- -∙∙- ----- - ∙-∙ ∙--∙ --∙- ∙-∙ -");
}

// Runs once: it passes no event point, so a timed event falling due meanwhile is never delivered.
[[noreturn]] void finish() {
    beep();
    print_text("", true);
    timer_off();
    set_screen_mode(0);
    set_colors(7, 0);
    end_program();
}

} // namespace

Screen exit_screen(CalcState& s, const Calculation* /*calc*/) {
    clear_screen();
    timer_off();
    print_text("", true);
    beep();
    print_text(farewell_banner_line(), true);
    print_text("", true);
    print_text(morse_sign_off(), true);
    arm_timer(kFarewellSeconds, [] { finish(); });
    timer_on();
    for (;;) {
        event_point();
        s.exit_key = poll_key(KeyWait::leave());
        if (s.exit_key.size() == 1) finish();
        // Between polls, sleep on the keyboard until a key comes or the event falls due.
        if (s.exit_key.empty()) idle_until_timer_due();
    }
}

} // namespace torvex
