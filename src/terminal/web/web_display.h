#pragma once
// The display in the page: each frame handed to the page as its cells, in the console's own colours
// (24-bit), for the page to draw as text of its own. The page compares rows and redraws only those
// that changed.
#include "terminal/interfaces.h"
#include "terminal/web/page_cells.h"

namespace torvex {

class WebDisplay final : public Display {
public:
    void present(const Frame& frame) override;
    // Rings with the next present; the page sounds one tone however many are asked at once.
    void bell() override;
    // The page's grid keeps 80x25 cells whatever the window: nothing to do.
    void screen_changed(bool) override {}
    // The program has ended: the last screen stays, with the cursor shown where the console left it.
    void restore() override;

private:
    PageCells cells_{};
    int bells_ = 0;
    int cursor_row_ = 1, cursor_col_ = 1;
    bool left_ = false;
};

} // namespace torvex
