#pragma once
// One routine per screen: each draws, reads, computes and names the next screen. A calculation's
// screen is given its record (app/calculations.h), whose prompts and computation it uses.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/calc_state.h"
#include "app/calculations.h"

namespace torvex {

// The main menu's body and key loop, the screen cleared and the banner shown first.
Screen main_menu(CalcState& s, const Calculation* calc);
// The same below the first screen's title block, which stays.
Screen main_menu_below_title(CalcState& s);
Screen lc_menu(CalcState& s, const Calculation* calc);
Screen coil_menu(CalcState& s, const Calculation* calc);
Screen l_calc(CalcState& s, const Calculation* calc);
Screen c_calc(CalcState& s, const Calculation* calc);
Screen fr_calc(CalcState& s, const Calculation* calc);
Screen coil_l(CalcState& s, const Calculation* calc);
Screen turns(CalcState& s, const Calculation* calc);
// The turns for the L just computed by the L screen, whose record it is given.
Screen turns_for_l(CalcState& s, const Calculation* calc);
// The farewell: it never returns, the program ends there.
[[noreturn]] Screen exit_screen(CalcState& s, const Calculation* calc);

// The menu keys that lead from the main menu to a calculation's screen ("AA" for L for a C).
std::string keys_to(const Calculation& calc);

// The prompt of a calculation's input k, asked at the entry line (again while it is not accepted).
float ask(const Calculation& calc, std::size_t k);

// Letters are matched against the upper-case and the lower-case letter only.
inline bool is_choice(const std::string& key, char upper) {
    return key.size() == 1 && (key[0] == upper || key[0] == upper - 'A' + 'a');
}
// Whether a key is one of these letters (upper case, as the catalogue gives a question's answers).
inline bool is_one_of(const std::string& key, std::string_view letters) {
    for (char upper : letters) {
        if (is_choice(key, upper)) return true;
    }
    return false;
}

// Computes the calculation, handing each number to on_number(k, value) as soon as it is stored, and
// telling on_last_step(k) when result k's last step comes next.
template <typename OnNumber, typename OnLastStep>
void compute(const Calculation& calc, const Arguments& in, OnNumber on_number, OnLastStep on_last_step) {
    struct Sink final : ResultSink {
        OnNumber& each;
        OnLastStep& last;
        Sink(OnNumber& f, OnLastStep& g) : each(f), last(g) {}
        void number(std::size_t k, float value) override { each(k, value); }
        void last_step(std::size_t k) override { last(k); }
    } sink(on_number, on_last_step);
    calc.compute(in, sink);
}
template <typename OnNumber>
void compute(const Calculation& calc, const Arguments& in, OnNumber on_number) {
    compute(calc, in, on_number, [](std::size_t) {});
}

// The arguments of a computation from the values the screen has read.
inline Arguments arguments(std::initializer_list<float> values, std::uint16_t segment = 0) {
    Arguments a;
    std::size_t k = 0;
    for (float v : values) a.value[k++] = v;
    a.segment = segment;
    return a;
}

} // namespace torvex
