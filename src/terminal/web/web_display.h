#pragma once
// The display in the page: the frames drawn by difference into the page's terminal of 80x25 cells, in
// the console's own colours (24-bit).
#include <string>

#include "terminal/interfaces.h"
#include "terminal/screen_renderer.h"

namespace torvex {

class WebDisplay final : public Display {
public:
    WebDisplay();
    void present(const Frame& frame) override;
    void bell() override;
    // The page's terminal keeps 80x25 cells whatever the window: only a full redraw is asked for.
    void screen_changed(bool resumed) override;
    // The program has ended: the last screen stays, with the cursor shown where the console left it.
    void restore() override;

private:
    ScreenRenderer renderer_;
    std::string out_;
    int cursor_row_ = 1, cursor_col_ = 1;
    bool left_ = false;
};

} // namespace torvex
