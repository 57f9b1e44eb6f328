#pragma once
// Keys from the terminal keyboard: raw mode on its tty, the bytes decoded into keys by time, a wait
// that the signals can wake. A terminal that goes away ends the keys for good.
#include <deque>
#include <optional>
#include <vector>

#include "terminal/interfaces.h"
#include "terminal/key_decoder.h"

namespace torvex {

class TerminalKeys final : public KeySource {
public:
    // Takes over the modes of the tty fd (raw mode); they are given back by the restore routine.
    explicit TerminalKeys(int fd);
    ~TerminalKeys() override;
    TerminalKeys(const TerminalKeys&) = delete;
    TerminalKeys& operator=(const TerminalKeys&) = delete;

    // Typed characters from 0x80 are bytes of this set of one byte a character, not UTF-8.
    void decode_bytes_as(const ByteCharset& set) { decoder_.decode_bytes_as(set); }
    std::optional<Key> read_key(int timeout_ms) override;
    bool key_waiting() override;
    void discard_typeahead() override;
    bool is_stream() const override { return false; }
    IoFailure read_failure() const override { return failure_; }

private:
    std::optional<Key> next_ready();
    // Waits up to wait_ms (negative: without limit) for bytes or a wake-up, and decodes what came.
    void pump(int wait_ms);
    void read_bytes();
    void take_decoded();

    int fd_;
    KeyDecoder decoder_;
    std::vector<Key> decoded_;
    std::deque<Key> ready_;
    bool gone_ = false;
    IoFailure failure_;
};

} // namespace torvex
