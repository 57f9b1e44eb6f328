// The display on a terminal: the alternate screen drawn by difference, a write a frame (terminal_display.h).
#include "terminal/posix/terminal_display.h"

#include <sys/ioctl.h>

#include "terminal/posix/fd_write.h"
#include "terminal/posix/leaving_place.h"
#include "terminal/posix/terminal_write.h"
#include "terminal/posix/tty_state.h"

namespace torvex {

TermSize query_terminal_size(int fd) {
    winsize ws{};
    if (::ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) return {ws.ws_col, ws.ws_row};
    return {};
}

TerminalDisplay::TerminalDisplay(int fd, SizeQuery size, TerminalCaps caps)
    : ScreenDisplay(std::move(caps), size()), fd_(fd), size_query_(std::move(size)),
      enter_(entering_bytes(this->caps())) {}

void TerminalDisplay::start() {
    if (started_ || left()) return;
    started_ = true;
    arm_restore();
    send(enter_);
    renderer().invalidate(caps().cursor_visibility);
}

void TerminalDisplay::arm_restore() {
    shape_armed_ = renderer().shape_sent();
    arm_screen_restore(fd_, leaving_bytes(caps(), {.shape_changed = shape_armed_, .clear = true}));
}

void TerminalDisplay::draw(const Frame& frame, TermSize size, std::string& out) {
    ScreenDisplay::draw(frame, size, out);
    // The first change of the cursor's shape: from now on the end gives the terminal's back.
    if (!shape_armed_ && renderer().shape_sent()) arm_restore();
    // Without a clear nor an alternate screen the program's last frame stays: the shell's prompt
    // goes below it.
    if (keeps_last_frame()) arm_leaving_cursor(leaving_place(frame, size, caps()));
}

IoFailure TerminalDisplay::write(std::string_view bytes) {
    return write_failure_of(write_to_terminal(fd_, bytes), true);
}

void TerminalDisplay::leave_note(std::string_view utf8_line) { note_on_stderr(utf8_line); }

void TerminalDisplay::give_back(std::string& out) {
    if (!started_) return;
    send(out);
    give_back_terminal();
}

void TerminalDisplay::screen_changed(bool resumed) {
    if (!started_ || left()) return;
    ScreenDisplay::screen_changed(resumed);
    if (resumed) {
        // The stop gave the terminal back: the alternate screen is entered again with the frame.
        arm_restore();
        put_first(enter_);
    }
}

} // namespace torvex
