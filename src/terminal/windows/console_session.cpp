// The console as the program changes it, and the one routine that gives it back (console_session.h).
#include "terminal/windows/console_session.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal_caps.h"
#include "terminal/windows/handle_io.h"

namespace torvex {

namespace {

HANDLE g_in = nullptr;
DWORD g_in_mode = 0;
std::atomic<bool> g_in_taken{false};

HANDLE g_out = nullptr;
DWORD g_out_mode = 0;
CONSOLE_CURSOR_INFO g_cursor{};
OutputWay g_way = OutputWay::None;
std::atomic<bool> g_out_taken{false};
// With cells: the window as it was, where its cursor stood, and the attributes of what is written.
std::vector<CHAR_INFO> g_window;
SMALL_RECT g_window_area{};
COORD g_cursor_at{};
WORD g_attributes = 0;

bool is_wine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Kept from the start, so that the control handler's thread only writes it.
std::string g_leave;

// Wine's console accepts the sequence mode but draws long writes wrong, so the program draws cells
// there, unless a test asks for the sequences (TORVEX_CONSOLE_SEQUENCES=1), to drive that path too.
bool sequences_wanted() {
    const char* forced = std::getenv("TORVEX_CONSOLE_SEQUENCES");
    return !is_wine() || (forced != nullptr && std::string_view(forced) == "1");
}

bool start_sequences(HANDLE out, DWORD mode) {
    if (!sequences_wanted()) return false;
    const DWORD program =
        (mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING | DISABLE_NEWLINE_AUTO_RETURN) &
        ~static_cast<DWORD>(ENABLE_WRAP_AT_EOL_OUTPUT);
    if (!SetConsoleMode(out, program)) return false;
    g_leave = leaving_bytes(console_caps());
    (void)write_console(out, entering_bytes(console_caps()));
    return true;
}

void keep_window(HANDLE out) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(out, &info)) return;
    g_cursor_at = info.dwCursorPosition;
    g_attributes = info.wAttributes;
    g_window_area = info.srWindow;
    const SHORT cols = static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1);
    const SHORT rows = static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1);
    g_window.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), CHAR_INFO{});
    SMALL_RECT area = g_window_area;
    if (!ReadConsoleOutputW(out, g_window.data(), COORD{cols, rows}, COORD{0, 0}, &area)) g_window.clear();
}

void give_back_window() {
    if (g_window.empty()) return;
    const SHORT cols = static_cast<SHORT>(g_window_area.Right - g_window_area.Left + 1);
    const SHORT rows = static_cast<SHORT>(g_window_area.Bottom - g_window_area.Top + 1);
    SMALL_RECT area = g_window_area;
    WriteConsoleOutputW(g_out, g_window.data(), COORD{cols, rows}, COORD{0, 0}, &area);
    SetConsoleTextAttribute(g_out, g_attributes);
    SetConsoleCursorPosition(g_out, g_cursor_at);
}

} // namespace

TerminalCaps console_caps() {
    TerminalCaps caps = xterm_caps(ColourDepth::TrueColour);
    if (no_colour_requested(std::getenv("NO_COLOR"))) caps.colours = ColourDepth::None;
    return caps;
}

bool take_over_input(HANDLE in) {
    DWORD mode = 0;
    if (!GetConsoleMode(in, &mode)) return false;
    g_in = in;
    g_in_mode = mode;
    DWORD program =
        mode & ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                   ENABLE_MOUSE_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT);
    program |= ENABLE_WINDOW_INPUT;
    if (!SetConsoleMode(in, program)) return false;
    g_in_taken = true;
    return true;
}

OutputWay take_over_output(HANDLE out) {
    DWORD mode = 0;
    if (!GetConsoleMode(out, &mode)) return OutputWay::None;
    g_out = out;
    g_out_mode = mode;
    GetConsoleCursorInfo(out, &g_cursor);
    if (start_sequences(out, mode)) {
        g_way = OutputWay::Sequences;
    } else {
        keep_window(out);
        // The bell is the console's own: a BEL written in processed output sounds, never shows.
        SetConsoleMode(out, mode | ENABLE_PROCESSED_OUTPUT);
        g_way = OutputWay::Cells;
    }
    g_out_taken = true;
    return g_way;
}

void give_back_console() noexcept {
    if (g_out_taken.exchange(false)) {
        if (g_way == OutputWay::Sequences) (void)write_console(g_out, g_leave);
        else give_back_window();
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
