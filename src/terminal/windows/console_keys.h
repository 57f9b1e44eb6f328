#pragma once
// Keys from the console keyboard: its input records mapped to keys, a wait on the input handle that
// the control handler can wake, a change of the window's size given as Key::screen_changed. A console
// that goes away ends the keys for good.
#include <deque>
#include <optional>

#include "terminal/interfaces.h"
#include "terminal/windows/win32.h"

namespace torvex {

class ConsoleKeys final : public KeySource {
public:
    // Takes over the input mode of the console input in; it is given back by the restore routine.
    explicit ConsoleKeys(HANDLE in);
    ~ConsoleKeys() override;
    ConsoleKeys(const ConsoleKeys&) = delete;
    ConsoleKeys& operator=(const ConsoleKeys&) = delete;

    std::optional<Key> read_key(int timeout_ms) override;
    bool key_waiting() override;
    void discard_typeahead() override;
    bool is_stream() const override { return false; }

private:
    std::optional<Key> next_ready();
    // Waits up to wait_ms (negative: without limit) for records or a wake-up, and maps what came.
    void pump(int wait_ms);
    void read_records();

    HANDLE in_;
    std::deque<Key> ready_;
    bool gone_ = false;
};

} // namespace torvex
