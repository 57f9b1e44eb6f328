// The display on a Windows console, by difference: as terminal sequences or as cells (console_display.h).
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
    : ScreenDisplay(std::move(caps), query_console_size(out)), out_(out), way_(way),
      cells_(out, this->caps().colours == ColourDepth::None), writer_(std::move(writer)) {
    if (!writer_) writer_ = [out](std::wstring_view text) { return write_console_utf16(out, text); };
    // Taking the console over with sequences hid its cursor.
    renderer().invalidate(way_ == OutputWay::Sequences && this->caps().cursor_visibility);
}

ConsoleDisplay::~ConsoleDisplay() { restore(); }

void ConsoleDisplay::draw(const Frame& frame, TermSize size, std::string& out) {
    if (way_ == OutputWay::Sequences) return ScreenDisplay::draw(frame, size, out);
    send(out);
    out.clear();
    if (!write_failure()) cells_.draw(frame, size);
}

IoFailure ConsoleDisplay::write(std::string_view bytes) { return writer_(utf16_of(bytes)); }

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
