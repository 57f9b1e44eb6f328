#pragma once
// What a wait for a key is waiting for. The screens take any key, as ever, and let the calculator
// decide what it means; the plain face says it in the wait's prompt and takes only a typed line that
// answers it.
#include <cstdint>
#include <string_view>

namespace torvex {

struct KeyWait {
    enum class Kind : std::uint8_t {
        Letters,  // one of the letters offered (a menu, a yes-or-no question), or Enter too if enter
        Continue, // anything, Enter alone included: the calculator goes on
        Leave,    // anything, Enter alone included: the program ends (the farewell)
    };
    Kind kind = Kind::Continue;
    std::string_view letters; // Letters: the letters offered, upper case, in the order said
    bool enter = false;       // Letters: Enter alone answers as well, and goes on
    std::string_view also;    // Letters: more letters that answer, not said (the Italian S for yes)

    // A menu or a question: one of these letters (or of also).
    static constexpr KeyWait choice(std::string_view letters, std::string_view also = {}) {
        return {Kind::Letters, letters, false, also};
    }
    // One of these letters, or Enter to go on.
    static constexpr KeyWait choice_or_go_on(std::string_view letters) {
        return {Kind::Letters, letters, true, {}};
    }
    static constexpr KeyWait go_on() { return {Kind::Continue, {}, false, {}}; }
    static constexpr KeyWait leave() { return {Kind::Leave, {}, false, {}}; }
};

} // namespace torvex
