#pragma once
// A browser key press as the PC keyboard gives it: the key event's `key` and `code` names and its
// modifiers in, one console key out. Pure, so that it is tested on every build.
#include <cstdint>
#include <string_view>

#include "terminal/key.h"

namespace torvex {

// The modifier bits of a key event, as the page passes them.
namespace dom_mod {
inline constexpr unsigned shift = 1;
inline constexpr unsigned ctrl = 2;
inline constexpr unsigned alt = 4;
inline constexpr unsigned alt_graph = 8;
} // namespace dom_mod

// key: the event's `key` ("a", "è", "ArrowLeft", "F5", "Cancel"); code: its `code`, the physical
// key ("KeyA", "Digit2", "BracketLeft"). A press that the PC keyboard reports neither as a character
// nor as a scan code gives Key::ignored().
Key key_from_dom(std::string_view key, std::string_view code, unsigned mods);

} // namespace torvex
