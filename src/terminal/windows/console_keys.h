#pragma once
// Keys from the console keyboard: its input records mapped to keys, a wait on the input handle that
// the control handler can wake, a change of the window's size given as Key::screen_changed. A console
// that goes away ends the keys for good.
#include <optional>

#include "terminal/keyboard_source.h"
#include "terminal/windows/win32.h"

namespace torvex {

class ConsoleKeys final : public KeyboardSource {
public:
    // Takes over the input mode of the console input in; it is given back by the restore routine.
    explicit ConsoleKeys(HANDLE in);
    ~ConsoleKeys() override;
    ConsoleKeys(const ConsoleKeys&) = delete;
    ConsoleKeys& operator=(const ConsoleKeys&) = delete;

private:
    // Waits for records or for the control handler's wake-up, and maps what came.
    void wait_input(int wait_ms) override;
    std::int64_t now_ms() override;
    // Ctrl+C and Ctrl+Break from the control handler.
    std::optional<Key> outside_key() override;
    bool outside_key_waiting() override;
    void flush_input() override;
    void read_records();

    HANDLE in_;
};

} // namespace torvex
