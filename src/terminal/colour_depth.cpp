// The colours a terminal can show, and an RGB colour reduced to them and written as SGR (colour_depth.h).
#include "terminal/colour_depth.h"

#include <array>
#include <string_view>

namespace torvex {

namespace {

constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int square(int v) { return v * v; }

int distance2(Rgb a, int r, int g, int b) { return square(a.r - r) + square(a.g - g) + square(a.b - b); }

int nearest_cube_index(int v) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
        if (square(v - kCubeLevels[i]) < square(v - kCubeLevels[best])) best = i;
    return best;
}

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

void append_int(std::string& out, unsigned v) { out += std::to_string(v); }

// PC colour numbers have red in bit 2 and blue in bit 0; ANSI numbers the other way round.
int pc_to_ansi(int pc) { return (pc & 8) | ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

void append_param(std::string& out, std::uint32_t colour, ColourDepth depth, bool background) {
    switch (depth) {
    case ColourDepth::None: return;
    case ColourDepth::TrueColour:
        out += background ? "48;2;" : "38;2;";
        append_int(out, (colour >> 16) & 255);
        out += ';';
        append_int(out, (colour >> 8) & 255);
        out += ';';
        append_int(out, colour & 255);
        return;
    case ColourDepth::Indexed256:
        out += background ? "48;5;" : "38;5;";
        append_int(out, colour);
        return;
    case ColourDepth::Ansi16: {
        // Bright colours by the 90-97 / 100-107 forms: bold would also thicken the glyphs.
        unsigned base = colour < 8 ? 30u : 90u - 8u;
        append_int(out, base + (background ? 10u : 0u) + colour);
        return;
    }
    }
}

} // namespace

ColourDepth detect_colour_depth(const char* colorterm, const char* term) {
    std::string_view ct = colorterm ? colorterm : "";
    if (ct == "truecolor" || ct == "24bit") return ColourDepth::TrueColour;
    if (term && ends_with(term, "256color")) return ColourDepth::Indexed256;
    return ColourDepth::Ansi16;
}

int nearest_256(Rgb c) {
    int ri = nearest_cube_index(c.r), gi = nearest_cube_index(c.g), bi = nearest_cube_index(c.b);
    int cube_d = distance2(c, kCubeLevels[ri], kCubeLevels[gi], kCubeLevels[bi]);
    int avg = (c.r + c.g + c.b) / 3;
    int k = avg < 8 ? 0 : (avg - 8 + 5) / 10;
    if (k > 23) k = 23;
    int grey = 8 + 10 * k;
    int grey_d = distance2(c, grey, grey, grey);
    if (grey_d < cube_d) return 232 + k;
    return 16 + 36 * ri + 6 * gi + bi;
}

int nearest_ansi16(Rgb c) {
    int best = 0, best_d = distance2(c, 0, 0, 0);
    for (int pc = 1; pc < 16; ++pc) {
        Rgb p = ega_rgb(kDefaultSlots[pc]);
        int d = distance2(c, p.r, p.g, p.b);
        if (d < best_d) best = pc, best_d = d;
    }
    return pc_to_ansi(best);
}

std::uint32_t reduce_colour(Rgb c, ColourDepth depth) {
    switch (depth) {
    case ColourDepth::TrueColour: return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    case ColourDepth::Indexed256: return static_cast<std::uint32_t>(nearest_256(c));
    case ColourDepth::Ansi16: return static_cast<std::uint32_t>(nearest_ansi16(c));
    case ColourDepth::None: break;
    }
    return 0;
}

const std::array<std::uint32_t, 64>& reduced_ega_colours(ColourDepth depth) {
    struct Tables {
        std::array<std::array<std::uint32_t, 64>, 4> by_depth{};
        Tables() {
            for (int d = 0; d < 4; ++d)
                for (int v = 0; v < 64; ++v)
                    by_depth[d][v] =
                        reduce_colour(ega_rgb(static_cast<std::uint8_t>(v)), static_cast<ColourDepth>(d));
        }
    };
    static const Tables tables;
    return tables.by_depth[static_cast<std::size_t>(depth)];
}

void append_fg_param(std::string& out, std::uint32_t colour, ColourDepth depth) {
    append_param(out, colour, depth, false);
}

void append_bg_param(std::string& out, std::uint32_t colour, ColourDepth depth) {
    append_param(out, colour, depth, true);
}

} // namespace torvex
