#pragma once
// The display on a terminal: the alternate screen, drawn from the frames by difference, one write a
// frame (with the bells rung since the last one); after a resize or a continue after a stop the next frame is
// drawn in full.
#include <functional>
#include <string>

#include "terminal/screen_display.h"

namespace torvex {

// The size of the terminal on fd; 80x25 when it does not say.
TermSize query_terminal_size(int fd);

class TerminalDisplay final : public ScreenDisplay {
public:
    using SizeQuery = std::function<TermSize()>;
    // Writes to fd with what caps declares; asks size for the terminal's size at start and after
    // every resize.
    TerminalDisplay(int fd, SizeQuery size, TerminalCaps caps);

    // Enters the alternate screen with the cursor hidden, and arms the restore routine.
    void start();
    // After a continue from a stop the alternate screen is entered again with the next frame.
    void screen_changed(bool resumed) override;
    void leave_note(std::string_view utf8_line) override;
    // Giving back clears the screen or leaves the alternate one, unless the entry declares neither.
    bool keeps_last_frame() const override { return caps().clear.empty() && caps().leave_screen.empty(); }

private:
    IoFailure write(std::string_view bytes) override;
    TermSize screen_size() override { return size_query_(); }
    void before_present() override { start(); }
    void draw(const Frame& frame, TermSize size, std::string& out) override;
    void give_back(std::string& out) override;
    // The leaving bytes for the end from now on: the screen cleared, the cursor's shape given back
    // once the program has changed it.
    void arm_restore();

    int fd_;
    SizeQuery size_query_;
    std::string enter_;
    bool started_ = false;
    bool shape_armed_ = false; // the armed leaving bytes give the cursor's shape back
};

} // namespace torvex
