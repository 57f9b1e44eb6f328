// The design face's trap dipole: two or three bands, a trap between each band and the next, the wire
// over real ground or in free space; the result is each trap, the sections from the feed outward, the
// half and the whole length, and a drawing of the wire with its traps to scale.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "antenna/dipole_design.h"
#include "app/banners.h"
#include "app/design_screens.h"
#include "app/text.h"
#include "console/console.h"
#include "numeric/number_format.h"

namespace torvex {
namespace {

using enum TextId;
namespace ant = antenna;

// What the screen has asked so far.
struct Asked {
    std::vector<double> bands_khz;  // as typed
    std::vector<double> high_first; // the same, highest first: trap i parts band i from band i + 1
    std::vector<ant::TrapSpec> traps;
    double wire_mm = 0;
    double height_m = 0; // 0: free space
    ant::GroundKind ground = ant::GroundKind::free_space;
};

// A catalogue text with its "#" replaced by n.
std::string numbered(TextId id, std::size_t n) {
    std::string s = cp437(id);
    const std::size_t at = s.find('#');
    if (at != std::string::npos) s.replace(at, 1, std::to_string(n));
    return s;
}

// A number text without its sign's blank and its trailing blank ("7100", "-250.8508").
std::string digits(double v) {
    std::string s = format_number(static_cast<float>(v));
    s.pop_back();
    if (s.front() == ' ') s.erase(0, 1);
    return s;
}

void ask_bands(Asked& a) {
    const double count = ask_until(
        design_prompt_band_count, [](double v) { return v == 2 || v == 3; }, design_refuse_band_count);
    a.bands_khz.clear();
    for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i)
        a.bands_khz.push_back(ask_positive(numbered(design_prompt_band, i)));
    a.high_first = a.bands_khz;
    std::sort(a.high_first.begin(), a.high_first.end(), [](double x, double y) { return x > y; });
    a.traps.assign(a.high_first.size() - 1, {});
}

// Trap i (from 0) parts band i from band i + 1, highest first.
void ask_trap(Asked& a, std::size_t i) {
    print_text(numbered(design_trap_heading, i + 1) + " " + digits(a.high_first[i]) + " / " +
                   digits(a.high_first[i + 1]) + " kHz",
               true);
    const char given = ask_letter(design_ask_trap_given, "CLX");
    ant::TrapSpec t;
    switch (given) {
    case 'C':
        t.given = ant::TrapGiven::capacitance;
        t.value = ask_positive(design_prompt_dipole_c) * 1e-12;
        break;
    case 'L':
        t.given = ant::TrapGiven::inductance;
        t.value = ask_positive(design_prompt_dipole_l) * 1e-6;
        break;
    default:
        t.given = ant::TrapGiven::reactance;
        t.value = ask_positive(design_prompt_dipole_x);
        break;
    }
    t.f0_hz = ask_until(
                  design_prompt_dipole_f0, [](double v) { return v >= 0; }, design_refuse_negative) *
              1e3;
    a.traps[i] = t;
}

void ask_wire(Asked& a) { a.wire_mm = ask_positive(design_prompt_wire_mm); }

void ask_ground(Asked& a) {
    a.height_m = 0;
    a.ground = ant::GroundKind::free_space;
    const std::string_view yes_no = text(yes_no_keys);
    if (ask_letter(design_ask_over_ground, yes_no) != yes_no[0]) return;
    a.height_m = ask_positive(design_prompt_height);
    const std::string_view kinds = text(design_ground_keys); // poor, average, good
    const char kind = ask_letter(design_ask_ground, kinds);
    a.ground = kind == kinds[0]   ? ant::GroundKind::poor
               : kind == kinds[1] ? ant::GroundKind::average
                                  : ant::GroundKind::good;
}

ant::DipoleSpec spec_of(const Asked& a) {
    ant::DipoleSpec asked;
    for (const double khz : a.bands_khz) asked.bands_hz.push_back(khz * 1e3);
    asked.wire_diameter_m = a.wire_mm / 1e3;
    asked.traps = a.traps;
    asked.height_m = a.height_m;
    asked.ground = a.ground;
    return asked;
}

// What the design refuses, and what is asked again for it.
TextId refusal_of(ant::DesignFault f) {
    switch (f) {
    case ant::DesignFault::band_range: return design_refuse_band_range;
    case ant::DesignFault::bands_too_close: return design_refuse_bands_close;
    case ant::DesignFault::trap_below_band: return design_refuse_trap_below_band;
    case ant::DesignFault::wire_size: return design_refuse_wire;
    case ant::DesignFault::trap_value: return design_refuse_trap_value;
    default: return design_refuse_no_length;
    }
}

void ask_again(Asked& a, const ant::DesignResult& r) {
    switch (r.fault) {
    case ant::DesignFault::band_count:
    case ant::DesignFault::band_range:
    case ant::DesignFault::bands_too_close:
    case ant::DesignFault::trap_count:
        ask_bands(a);
        for (std::size_t i = 0; i < a.traps.size(); ++i) ask_trap(a, i);
        break;
    case ant::DesignFault::trap_value:
    case ant::DesignFault::trap_below_band:
        ask_trap(a, static_cast<std::size_t>(std::max(r.index, 1) - 1));
        break;
    case ant::DesignFault::wire_size: ask_wire(a); break;
    case ant::DesignFault::height: ask_ground(a); break;
    case ant::DesignFault::no_length:
    case ant::DesignFault::none:
        for (std::size_t i = 0; i < a.traps.size(); ++i) ask_trap(a, i);
        break;
    }
}

} // namespace

