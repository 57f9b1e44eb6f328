// What the program makes of the terminal on standard output: a screen or a transcript (terminal_choice.h).
#include "terminal/posix/terminal_choice.h"

#include <cstdlib>
#include <string_view>

#include "terminal/fixed_sequences.h"
#include "terminal/multiplexer.h"

namespace torvex {

namespace {

bool asks_true_colour(const char* colorterm) {
    const std::string_view ct = colorterm ? colorterm : "";
    return ct == "truecolor" || ct == "24bit";
}

bool is(const std::optional<std::string>& cap, std::string_view want) { return cap && *cap == want; }

ColourDepth declared_colours(const TerminfoEntry& e, const char* colorterm) {
    // Eight colours are taken as the sixteen: terminals that declare eight show the bright ones by
    // the 90-97 forms too.
    if (e.colours < 8) return ColourDepth::None;
    if (asks_true_colour(colorterm)) return ColourDepth::TrueColour;
    return e.colours >= 256 ? ColourDepth::Indexed256 : ColourDepth::Ansi16;
}

} // namespace

TerminalChoice choose_terminal(const char* term, const char* colorterm, const char* no_color,
                               const std::optional<TerminfoEntry>& entry) {
    TerminalChoice choice;
    const std::string_view name = term ? term : "";
    if (name.empty() || name == "dumb") {
        choice.transcript = true;
        return choice;
    }
    if (!entry) {
        choice.caps = xterm_caps(detect_colour_depth(colorterm, term));
    } else {
        const TerminfoEntry& e = *entry;
        // Only the ECMA-48 addressing is spoken; a terminal without it gets plain text.
        if (e.hardcopy || e.generic || !is(e.cup_12_40, "\x1b[12;40H") || !is(e.cup_1_1, "\x1b[1;1H")) {
            choice.transcript = true;
            return choice;
        }
        TerminalCaps& c = choice.caps;
        c.enter_screen = e.smcup.value_or("");
        c.leave_screen = e.rmcup.value_or("");
        c.clear = e.clear.value_or("");
        c.column_address = is(e.hpa_40, "\x1b[40G");
        c.erase_chars = is(e.ech_5, "\x1b[5X");
        c.erase_line = is(e.el, "\x1b[K");
        c.cursor_shape = is(e.ss_2, seq::kCursorBlock);
        c.cursor_shape_reset = e.se.value_or(std::string(seq::kCursorDefault));
        c.repeat = is(e.rep_x_5, "x\x1b[4b");
        c.cursor_visibility = e.civis && e.civis->find(seq::kHideCursor) != std::string::npos;
        c.bce = e.bce;
        c.colours = declared_colours(e, colorterm);
        c.blink = e.blink.has_value();
        if (e.acsc && e.smacs && e.rmacs) {
            c.acs_pairs = *e.acsc;
            c.acs_on = *e.smacs;
            c.acs_off = *e.rmacs;
            c.acs_enable = e.enacs.value_or("");
        }
    }
    if (no_colour_requested(no_color)) choice.caps.colours = ColourDepth::None;
    return choice;
}

TerminalChoice choose_terminal_from_environment() {
    const char* term = std::getenv("TERM");
    const std::string_view name = term ? term : "";
    std::optional<TerminfoEntry> entry;
    if (!name.empty() && name != "dumb") entry = read_terminfo(term);
    TerminalChoice choice = choose_terminal(term, std::getenv("COLORTERM"), std::getenv("NO_COLOR"), entry);
    limit_to_multiplexers(choice.caps, detect_multiplexers(std::getenv("TMUX"), std::getenv("STY"), term));
    use_charset(choice.caps, locale_charset());
    return choice;
}

void use_charset(TerminalCaps& caps, const LocaleCharset& set) {
    if (set.utf8) return;
    caps.glyphs = byte_glyphs(set.bytes, caps.acs_on.empty() || caps.acs_off.empty() ? "" : caps.acs_pairs);
}

} // namespace torvex
