#pragma once
// The devices of redirected standard input and output. Keys are the bytes of the input, one key a
// byte; the output is the printed text as UTF-8 with CR LF line ends and bell bytes, and nothing else.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "terminal/interfaces.h"
#include "terminal/text_stream.h"

namespace torvex {

class StreamKeys final : public KeySource {
public:
    // typed_lines: fd is a terminal left in its line mode, whose user types the lines.
    explicit StreamKeys(int fd, bool typed_lines = false) : fd_(fd), typed_lines_(typed_lines) {}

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

private:
    // Waits up to wait_ms (negative: without limit) and reads what is there; false on time-out.
    bool fill(int wait_ms);

    int fd_;
    bool typed_lines_;
    std::vector<std::uint8_t> buf_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    IoFailure failure_;
};

// The text stream written to fd, its notes to standard error; glyphs as for TextStreamDisplay.
class StreamDisplay final : public TextStreamDisplay {
public:
    explicit StreamDisplay(int fd, std::shared_ptr<const GlyphSet> glyphs = nullptr);
    // What the stream still holds goes out, then the terminal the keys come from (if they do) gets
    // its modes back.
    void restore() override;
};

} // namespace torvex