// The wire to scale on kDrawingSide columns each side of the feed: "═" the wire, "█" a trap, "╤" the
// feed point; below it each trap's number and the feed line.
std::vector<std::string> wire_drawing(const std::vector<double>& sections_m) {
    constexpr int kSide = 36;
    constexpr int kLeast = 3; // a section's fewest columns, so that the traps' numbers stand apart
    double half = 0;
    for (const double s : sections_m) half += s;
    const int n = static_cast<int>(sections_m.size());
    std::vector<int> cols;
    int used = 0;
    for (int i = 0; i < n; ++i) {
        const int room = kSide - used - kLeast * (n - 1 - i);
        const int c =
            i + 1 == n
                ? room
                : static_cast<int>(std::lround(kSide * sections_m[static_cast<std::size_t>(i)] / half));
        cols.push_back(std::clamp(c, kLeast, room));
        used += cols.back();
    }
    // One side, from the feed outward: each section's wire, its trap at its outer end.
    std::string wire;
    std::string labels;
    for (int i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        wire += repeat("═", cols[static_cast<std::size_t>(i)] - (last ? 0 : 1));
        labels += blanks(cols[static_cast<std::size_t>(i)] - (last ? 0 : 1));
        if (!last) {
            wire += cp437("█");
            labels += std::to_string(i + 1);
        }
    }
    // The left side is the right one read backwards (one byte a glyph in code page 437).
    const std::string left_wire(wire.rbegin(), wire.rend());
    const std::string left_labels(labels.rbegin(), labels.rend());
    labels.erase(labels.find_last_not_of(' ') + 1); // nothing stands after the outer trap's number
    const std::string lead = blanks(3);
    const std::string feed = cp437(design_feed);
    return {lead + left_wire + cp437("╤") + wire, lead + left_labels + cp437("│") + labels,
            lead + blanks(kSide - static_cast<int>(feed.size()) / 2) + feed};
}

Screen design_dipole(CalcState& /*s*/, const Calculation* /*calc*/) {
    start_screen(cp437(design_dipole_title));
    Asked a;
    ask_bands(a);
    for (std::size_t i = 0; i < a.traps.size(); ++i) ask_trap(a, i);
    ask_wire(a);
    ask_ground(a);
    ant::DesignResult r = ant::design_dipole(spec_of(a));
    while (r.fault != ant::DesignFault::none) {
        refuse(refusal_of(r.fault));
        ask_again(a, r);
        r = ant::design_dipole(spec_of(a));
    }
    const ant::DipoleDesign& d = r.design;

    start_screen(cp437(design_dipole_title));
    std::string bands = cp437(design_result_bands);
    for (const double b : d.bands_hz) bands += " " + digits(b / 1e3);
    print_text(bands + " kHz   " + cp437(design_result_wire) + " " + digits(a.wire_mm) + " mm", true);
    if (a.height_m > 0) {
        print_text(cp437(design_result_over_ground), false);
        print_number(static_cast<float>(a.height_m), false);
        const TextId kind = a.ground == ant::GroundKind::poor      ? design_ground_poor
                            : a.ground == ant::GroundKind::average ? design_ground_average
                                                                   : design_ground_good;
        print_text("m, " + cp437(kind), true);
    } else {
        print_text(cp437(design_result_free_space), true);
    }
    print_text("", true);
    // The traps as a table: each column a number text, 14 wide.
    print_text(blanks(12) + padded(cp437(" FR kHz"), 14) + padded(cp437(" L µH"), 14) +
                   padded(cp437(" C pF"), 14) + cp437(" X ohm"),
               true);
    for (std::size_t i = 0; i < d.traps.size(); ++i) {
        const ant::DesignedTrap& t = d.traps[i];
        std::string row = padded(numbered(design_result_trap, i + 1), 12);
        for (const double v : {t.f0_hz / 1e3, t.l_h * 1e6, t.c_f * 1e12})
            row += padded(format_number(static_cast<float>(v)), 14);
        row += format_number(static_cast<float>(t.x_ohm));
        row.pop_back(); // the number text's trailing blank ends the row
        print_text(row, true);
    }
    print_text(cp437(design_result_x_note), true);
    print_text("", true);
    print_text(cp437(design_result_sections), false);
    for (std::size_t i = 0; i < d.sections_m.size(); ++i) {
        print_number(static_cast<float>(d.sections_m[i]), false);
        print_text(i + 1 < d.sections_m.size() ? "m " : "m", false);
    }
    print_text("", true);
    print_result(design_result_half, d.half_m, "m");
    print_result(design_result_total, d.total_m, "m");
    print_text("", true);
    for (const std::string& line : wire_drawing(d.sections_m)) print_text(line, true);
    return back_to_design_menu();
}

} // namespace torvex
