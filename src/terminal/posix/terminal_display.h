#pragma once
// The display on a terminal: the alternate screen, drawn from the frames by difference, one write a
// frame; after a resize or a continue after a stop the next frame is drawn in full.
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
    void screen_changed(bool resumed) override;
    void restore() override;
    bool is_stream() const override { return false; }
    IoFailure write_failure() const override { return failure_; }
    void leave_note(std::string_view utf8_line) override;

private:
    // Writes bytes unless a write has failed before; records the first failure.
    void send(std::string_view bytes);

    int fd_;
    SizeQuery size_query_;
    ScreenRenderer renderer_;
    TermSize size_;
    std::string out_;
    bool started_ = false;
    bool left_ = false;
    bool enter_again_ = false;
    IoFailure failure_;
};

} // namespace torvex
