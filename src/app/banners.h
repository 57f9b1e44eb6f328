#pragma once
// The title block of the first screen and the header banner of the later ones.
#include <string>

namespace torvex {

inline constexpr const char* kMailbox = "QX0TRP@QX0BBS.IT"; // 16 characters
inline constexpr const char* kVersionTitle = "TORVEX v.1.4";

void print_title_block();
// The header banner line and one empty line.
void print_header_banner();
// The start of every screen after the first: the screen cleared, the header banner, the title line
// and one empty line.
void start_screen(const std::string& title_cp437);
// The unit after an inductance, as code page 437.
const std::string& micro_henry();
// The banner line of the exit screen (one blank less at the start).
std::string farewell_banner_line();
// A frame line of the boxes: 10 blanks, then the 57-character line.
void print_box_line(const std::string& frame_line_cp437);
std::string box_top();
std::string box_bottom();
std::string box_blank();
// A row of a box: its text after lead blanks, and blanks up to the frame.
std::string box_row(int lead, const std::string& text_cp437);

} // namespace torvex
