#include "terminal/windows/console_keys.h"

#include <algorithm>
#include <array>

#include "terminal/windows/console_session.h"
#include "terminal/windows/ctrl_events.h"
#include "terminal/windows/key_records.h"

namespace torvex {

namespace {
constexpr std::uint8_t kHangup = 1;

std::int64_t now_ms() { return static_cast<std::int64_t>(GetTickCount64()); }
} // namespace

ConsoleKeys::ConsoleKeys(HANDLE in) : in_(in) { take_over_input(in); }

ConsoleKeys::~ConsoleKeys() { give_back_console(); }

std::optional<Key> ConsoleKeys::next_ready() {
    if (!ready_.empty()) {
        Key k = ready_.front();
        ready_.pop_front();
        return k;
    }
    // Some consoles hand Ctrl+C to the control handler even with the processing of it switched off.
    if (take_ctrl_c()) return Key::ch(3);
    if (take_break()) return Key::brk();
    if (gone_) return Key::end(kHangup);
    return std::nullopt;
}

std::optional<Key> ConsoleKeys::read_key(int timeout_ms) {
    const std::int64_t start = now_ms();
    for (;;) {
        if (auto k = next_ready()) return k;
        int wait = -1;
        if (timeout_ms >= 0) wait = static_cast<int>(std::max<std::int64_t>(0, start + timeout_ms - now_ms()));
        const bool last_round = wait == 0;
        pump(wait);
        if (auto k = next_ready()) return k;
        if (last_round) return std::nullopt;
    }
}

bool ConsoleKeys::key_waiting() {
    if (ready_.empty() && !gone_) pump(0);
    return !ready_.empty() || break_pending() || gone_;
}

void ConsoleKeys::discard_typeahead() {
    FlushConsoleInputBuffer(in_);
    ready_.clear();
}

void ConsoleKeys::pump(int wait_ms) {
    const HANDLE handles[2] = {in_, wake_event()};
    const DWORD timeout = wait_ms < 0 ? INFINITE : static_cast<DWORD>(wait_ms);
    const DWORD got = WaitForMultipleObjects(2, handles, FALSE, timeout);
    if (got == WAIT_OBJECT_0) read_records();
    else if (got == WAIT_FAILED) gone_ = true;
}

void ConsoleKeys::read_records() {
    DWORD count = 0;
    if (!GetNumberOfConsoleInputEvents(in_, &count)) {
        gone_ = true;
        return;
    }
    if (count == 0) return;
    std::array<INPUT_RECORD, 64> records{};
    DWORD n = 0;
    if (!ReadConsoleInputW(in_, records.data(), static_cast<DWORD>(records.size()), &n)) {
        gone_ = true;
        return;
    }
    for (DWORD i = 0; i < n; ++i) {
        const INPUT_RECORD& r = records[i];
        if (r.EventType == KEY_EVENT) {
            // A held key repeats in one record with a count.
            if (const auto key = key_from_record(r.Event.KeyEvent)) {
                const WORD repeat = std::max<WORD>(1, r.Event.KeyEvent.wRepeatCount);
                for (WORD j = 0; j < repeat; ++j) ready_.push_back(*key);
            }
        } else if (r.EventType == WINDOW_BUFFER_SIZE_EVENT) {
            ready_.push_back(Key::screen_changed(false));
        }
    }
}

} // namespace torvex
