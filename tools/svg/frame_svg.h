#pragma once
// A picture of the 80x25 console: one frame drawn as an SVG of character cells, in the colours the
// display shows (the colour slots of mode 9, the cell colours of mode 0).
#include <string>

#include "terminal/frame.h"

namespace torvex::svg {

struct CellLayout {
    int cell_width = 9;   // pixels
    int cell_height = 18; // pixels
    int font_size = 15;   // pixels; a monospace font's advance is about 0.6 of it
    int baseline = 14;    // pixels from the top of a cell
};

// The SVG of the frame: per row, a <rect> for each run of cells of one background colour and a <text>
// for each run of glyphs of one foreground colour (blanks join any run; a run of blanks alone is not
// written). Each run is stretched to exactly its cells, so the columns stay put in any font. A visible
// cursor is drawn as the display draws it: the cell (block) or its lower half (underline) in inverse
// colours. Blinking is drawn steady. Pure: the same frame always gives the same text.
std::string frame_svg(const Frame& frame, const CellLayout& layout = {});

// "#RRGGBB", upper-case hexadecimal.
std::string hex_colour(Rgb c);

} // namespace torvex::svg
