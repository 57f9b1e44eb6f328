#include "terminal/windows/console_display.h"

#include "terminal/windows/handle_io.h"

namespace torvex {

TermSize query_console_size(HANDLE out) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(out, &info)) return {};
    const int cols = info.srWindow.Right - info.srWindow.Left + 1;
    const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
    if (cols <= 0 || rows <= 0) return {};
    return {cols, rows};
}

ConsoleDisplay::ConsoleDisplay(HANDLE out, OutputWay way, TerminalCaps caps)
    : out_(out), way_(way), renderer_(std::move(caps)),
      cells_(out, renderer_.caps().colours == ColourDepth::None), size_(query_console_size(out)) {}

ConsoleDisplay::~ConsoleDisplay() { restore(); }

void ConsoleDisplay::present(const Frame& frame) {
    if (left_ || failure_) return;
    if (way_ == OutputWay::Cells) {
        cells_.draw(frame, size_);
        return;
    }
    bytes_.clear();
    renderer_.render(frame, size_, bytes_);
    send(bytes_);
}

void ConsoleDisplay::bell() {
    // The classic console sounds the bell character too, when it processes output.
    if (!left_) send("\a");
}

void ConsoleDisplay::send(std::string_view bytes) {
    if (!failure_) failure_ = write_console(out_, bytes);
}

void ConsoleDisplay::leave_note(std::string_view utf8_line) { note_on_stderr(utf8_line); }

void ConsoleDisplay::restore() {
    if (left_) return;
    left_ = true;
    give_back_console();
}

void ConsoleDisplay::screen_changed(bool) {
    if (left_) return;
    size_ = query_console_size(out_);
    renderer_.invalidate();
    cells_.invalidate();
}

} // namespace torvex
