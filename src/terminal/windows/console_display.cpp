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
    : ScreenDisplay(std::move(caps), query_console_size(out)), out_(out), way_(way),
      cells_(out, this->caps().colours == ColourDepth::None) {}

ConsoleDisplay::~ConsoleDisplay() { restore(); }

void ConsoleDisplay::draw(const Frame& frame, TermSize size, std::string& out) {
    if (way_ == OutputWay::Cells) {
        cells_.draw(frame, size);
        return;
    }
    ScreenDisplay::draw(frame, size, out);
}

IoFailure ConsoleDisplay::write(std::string_view bytes) { return write_console(out_, bytes); }

void ConsoleDisplay::leave_note(std::string_view utf8_line) { note_on_stderr(utf8_line); }

void ConsoleDisplay::give_back(std::string& out) {
    send(out);
    give_back_console();
}

void ConsoleDisplay::screen_changed(bool resumed) {
    if (left()) return;
    ScreenDisplay::screen_changed(resumed);
    cells_.invalidate();
}

} // namespace torvex
