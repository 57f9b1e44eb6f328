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

ConsoleDisplay::ConsoleDisplay(HANDLE out, OutputWay way, TerminalCaps caps, ConsoleWriter writer)
    : out_(out), way_(way), renderer_(std::move(caps)),
      cells_(out, renderer_.caps().colours == ColourDepth::None), size_(query_console_size(out)),
      writer_(std::move(writer)) {
    if (!writer_) writer_ = [out](std::wstring_view text) { return write_console_utf16(out, text); };
    // Taking the console over with sequences hid its cursor.
    renderer_.invalidate(way_ == OutputWay::Sequences && renderer_.caps().cursor_visibility);
}

ConsoleDisplay::~ConsoleDisplay() { restore(); }

// One write a frame, the bells rung since the last one first; on cells the bells are the console's
// own (processed output sounds a BEL), the cells written after them.
void ConsoleDisplay::present(const Frame& frame) {
    if (left_ || failure_) return;
    if (way_ == OutputWay::Cells) {
        send_bells();
        if (!failure_) cells_.draw(frame, size_);
        return;
    }
    bytes_.clear();
    bytes_.swap(bells_);
    renderer_.render(frame, size_, bytes_);
    send(bytes_);
}

void ConsoleDisplay::bell() {
    if (!left_) bells_ += '\a';
}

void ConsoleDisplay::send_bells() {
    if (!bells_.empty()) send(bells_);
    bells_.clear();
}

void ConsoleDisplay::send(std::string_view bytes) {
    if (!failure_ && !bytes.empty()) failure_ = writer_(utf16_of(bytes));
}

void ConsoleDisplay::leave_note(std::string_view utf8_line) { note_on_stderr(utf8_line); }

void ConsoleDisplay::restore() {
    if (left_) return;
    send_bells();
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
