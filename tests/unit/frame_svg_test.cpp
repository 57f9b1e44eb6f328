// The picture renderer: the SVG of a screen read back into rows and colours, and the screens that key
// scripts lead to.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screen/screen_texts.h"
#include "svg/frame_svg.h"
#include "support/key_script.h"
#include "svg/screen_after_keys.h"

namespace torvex::testing {
namespace {

using svg::CellLayout;
using svg::frame_svg;
using svg::FramePick;
using svg::screen_after_keys;

struct Rect {
    int x, y, width, height;
    std::string fill;
};

// What an SVG shows, read back: the rows of text (UTF-8, trailing blanks removed), the colours of the
// glyphs and of the backgrounds, and the rectangles.
struct Picture {
    std::vector<std::string> rows = std::vector<std::string>(kRows);
    std::set<std::string> text_fills;
    std::set<std::string> rect_fills;
    std::vector<Rect> rects;
    std::string svg;
};

std::size_t glyph_count(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char ch : utf8) n += (ch & 0xC0) != 0x80;
    return n;
}

std::string unescape(std::string s) {
    for (auto [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (std::size_t at; (at = s.find(from)) != std::string::npos;)
            s.replace(at, std::string(from).size(), to);
    return s;
}

// The value of an attribute in a start tag; empty when the tag has none.
std::string attr(const std::string& tag, const std::string& name) {
    const std::string key = " " + name + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos) return "";
    const std::size_t from = at + key.size();
    return tag.substr(from, tag.find('"', from) - from);
}

struct Element {
    std::string tag;     // the start tag
    std::string content; // empty for an empty element
};

std::vector<Element> elements(const std::string& svg, const std::string& name) {
    std::vector<Element> out;
    const std::string open = "<" + name + " ";
    for (std::size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
        const std::size_t end = svg.find('>', at);
        Element e{svg.substr(at, end + 1 - at), ""};
        if (svg[end - 1] != '/') e.content = svg.substr(end + 1, svg.find("</" + name + ">", end) - end - 1);
        out.push_back(e);
    }
    return out;
}

Picture read_back(const std::string& svg, const CellLayout& lay = {}) {
    Picture p;
    p.svg = svg;
    for (const Element& e : elements(svg, "text")) {
        if (!attr(e.tag, "clip-path").empty()) continue; // the glyph under the cursor
        const int col = std::stoi(attr(e.tag, "x")) / lay.cell_width;
        const int row = (std::stoi(attr(e.tag, "y")) - lay.baseline) / lay.cell_height;
        std::string& r = p.rows.at(static_cast<std::size_t>(row));
        r += std::string(static_cast<std::size_t>(col) - glyph_count(r), ' ') + unescape(e.content);
        p.text_fills.insert(attr(e.tag, "fill"));
    }
    for (const Element& e : elements(svg, "rect")) {
        if (attr(e.tag, "fill").empty()) continue; // the cursor's clipping outline
        p.rects.push_back({std::stoi(attr(e.tag, "x")), std::stoi(attr(e.tag, "y")),
                           std::stoi(attr(e.tag, "width")), std::stoi(attr(e.tag, "height")),
                           attr(e.tag, "fill")});
        p.rect_fills.insert(p.rects.back().fill);
    }
    return p;
}

Frame screen(std::string_view script, FramePick pick = FramePick::End) {
    return screen_after_keys(keys_of(script), pick);
}

bool has_rect(const Picture& p, int x, int y, int w, int h, const std::string& fill) {
    for (const Rect& r : p.rects)
        if (r.x == x && r.y == y && r.width == w && r.height == h && r.fill == fill) return true;
    return false;
}

TEST(FrameSvg, FirstScreenHasItsRowsInLightCyanOnMixedBlue) {
    const Picture p = read_back(frame_svg(screen("")));
    std::vector<std::string> want = title_rows();
    for (const std::string& r : menu_body_rows()) want.push_back(r);
    ASSERT_EQ(want.size(), 23u);
    want.resize(kRows);
    for (int r = 0; r < kRows; ++r) EXPECT_EQ(p.rows[r], want[r]) << "row " << r + 1;

    EXPECT_EQ(p.text_fills, (std::set<std::string>{"#55FFFF"}));
    EXPECT_EQ(p.rect_fills, (std::set<std::string>{"#0055AA"}));
    for (int r = 0; r < kRows; ++r)
        EXPECT_TRUE(has_rect(p, 0, r * 18, 720, 18, "#0055AA")) << "row " << r + 1;
    EXPECT_NE(p.svg.find("xml:space=\"preserve\""), std::string::npos);
    EXPECT_NE(p.svg.find("monospace"), std::string::npos);
}

TEST(FrameSvg, RunsSplitByColourAndMarkupIsEscaped) {
    Frame f; // as the console is found: mode 0 colours, light grey on black
    const std::string text = "a<b&c>";
    for (int i = 0; i < 6; ++i) f.at(2, 5 + i) = Cell{static_cast<std::uint8_t>(text[i]), 12, 1};
    f.at(2, 20) = Cell{'z', 7, 0};
    const Picture p = read_back(frame_svg(f));

    EXPECT_EQ(p.rows[1], "    a<b&c>         z");
    EXPECT_NE(p.svg.find(">a&lt;b&amp;c&gt;</text>"), std::string::npos);
    EXPECT_EQ(p.text_fills, (std::set<std::string>{"#FF5555", "#AAAAAA"}));
    EXPECT_TRUE(has_rect(p, 0, 18, 36, 18, "#000000"));
    EXPECT_TRUE(has_rect(p, 36, 18, 54, 18, "#0000AA"));
    EXPECT_TRUE(has_rect(p, 90, 18, 630, 18, "#000000"));
}

TEST(FrameSvg, CursorIsTheCellOrItsLowerHalfInverted) {
    // " Frequenza di risonanza FR in kHZ? " is 35 cells: after "70" the cursor is at column 38, row 6.
    const Picture block = read_back(frame_svg(screen("aa70")));
    EXPECT_TRUE(has_rect(block, 37 * 9, 5 * 18, 9, 18, "#55FFFF"));
    const Picture underline = read_back(frame_svg(screen("aa70\\{ins}")));
    EXPECT_TRUE(has_rect(underline, 37 * 9, 5 * 18 + 9, 9, 9, "#55FFFF"));
    // A glyph under the cursor is drawn again in the background colour, inside the cursor only.
    const Picture over = read_back(frame_svg(screen("aa70\\{left}")));
    EXPECT_NE(over.svg.find("fill=\"#0055AA\" clip-path=\"url(#cursor)\">0</text>"), std::string::npos);
    EXPECT_EQ(frame_svg(screen("a")).find("cursor"), std::string::npos); // menus show none
}

TEST(ScreenAfterKeys, ResultScreenIsTheOneWaitingAfterTheLastKey) {
    const Picture end = read_back(frame_svg(screen("aa7000\\r100\\r")));
    EXPECT_EQ(end.rows[7], "Per ottenere la risonanza del circuito LC a 7000 kHZ necessita una L di");
    EXPECT_EQ(end.rows[8], " 5.169388 µH");
    EXPECT_EQ(end.rows[10], "Vuoi calcolare la bobina? (S/N)");
    // At the last key (the second Enter) the result was not computed yet.
    const Picture last_key = read_back(frame_svg(screen("aa7000\\r100\\r", FramePick::LastKey)));
    EXPECT_EQ(last_key.rows[6], " Capacita' in parallelo in pF? 100");
    EXPECT_EQ(last_key.rows[7], "");
}

} // namespace
} // namespace torvex::testing
