// Draws a screen of the calculator as an SVG picture: the whole application runs in-process on the
// test doubles with the keys of a script, and the screen it shows is written out cell by cell.
//
//   screen_svg [--keys SCRIPT] [--frame end|last-key] [--out FILE]
//
// SCRIPT: the keys, one character each; \r is Enter (see support/key_script.h for the other escapes).
// --frame end (the default): the screen when the keys have run out, as the program shows it waiting
// for the next key; last-key: the screen when the last key was read, before the program handled it.
// Without --out the SVG goes to standard output.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "svg/frame_svg.h"
#include "support/key_script.h"
#include "svg/screen_after_keys.h"

namespace {

int usage() {
    std::cerr << "usage: screen_svg [--keys SCRIPT] [--frame end|last-key] [--out FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string script, out_path;
    auto pick = torvex::svg::FramePick::End;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (std::strcmp(arg, "--keys") == 0 && has_value) script = argv[++i];
        else if (std::strcmp(arg, "--out") == 0 && has_value) out_path = argv[++i];
        else if (std::strcmp(arg, "--frame") == 0 && has_value) {
            const std::string v = argv[++i];
            if (v == "end") pick = torvex::svg::FramePick::End;
            else if (v == "last-key") pick = torvex::svg::FramePick::LastKey;
            else return usage();
        } else return usage();
    }
    std::string error;
    const auto keys = torvex::testing::parse_key_script(script, error);
    if (!keys) {
        std::cerr << "screen_svg: " << error << "\n";
        return 2;
    }
    const std::string svg = torvex::svg::frame_svg(torvex::svg::screen_after_keys(*keys, pick));
    if (out_path.empty()) {
        std::cout << svg;
        return std::cout.flush() ? 0 : 1;
    }
    std::ofstream out(out_path, std::ios::binary);
    out << svg;
    out.close();
    if (!out) {
        std::cerr << "screen_svg: cannot write " << out_path << "\n";
        return 1;
    }
    return 0;
}
