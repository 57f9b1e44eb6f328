// Keys from the console keyboard: its input records, a wait the control handler wakes (console_keys.h).
#include "terminal/windows/console_keys.h"

#include <algorithm>
#include <array>

#include "terminal/windows/console_session.h"
#include "terminal/windows/ctrl_events.h"
#include "terminal/windows/key_records.h"

namespace torvex {

ConsoleKeys::ConsoleKeys(HANDLE in) : in_(in) { take_over_input(in); }

ConsoleKeys::~ConsoleKeys() { give_back_console(); }

std::int64_t ConsoleKeys::now_ms() { return static_cast<std::int64_t>(GetTickCount64()); }

std::optional<Key> ConsoleKeys::outside_key() {
    // Some consoles hand Ctrl+C to the control handler even with the processing of it switched off.
    if (take_ctrl_c()) return Key::ch(3);
    if (take_break()) return Key::brk();
    return std::nullopt;
}

bool ConsoleKeys::outside_key_waiting() { return break_pending(); }

void ConsoleKeys::flush_input() { FlushConsoleInputBuffer(in_); }

void ConsoleKeys::wait_input(int wait_ms) {
    const HANDLE handles[2] = {in_, wake_event()};
    const DWORD timeout = wait_ms < 0 ? INFINITE : static_cast<DWORD>(wait_ms);
    const DWORD got = WaitForMultipleObjects(2, handles, FALSE, timeout);
    if (got == WAIT_OBJECT_0) read_records();
    else if (got == WAIT_FAILED) gone();
}

void ConsoleKeys::read_records() {
    DWORD count = 0;
    if (!GetNumberOfConsoleInputEvents(in_, &count)) {
        gone();
        return;
    }
    if (count == 0) return;
    std::array<INPUT_RECORD, 64> records{};
    DWORD n = 0;
    if (!ReadConsoleInputW(in_, records.data(), static_cast<DWORD>(records.size()), &n)) {
        gone();
        return;
    }
    for (DWORD i = 0; i < n; ++i) {
        const INPUT_RECORD& r = records[i];
        if (r.EventType == KEY_EVENT) {
            // A held key repeats in one record with a count.
            if (const auto key = key_from_record(r.Event.KeyEvent)) {
                const WORD repeat = std::max<WORD>(1, r.Event.KeyEvent.wRepeatCount);
                for (WORD j = 0; j < repeat; ++j) push(*key);
            }
        } else if (r.EventType == WINDOW_BUFFER_SIZE_EVENT) {
            push(Key::screen_changed(false));
        }
    }
}

} // namespace torvex
