// The title block of the first screen, the header banner and the frame lines of the boxes.
#include "app/banners.h"

#include "app/text.h"
#include "console/console.h"

namespace torvex {
namespace {

std::string banner_line(int lead) {
    const std::string deco = cp437("░▒▓▒░");
    return blanks(lead) + deco + blanks(2) + kMailbox + blanks(2) + deco + blanks(2) + kVersionTitle +
           blanks(3) + deco;
}

void line(const std::string& cp437_text) { print_text(cp437_text, true); }

} // namespace

std::string box_top() { return cp437("╔") + repeat("═", 55) + cp437("╗"); }
std::string box_bottom() { return cp437("╚") + repeat("═", 55) + cp437("╝"); }
std::string box_blank() { return cp437("║") + blanks(55) + cp437("║"); }
std::string box_row(int lead, const std::string& text_cp437) {
    return cp437("║") + padded(blanks(lead) + text_cp437, 55) + cp437("║");
}

void print_box_line(const std::string& frame_line_cp437) { line(blanks(10) + frame_line_cp437); }

void print_title_block() {
    const std::string shade = blanks(19) + repeat("░", 40);
    const std::string edge = cp437("░░");
    line("");
    line(shade);
    line(blanks(19) + edge + blanks(11) + kVersionTitle + blanks(13) + edge);
    line(blanks(19) + edge + blanks(6) + "QX0TRP Cornelio Vastapiana" + blanks(4) + edge);
    line(shade);
    line("");
    print_box_line(box_top());
    print_box_line(box_row(16, cp437(TextId::title_box_heading)));
    print_box_line(box_blank());
    print_box_line(box_row(2, cp437(TextId::title_box_line1)));
    print_box_line(box_row(2, cp437(TextId::title_box_line2)));
    print_box_line(box_blank());
    print_box_line(box_bottom());
}

void print_header_banner() {
    line(banner_line(13));
    line("");
}

std::string farewell_banner_line() { return banner_line(12); }

void start_screen(const std::string& title) {
    clear_screen();
    print_header_banner();
    print_text(title, true);
    print_text("", true);
}

const std::string& micro_henry() {
    static const std::string unit = cp437("µH");
    return unit;
}

} // namespace torvex
