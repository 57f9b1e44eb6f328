// One frame of the 80x25 console drawn as an SVG picture of character cells (frame_svg.h).
#include "svg/frame_svg.h"

#include <cstdio>
#include <vector>

#include "text/cp437.h"

namespace torvex::svg {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans Mono, Liberation Mono, Menlo, Consolas, monospace";

// One run of cells on a row: columns first..last (1-based, inclusive).
struct Run {
    int first;
    int last;
    Rgb colour;
};

void append_escaped_glyph(std::string& out, std::uint8_t ch) {
    switch (ch) {
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    default: append_utf8(out, ch);
    }
}

// Blanks (and the codes drawn blank) put no pixel of the foreground colour on the screen.
bool draws_nothing(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }

std::vector<Run> background_runs(const Frame& f, int row) {
    std::vector<Run> runs;
    for (int col = 1; col <= kColumns; ++col) {
        const Rgb bg = cell_bg_rgb(f, f.at(row, col));
        if (!runs.empty() && runs.back().colour == bg) runs.back().last = col;
        else runs.push_back({col, col, bg});
    }
    return runs;
}

// Runs of one foreground colour, each starting and ending on a glyph; blanks between glyphs of the
// same colour stay inside the run.
std::vector<Run> glyph_runs(const Frame& f, int row) {
    std::vector<Run> runs;
    for (int col = 1; col <= kColumns; ++col) {
        const Cell& c = f.at(row, col);
        if (draws_nothing(c.ch)) continue;
        const Rgb fg = cell_fg_rgb(f, c);
        if (!runs.empty() && runs.back().colour == fg) runs.back().last = col;
        else runs.push_back({col, col, fg});
    }
    return runs;
}

std::string number(int v) { return std::to_string(v); }

void append_rect(std::string& out, int x, int y, int w, int h, Rgb fill, const char* extra = "") {
    out += "<rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(w) + "\" height=\"" +
           number(h) + "\" fill=\"" + hex_colour(fill) + "\"" + extra + "/>\n";
}

void append_text(std::string& out, const Frame& f, int row, const Run& run, const CellLayout& lay,
                 const char* extra = "") {
    const int cells = run.last - run.first + 1;
    out += "<text x=\"" + number((run.first - 1) * lay.cell_width) + "\" y=\"" +
           number((row - 1) * lay.cell_height + lay.baseline) + "\" textLength=\"" +
           number(cells * lay.cell_width) +
           "\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\" fill=\"" + hex_colour(run.colour) +
           "\"" + extra + ">";
    for (int col = run.first; col <= run.last; ++col) append_escaped_glyph(out, f.at(row, col).ch);
    out += "</text>\n";
}

// The cursor combines the foreground colour into the cell by exclusive or: the background pixels take
// the foreground colour and the glyph pixels the background colour.
void append_cursor(std::string& out, const Frame& f, const CellLayout& lay) {
    if (!f.cursor_visible) return;
    const Cell& c = f.at(f.cursor_row, f.cursor_col);
    const bool underline = f.cursor_shape == CursorShape::Underline;
    const int x = (f.cursor_col - 1) * lay.cell_width;
    const int top = (f.cursor_row - 1) * lay.cell_height;
    const int y = underline ? top + lay.cell_height / 2 : top;
    const int h = underline ? lay.cell_height - lay.cell_height / 2 : lay.cell_height;
    out += "<clipPath id=\"cursor\"><rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" +
           number(lay.cell_width) + "\" height=\"" + number(h) + "\"/></clipPath>\n";
    append_rect(out, x, y, lay.cell_width, h, cell_fg_rgb(f, c));
    if (draws_nothing(c.ch)) return;
    const Run glyph{f.cursor_col, f.cursor_col, cell_bg_rgb(f, c)};
    append_text(out, f, f.cursor_row, glyph, lay, " clip-path=\"url(#cursor)\"");
}

} // namespace

std::string hex_colour(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string frame_svg(const Frame& f, const CellLayout& lay) {
    const int width = kColumns * lay.cell_width;
    const int height = kRows * lay.cell_height;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" +
           number(height) + "\" viewBox=\"0 0 " + number(width) + " " + number(height) + "\">\n";
    out += "<g shape-rendering=\"crispEdges\">\n";
    for (int row = 1; row <= kRows; ++row)
        for (const Run& run : background_runs(f, row))
            append_rect(out, (run.first - 1) * lay.cell_width, (row - 1) * lay.cell_height,
                        (run.last - run.first + 1) * lay.cell_width, lay.cell_height, run.colour);
    out += "</g>\n";
    out +=
        "<g font-family=\"" + std::string(kFontFamily) + "\" font-size=\"" + number(lay.font_size) + "\">\n";
    for (int row = 1; row <= kRows; ++row)
        for (const Run& run : glyph_runs(f, row)) append_text(out, f, row, run, lay);
    append_cursor(out, f, lay);
    out += "</g>\n</svg>\n";
    return out;
}

} // namespace torvex::svg
