#include "terminal/posix/terminal_display.h"

#include <sys/ioctl.h>

#include "terminal/posix/fd_write.h"
#include "terminal/posix/leaving_place.h"
#include "terminal/posix/terminal_write.h"
#include "terminal/posix/tty_state.h"

namespace torvex {

TermSize query_terminal_size(int fd) {
    winsize ws{};
    if (::ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0)
        return {ws.ws_col, ws.ws_row};
    return {};
}

TerminalDisplay::TerminalDisplay(int fd, SizeQuery size, TerminalCaps caps)
    : fd_(fd), size_query_(std::move(size)), renderer_(std::move(caps)), size_(size_query_()),
      enter_(entering_bytes(renderer_.caps())) {}

TerminalDisplay::~TerminalDisplay() { restore(); }

void TerminalDisplay::start() {
    if (started_ || left_) return;
    started_ = true;
    arm_screen_restore(fd_, leaving_bytes(renderer_.caps()));
    send(enter_);
    renderer_.invalidate(renderer_.caps().cursor_visibility);
}

void TerminalDisplay::present(const Frame& frame) {
    if (left_ || failure_) return;
    start();
    out_.clear();
    out_.swap(bells_);
    if (enter_again_) out_ += enter_;
    enter_again_ = false;
    renderer_.render(frame, size_, out_);
    if (renderer_.caps().leave_screen.empty()) arm_leaving_cursor(leaving_place(frame, size_, renderer_.caps()));
    if (!out_.empty()) send(out_);
}

void TerminalDisplay::bell() {
    if (!left_) bells_ += '\a';
}

void TerminalDisplay::send(std::string_view bytes) {
    if (!failure_) failure_ = write_failure_of(write_to_terminal(fd_, bytes), true);
}

void TerminalDisplay::leave_note(std::string_view utf8_line) { note_on_stderr(utf8_line); }

void TerminalDisplay::restore() {
    if (!started_ || left_) return;
    if (!bells_.empty()) send(bells_);
    bells_.clear();
    left_ = true;
    give_back_terminal();
}

void TerminalDisplay::screen_changed(bool resumed) {
    if (!started_ || left_) return;
    size_ = size_query_();
    renderer_.invalidate(resumed && renderer_.caps().cursor_visibility);
    if (resumed) {
        // The stop gave the terminal back: the alternate screen is entered again with the frame.
        arm_screen_restore(fd_, leaving_bytes(renderer_.caps()));
        enter_again_ = true;
    }
}

} // namespace torvex
