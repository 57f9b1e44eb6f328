#pragma once
// Keys from the terminal keyboard: raw mode on its tty, the bytes decoded into keys by time, a wait
// that the signals can wake. A terminal that goes away ends the keys for good.
#include <optional>

#include "terminal/keyboard_source.h"

namespace torvex {

class TerminalKeys final : public KeyboardSource {
public:
    // Takes over the modes of the tty fd (raw mode); they are given back with the display, at the
    // program's end (or by the restore routine of a signal).
    explicit TerminalKeys(int fd);
    ~TerminalKeys() override = default;
    TerminalKeys(const TerminalKeys&) = delete;
    TerminalKeys& operator=(const TerminalKeys&) = delete;

private:
    // Waits for bytes or for a signal's wake-up, and reads what came.
    void wait_input(int wait_ms) override;
    std::int64_t now_ms() override;
    // Ctrl+Break, and a resize or a continue after a stop, from the signals.
    std::optional<Key> outside_key() override;
    std::optional<Key> screen_change() override;
    bool outside_key_waiting() override;
    void flush_input() override;
    void read_bytes();

    int fd_;
};

} // namespace torvex
