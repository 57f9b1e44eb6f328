#pragma once
// The colours a terminal can show, and how an RGB colour is reduced to them and written as SGR.
#include <array>
#include <cstdint>
#include <string>

#include "terminal/frame.h"

namespace torvex {

// None: the terminal shows no colour, or the user asked for none.
enum class ColourDepth : std::uint8_t { None, Ansi16, Indexed256, TrueColour };

// From the values of COLORTERM and TERM (either may be null).
ColourDepth detect_colour_depth(const char* colorterm, const char* term);

// Nearest entry of the 6x6x6 cube (16..231) or of the grey ramp (232..255), whichever is closer.
int nearest_256(Rgb c);
// Nearest of the 16 PC colours, as an ANSI colour number (0..7 normal, 8..15 bright).
int nearest_ansi16(Rgb c);

// A colour as the terminal receives it: 0xRRGGBB, a 256-colour index, or an ANSI number.
std::uint32_t reduce_colour(Rgb c, ColourDepth depth);

// The 64 console colours (EGA colour values) reduced to a depth, worked out once for each depth.
const std::array<std::uint32_t, 64>& reduced_ega_colours(ColourDepth depth);

// Appends the SGR parameters (no CSI, no final 'm') that select a reduced colour.
void append_fg_param(std::string& out, std::uint32_t colour, ColourDepth depth);
void append_bg_param(std::string& out, std::uint32_t colour, ColourDepth depth);

} // namespace torvex
