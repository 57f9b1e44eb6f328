#pragma once
// What a terminal can do, as data: the renderer draws with what is declared here and nothing else.
// The POSIX platform reads it from the terminal's description; the other platforms, and a terminal
// whose description is not known, take the xterm-like set.
#include <memory>
#include <string>

#include "terminal/colour_depth.h"
#include "terminal/fixed_sequences.h"
#include "terminal/glyph_set.h"

namespace torvex {

struct TerminalCaps {
    // Sent verbatim: entering and leaving the alternate screen (empty: the terminal has none) and
    // clearing the whole screen with the cursor left at the top left.
    std::string enter_screen{seq::kEnterAlternate};
    std::string leave_screen{seq::kLeaveAlternate};
    std::string clear{seq::kClear};
    // The parameterised moves and erases, all in their ECMA-48 form when present: the cursor to a row
    // and column (CSI r;c H), to a column (CSI c G), erase n characters (CSI n X), erase to the end
    // of the row (CSI K), the cursor's shape (CSI n SP q) and its visibility (CSI ?25 l/h).
    bool column_address = true;
    bool erase_chars = true;
    bool erase_line = true;
    bool cursor_shape = true;
    bool cursor_visibility = true;
    // What gives the cursor its shape back at the end, once the program has changed it: the entry's
    // Se, or the terminal's default shape where the entry declares none.
    std::string cursor_shape_reset{seq::kCursorDefault};
    // The last glyph written again n times (CSI n b). Off unless declared: not every terminal that
    // takes the rest of the set knows it.
    bool repeat = false;
    // Erased cells take the current background colour; without it an erase paints the terminal's
    // default background, so coloured blanks are written as blanks.
    bool bce = true;
    ColourDepth colours = ColourDepth::TrueColour; // None: no colour is ever sent
    bool blink = true;
    // The alternate character set as the entry declares it: what switches to it and back, what makes
    // it ready at the start, and its pairs of line-drawing characters (empty: none). Only glyphs that
    // a locale of another character set than UTF-8 cannot send go through it.
    std::string acs_on, acs_off, acs_enable, acs_pairs;
    // What each glyph is sent as; null: UTF-8.
    std::shared_ptr<const GlyphSet> glyphs;

    const GlyphSet& glyph_set() const { return glyphs ? *glyphs : utf8_glyphs(); }
    bool uses_alternate() const { return glyphs && !glyphs->utf8 && !acs_on.empty() && !acs_off.empty(); }

    // Whether the renderer sends any SGR sequence at all.
    bool uses_sgr() const { return colours != ColourDepth::None || blink; }
};

// The xterm-like set, with the given colours.
inline TerminalCaps xterm_caps(ColourDepth colours) {
    TerminalCaps caps;
    caps.colours = colours;
    return caps;
}

// Whether the NO_COLOR convention asks for no colour: set and not empty.
inline bool no_colour_requested(const char* no_color) { return no_color && *no_color; }

// The bytes that take the terminal's screen at the start: the alternate screen, the cursor hidden,
// autowrap off (a glyph that a font draws wide in the last column must not scroll the screen).
std::string entering_bytes(const TerminalCaps& caps);

// How the terminal is left.
struct Leaving {
    // The program has changed the cursor's shape: it is given back.
    bool shape_changed = true;
    // The screen is cleared in the terminal's own colours before the normal screen comes back, so
    // that a terminal which has no alternate screen, or ignores it (GNU screen's default), is left
    // clean with the cursor at the start of a line; on the alternate screen the clear costs nothing.
    bool clear = false;
};

// The bytes that give the terminal back at the end: the cursor's shape given back, the attributes
// reset, the screen cleared where asked, autowrap on, the cursor shown, the normal screen.
std::string leaving_bytes(const TerminalCaps& caps, const Leaving& how = {});

} // namespace torvex
