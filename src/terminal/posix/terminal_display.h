#pragma once
// The display on a terminal: the alternate screen, drawn from the frames by difference, one write a
// frame; resizes and continues after a stop are followed with a full redraw at a safe point.
#include <functional>
#include <string>

#include "terminal/interfaces.h"
#include "terminal/screen_renderer.h"
#include "terminal/colour_depth.h"

namespace torvex {

// The size of the terminal on fd; 80x25 when it does not say.
TermSize query_terminal_size(int fd);

class TerminalDisplay final : public Display {
public:
    using SizeQuery = std::function<TermSize()>;
    // Writes to fd; asks size for the terminal's size at start and after every resize.
    TerminalDisplay(int fd, SizeQuery size, ColourDepth depth);
    ~TerminalDisplay() override;
    TerminalDisplay(const TerminalDisplay&) = delete;
    TerminalDisplay& operator=(const TerminalDisplay&) = delete;

    // Enters the alternate screen with the cursor hidden, and arms the restore routine.
    void start();
    void present(const Frame& frame) override;
    void stream_char(std::uint8_t) override {}
    void stream_line_end() override {}
    void bell() override;
    void restore() override;
    bool is_stream() const override { return false; }

    // The size may have changed, or (resumed) the terminal was given back while the program was
    // stopped: the size asked again and the last frame drawn again in full.
    void refresh(bool resumed);

private:
    void draw(const Frame& frame);

    int fd_;
    SizeQuery size_query_;
    ScreenRenderer renderer_;
    TermSize size_;
    std::string out_;
    Frame last_{};
    bool have_last_ = false;
    bool started_ = false;
    bool left_ = false;
    bool in_present_ = false;
    bool enter_again_ = false;
};

} // namespace torvex
