#pragma once
// The display on a terminal: the alternate screen, drawn from the frames by difference, one write a
// frame (with the bells rung since the last one); after a resize or a continue after a stop the next frame is drawn in full.
#include <functional>
#include <string>

#include "terminal/interfaces.h"
#include "terminal/screen_renderer.h"
#include "terminal/terminal_caps.h"

namespace torvex {

// The size of the terminal on fd; 80x25 when it does not say.
TermSize query_terminal_size(int fd);

class TerminalDisplay final : public Display {
public:
    using SizeQuery = std::function<TermSize()>;
    // Writes to fd with what caps declares; asks size for the terminal's size at start and after
    // every resize.
    TerminalDisplay(int fd, SizeQuery size, TerminalCaps caps);
    ~TerminalDisplay() override;
    TerminalDisplay(const TerminalDisplay&) = delete;
    TerminalDisplay& operator=(const TerminalDisplay&) = delete;

    // Enters the alternate screen with the cursor hidden, and arms the restore routine.
    void start();
    void present(const Frame& frame) override;
    // The bell goes out with the next frame, in the same write, before it.
    void bell() override;
    void screen_changed(bool resumed) override;
    void restore() override;
    IoFailure write_failure() const override { return failure_; }
    void leave_note(std::string_view utf8_line) override;

private:
    // Writes bytes unless a write has failed before; records the first failure.
    void send(std::string_view bytes);

    int fd_;
    SizeQuery size_query_;
    ScreenRenderer renderer_;
    TermSize size_;
    std::string enter_;
    std::string out_;
    std::string bells_;
    bool started_ = false;
    bool left_ = false;
    bool enter_again_ = false;
    IoFailure failure_;
};

} // namespace torvex
