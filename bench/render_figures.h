#pragma once
// The renderer's own cost, in-process: microseconds to turn a frame into bytes in each colour depth,
// for a one-cell echo, a frame that changed nothing, a whole first screen and a change of menu, with
// the bytes each sends. The frames are the application's own (run on the test doubles).
#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "svg/screen_after_keys.h"
#include "terminal/screen_renderer.h"

namespace torvex::bench {

struct RenderCost {
    double us = 0;    // per render, median of the runs
    double bytes = 0; // per render
};

struct RenderFigures {
    static constexpr std::array<ColourDepth, 3> kDepths = {ColourDepth::Ansi16, ColourDepth::Indexed256,
                                                           ColourDepth::TrueColour};
    // [what][depth]: one-cell echo, unchanged frame, first screen drawn whole, main menu to sub-menu
    std::array<std::array<RenderCost, 3>, 4> cost{};
};

inline Frame frame_after(const std::string& typed) {
    std::vector<Key> keys;
    for (char c : typed) keys.push_back(Key::ch(static_cast<std::uint8_t>(c)));
    return svg::screen_after_keys(keys, svg::FramePick::End);
}

// Renders the frames in turn, again and again (the first one once before the clock starts unless
// whole is set, when every render starts from a terminal of unknown content).
inline RenderCost time_renders(ColourDepth depth, const std::vector<Frame>& cycle, bool whole, int runs,
                               int n) {
    ScreenRenderer r(xterm_caps(depth));
    std::string out;
    out.reserve(1 << 16);
    r.render(cycle.front(), {}, out);
    std::vector<double> per;
    double bytes = 0;
    for (int run = 0; run < runs; ++run) {
        std::size_t sent = 0;
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
            if (whole) r.invalidate();
            out.clear();
            r.render(cycle[static_cast<std::size_t>(i) % cycle.size()], {}, out);
            sent += out.size();
        }
        per.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / n);
        bytes = static_cast<double>(sent) / n;
    }
    std::sort(per.begin(), per.end());
    return {per[per.size() / 2], bytes};
}

inline RenderFigures render_figures(int runs = 7) {
    // The frequency prompt of the first calculation, before and after a digit is typed.
    const Frame prompt = frame_after("aa"), digit = frame_after("aa7");
    const Frame main_menu = frame_after(""), sub_menu = frame_after("a");
    RenderFigures f;
    for (std::size_t d = 0; d < RenderFigures::kDepths.size(); ++d) {
        const ColourDepth depth = RenderFigures::kDepths[d];
        f.cost[0][d] = time_renders(depth, {prompt, digit}, false, runs, 20000);
        f.cost[1][d] = time_renders(depth, {digit}, false, runs, 20000);
        f.cost[2][d] = time_renders(depth, {main_menu}, true, runs, 2000);
        f.cost[3][d] = time_renders(depth, {main_menu, sub_menu}, false, runs, 2000);
    }
    return f;
}

} // namespace torvex::bench
