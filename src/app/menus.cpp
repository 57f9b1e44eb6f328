// The menus: the main menu's box and the sub-menus, each offering the calculations whose records
// name it, and their key loops; and the asking of a calculation's values.
#include <algorithm>
#include <string>
#include <vector>

#include "app/banners.h"
#include "app/screens.h"
#include "app/text.h"
#include "console/number_input.h"
#include "console/wait_key.h"
#include "console/console.h"

namespace torvex {
namespace {

using enum TextId;

// A sub-menu: the line and the key that lead to it from the main menu, its title and its way back.
struct SubMenu {
    Menu menu;
    char key;
    TextId main_line;
    TextId title;
    TextId back;
    std::string CalcState::*last_key;
    Screen (*show)(CalcState&, const Calculation*);
};

const SubMenu kSubMenus[] = {
    {Menu::Resonance, 'A', main_menu_resonance, lc_menu_title, lc_menu_back, &CalcState::lc_key, lc_menu},
    {Menu::Coil, 'C', main_menu_coil, coil_menu_title, coil_menu_back, &CalcState::coil_key, coil_menu},
};

// A choice of the main menu: a sub-menu, or a calculation offered there itself.
struct Choice {
    char key;
    TextId line;
    Screen next;
};

std::vector<Choice> main_choices() {
    std::vector<Choice> choices;
    for (const SubMenu& m : kSubMenus) choices.push_back({m.key, m.main_line, {m.show, nullptr}});
    for (const Calculation& c : calculations()) {
        if (c.menu == Menu::Main) choices.push_back({c.key, c.entry, {c.screen, &c}});
    }
    std::sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) { return a.key < b.key; });
    return choices;
}

void print_menu_body(const std::vector<Choice>& choices) {
    print_text("", true);
    print_box_line(box_top());
    print_box_line(box_row(19, cp437(main_menu_heading)));
    print_box_line(box_blank());
    for (const Choice& c : choices) print_box_line(box_row(4, cp437(c.line)));
    print_box_line(box_row(4, cp437(main_menu_exit)));
    print_box_line(box_bottom());
    print_text("", true);
}

Screen main_menu_keys(CalcState& s) {
    const std::vector<Choice> choices = main_choices();
    print_menu_body(choices);
    std::string letters;
    for (const Choice& c : choices) letters += c.key;
    letters += 'X';
    for (;;) {
        s.main_key = wait_key(KeyWait::choice(letters));
        if (is_choice(s.main_key, 'X')) return {exit_screen, nullptr};
        for (const Choice& c : choices) {
            if (is_choice(s.main_key, c.key)) return c.next;
        }
        // any other key: nothing is printed, the menu is not redrawn
    }
}

Screen sub_menu(CalcState& s, const SubMenu& m) {
    start_screen(cp437(m.title));
    std::vector<const Calculation*> offered;
    for (const Calculation& c : calculations()) {
        if (c.menu == m.menu) offered.push_back(&c);
    }
    for (const Calculation* c : offered) print_text(cp437(c->entry), true);
    print_text(cp437(m.back), true);
    std::string letters;
    for (const Calculation* c : offered) letters += c->key;
    letters += 'X';
    std::string& key = s.*m.last_key;
    key = wait_key(KeyWait::choice(letters));
    if (is_choice(key, 'X')) return {main_menu, nullptr};
    for (const Calculation* c : offered) {
        if (is_choice(key, c->key)) return {c->screen, c};
    }
    return {m.show, nullptr};
}

const SubMenu& sub_menu_of(Menu menu) {
    return *std::find_if(std::begin(kSubMenus), std::end(kSubMenus),
                         [menu](const SubMenu& m) { return m.menu == menu; });
}

} // namespace

Screen main_menu(CalcState& s, const Calculation* /*calc*/) {
    clear_screen();
    print_header_banner();
    return main_menu_keys(s);
}

Screen main_menu_below_title(CalcState& s) { return main_menu_keys(s); }

Screen lc_menu(CalcState& s, const Calculation* /*calc*/) {
    return sub_menu(s, sub_menu_of(Menu::Resonance));
}
Screen coil_menu(CalcState& s, const Calculation* /*calc*/) { return sub_menu(s, sub_menu_of(Menu::Coil)); }

std::string keys_to(const Calculation& calc) {
    if (calc.menu == Menu::Main) return std::string(1, calc.key);
    return std::string{sub_menu_of(calc.menu).key, calc.key};
}

float ask(const Calculation& calc, std::size_t k) {
    const Input& input = calc.inputs[k];
    const std::string prompt = cp437(input.prompt);
    // A value the calculation does not take is asked again, without a message.
    for (;;) {
        const float v = input_number(prompt);
        if (input.accepted == nullptr || input.accepted(v)) return v;
    }
}

} // namespace torvex
