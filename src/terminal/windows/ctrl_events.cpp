// The console's control events: Ctrl+C, Ctrl+Break and the console closing (ctrl_events.h).
#include "terminal/windows/ctrl_events.h"

#include <atomic>

#include "terminal/windows/console_session.h"

namespace torvex {

namespace {

std::atomic<bool> g_break{false};
std::atomic<bool> g_ctrl_c{false};
std::atomic<bool> g_installed{false};
HANDLE g_wake = nullptr;

// The status of a hang-up on every platform: 128 + SIGHUP.
constexpr UINT kHangupStatus = 129;

BOOL WINAPI on_ctrl(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
        g_ctrl_c = true;
        SetEvent(g_wake);
        return TRUE;
    case CTRL_BREAK_EVENT:
        g_break = true;
        SetEvent(g_wake);
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        // The system ends the process soon after this returns; the console goes back first.
        give_back_console();
        ExitProcess(kHangupStatus);
    default: return FALSE;
    }
}

} // namespace

void install_ctrl_handler() {
    if (g_installed.exchange(true)) return;
    g_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    SetConsoleCtrlHandler(on_ctrl, TRUE);
}

HANDLE wake_event() { return g_wake; }

bool break_pending() { return g_break.load(); }
bool take_break() { return g_break.exchange(false); }
bool take_ctrl_c() { return g_ctrl_c.exchange(false); }

} // namespace torvex
