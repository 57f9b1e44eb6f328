#pragma once
// The devices of redirected standard input and output. Keys are the bytes of the input, one key a
// byte, read by a thread of their own so that a wait for them can also be woken by Ctrl+Break; the
// output is the text stream written to the handle.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "terminal/interfaces.h"
#include "terminal/text_stream.h"
#include "terminal/windows/win32.h"

namespace torvex {

class StreamKeys final : public KeySource {
public:
    // An absent handle (the program started without standard input) reads as an empty input.
    // typed_lines: in is a console in its line mode, whose user types the lines.
    explicit StreamKeys(HANDLE in, bool typed_lines = false);
    ~StreamKeys() override;
    StreamKeys(const StreamKeys&) = delete;
    StreamKeys& operator=(const StreamKeys&) = delete;

    // Redirected input waits for a byte whatever the timeout: it has no "nothing typed yet"; typed
    // lines keep the timeout. A NUL byte is Ctrl+2, as a terminal sends it; the end of the input is
    // Key::end(0).
    std::optional<Key> read_key(int timeout_ms) override;
    bool key_waiting() override;
    // Bytes of a file or pipe are not typed ahead: nothing is dropped.
    void discard_typeahead() override {}
    bool is_stream() const override { return true; }
    bool typed_lines() const override { return typed_lines_; }
    IoFailure read_failure() const override { return failure_; }

    struct Shared; // what the reading thread hands over

private:
    // Moves what the reader has read so far into bytes_; true when the input has ended.
    bool take_read();
    bool read_typed_line(int timeout_ms);

    std::shared_ptr<Shared> shared_;
    HANDLE in_;
    bool typed_lines_;
    std::deque<std::uint8_t> bytes_;
    bool ended_ = false;
    IoFailure failure_;
};

// The text stream written to a pipe or a file, its notes to standard error.
class StreamDisplay final : public TextStreamDisplay {
public:
    explicit StreamDisplay(HANDLE out);
};

} // namespace torvex
