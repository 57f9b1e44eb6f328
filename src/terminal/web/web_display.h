#pragma once
// The display in the page: each frame handed to the page as its cells, in the console's own colours
// (24-bit), for the page to draw as text of its own. The page compares rows and redraws only those
// that changed. The plain face's lines go with each frame.
#include <cstdint>
#include <string>

#include "terminal/interfaces.h"
#include "terminal/web/page_cells.h"

namespace torvex {

// The plain face's lines for the page, kept as UTF-8 until the next frame takes them along.
class PageLines final : public TextSink {
public:
    void put_char(std::uint8_t cp437) override;
    void line_end() override { pending_ += '\n'; }
    // Hands the page what was said since the last call.
    void send();

private:
    std::string pending_;
};

class WebDisplay final : public Display {
public:
    void present(const Frame& frame) override;
    // Rings with the next present; the page sounds one tone however many are asked at once.
    void bell() override;
    // The page's grid keeps 80x25 cells whatever the window: nothing to do.
    void screen_changed(bool) override {}
    // The program has ended: the last screen stays, with the cursor shown where the console left it.
    void restore() override;
    // The page shows the lines upright on a phone, and to assistive technology.
    TextSink* lines_beside() override { return &lines_; }

private:
    PageLines lines_;
    PageCells cells_{};
    int bells_ = 0;
    int cursor_row_ = 1, cursor_col_ = 1;
    bool left_ = false;
};

} // namespace torvex
