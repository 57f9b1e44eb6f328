#include "terminal/posix/terminal_display.h"

#include <sys/ioctl.h>

#include "terminal/full_screen.h"
#include "terminal/posix/fd_write.h"
#include "terminal/posix/signals.h"
#include "terminal/posix/tty_state.h"

namespace torvex {

TermSize query_terminal_size(int fd) {
    winsize ws{};
    if (::ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0)
        return {ws.ws_col, ws.ws_row};
    return {};
}

TerminalDisplay::TerminalDisplay(int fd, SizeQuery size, ColourDepth depth)
    : fd_(fd), size_query_(std::move(size)), renderer_(depth), size_(size_query_()) {}

TerminalDisplay::~TerminalDisplay() {
    restore();
    if (started_) set_screen_refresh({});
}

void TerminalDisplay::start() {
    if (started_ || left_) return;
    started_ = true;
    set_screen_refresh([this](bool resumed) { refresh(resumed); });
    arm_screen_restore(fd_);
    write_all(fd_, kEnterFullScreen);
    renderer_.invalidate();
}

void TerminalDisplay::present(const Frame& frame) {
    if (left_) return;
    start();
    // A resize or continue pending since the last wait is taken care of here, before drawing.
    in_present_ = true;
    service_signals();
    in_present_ = false;
    last_ = frame;
    have_last_ = true;
    draw(frame);
}

void TerminalDisplay::draw(const Frame& frame) {
    out_.clear();
    if (enter_again_) out_ += kEnterFullScreen;
    enter_again_ = false;
    renderer_.render(frame, size_, out_);
    if (!out_.empty()) write_all(fd_, out_);
}

void TerminalDisplay::bell() {
    if (!left_) write_all(fd_, "\a");
}

void TerminalDisplay::restore() {
    if (!started_ || left_) return;
    left_ = true;
    give_back_terminal();
}

void TerminalDisplay::refresh(bool resumed) {
    if (!started_ || left_) return;
    size_ = size_query_();
    renderer_.invalidate();
    if (resumed) {
        // The stop gave the terminal back: the alternate screen is entered again with the frame.
        arm_screen_restore(fd_);
        enter_again_ = true;
    }
    if (have_last_ && !in_present_) draw(last_);
}

} // namespace torvex
