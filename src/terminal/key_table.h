#pragma once
// The escape sequences terminals send for keys, and the PC codes those keys have.
#include <cstdint>
#include <string_view>

#include "terminal/key.h"

namespace torvex {

// Modifier bits as terminals count them: the modifier parameter is 1 + their sum.
inline constexpr unsigned kShift = 1;
inline constexpr unsigned kAlt = 2;
inline constexpr unsigned kCtrl = 4;

enum class Match : std::uint8_t { None, Prefix, Exact };

struct Lookup {
    Match match = Match::None;
    Key key; // the row's key when match is Exact
};

// Looks up the bytes of a sequence that follow its ESC ("[A", "OP", "[15~"): Exact when they are a row,
// Prefix when they begin a longer row, None otherwise. No row begins another row.
Lookup lookup_sequence(std::string_view after_esc);

// The key that a key giving plain gives when pressed with mods (kShift, kAlt, kCtrl bits): its PC
// code where the PC keyboard has one, else ignored. With no modifier it is plain itself.
Key with_modifiers(Key plain, unsigned mods);

// ESC then the byte b, that is Alt with the key of b: the PC code of Alt with a letter (either case),
// a digit, '-' or '='; ESC TAB (the Linux console's Shift+Tab) gives Shift+Tab; anything else is ignored.
Key alt_key(std::uint8_t b);

} // namespace torvex
