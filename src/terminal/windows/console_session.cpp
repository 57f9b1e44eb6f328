#include "terminal/windows/console_session.h"

#include <atomic>

#include "terminal/full_screen.h"
#include "terminal/windows/handle_io.h"

namespace torvex {

namespace {

HANDLE g_in = nullptr;
DWORD g_in_mode = 0;
std::atomic<bool> g_in_taken{false};

HANDLE g_out = nullptr;
DWORD g_out_mode = 0;
CONSOLE_CURSOR_INFO g_cursor{};
std::atomic<bool> g_out_taken{false};

} // namespace

bool take_over_input(HANDLE in) {
    DWORD mode = 0;
    if (!GetConsoleMode(in, &mode)) return false;
    g_in = in;
    g_in_mode = mode;
    DWORD program = mode & ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                               ENABLE_MOUSE_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT);
    program |= ENABLE_WINDOW_INPUT;
    if (!SetConsoleMode(in, program)) return false;
    g_in_taken = true;
    return true;
}

bool take_over_output(HANDLE out) {
    DWORD mode = 0;
    if (!GetConsoleMode(out, &mode)) return false;
    const DWORD program = (mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING |
                           DISABLE_NEWLINE_AUTO_RETURN) &
                          ~static_cast<DWORD>(ENABLE_WRAP_AT_EOL_OUTPUT);
    // A console older than the terminal sequences refuses the mode: it cannot show the program.
    if (!SetConsoleMode(out, program)) return false;
    g_out = out;
    g_out_mode = mode;
    GetConsoleCursorInfo(out, &g_cursor);
    g_out_taken = true;
    write_console(out, kEnterFullScreen);
    return true;
}

void give_back_console() noexcept {
    if (g_out_taken.exchange(false)) {
        write_console(g_out, kLeaveFullScreen);
        if (g_cursor.dwSize != 0) SetConsoleCursorInfo(g_out, &g_cursor);
        SetConsoleMode(g_out, g_out_mode);
    }
    if (g_in_taken.exchange(false)) {
        // Keys typed for the program are not left for the shell to read.
        FlushConsoleInputBuffer(g_in);
        SetConsoleMode(g_in, g_in_mode);
    }
}

} // namespace torvex
