#pragma once
// Test doubles of the seam: a scripted list of keys on a fake clock, and a display that keeps every
// presented frame, the bells and the stream bytes. Used by the screen tests and the picture tool.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "terminal/interfaces.h"

namespace torvex::testing {

class FakeClock : public Clock {
public:
    std::int64_t now_ns() override { return now_; }
    void sleep_ms(int ms) override { now_ += std::int64_t{ms} * 1'000'000; }
    void advance_ns(std::int64_t ns) { now_ += ns; }
    void set_ns(std::int64_t ns) { now_ = ns; }

private:
    std::int64_t now_ = 1'000'000'000;
};

class CaptureDisplay : public Display, public TextSink {
public:
    explicit CaptureDisplay(bool stream = false) : stream_(stream) {}
    void present(const Frame& frame) override {
        last_ = frame;
        ++presents_;
    }
    void put_char(std::uint8_t cp437) override;
    void line_end() override { text_ += "\r\n"; }
    void bell() override {
        ++bells_;
        if (stream_) text_ += '\a';
    }
    void screen_changed(bool) override {}
    void restore() override { ++restores_; }
    TextSink* transcript() override { return stream_ ? this : nullptr; }
    // With lines beside (as the page shows them), the plain face's lines as UTF-8, "\n" a line end.
    TextSink* lines_beside() override { return lines_beside_ ? &lines_ : nullptr; }
    void show_lines_beside() { lines_beside_ = true; }
    const std::string& lines() const { return lines_.text; }

    const Frame& last() const { return last_; }
    int bells() const { return bells_; }
    int presents() const { return presents_; }
    int restores() const { return restores_; }
    const std::string& text() const { return text_; } // the UTF-8 stream

private:
    struct Lines : TextSink {
        void put_char(std::uint8_t cp437) override;
        void line_end() override { text += '\n'; }
        std::string text;
    };
    bool stream_;
    bool lines_beside_ = false;
    Lines lines_;
    Frame last_;
    int presents_ = 0;
    int bells_ = 0;
    int restores_ = 0;
    std::string text_;
};

// One scripted key: available at at_ns on the fake clock (0: at once).
struct ScriptedKey {
    Key key;
    std::int64_t at_ns = 0;
};

class ScriptKeys : public KeySource {
public:
    ScriptKeys(FakeClock& clock, const CaptureDisplay& display, bool stream = false)
        : clock_(clock), display_(display), stream_(stream) {}
    void push(Key k, std::int64_t at_ns = 0) { script_.push_back({k, at_ns}); }
    // When the script is over: Key::end() at once, or (idle) time-outs for reads that may time out.
    void set_idle_at_end(bool idle) { idle_at_end_ = idle; }

    std::optional<Key> read_key(int timeout_ms) override;
    bool key_waiting() override { return !script_.empty() && script_.front().at_ns <= clock_.now_ns(); }
    void discard_typeahead() override;
    bool is_stream() const override { return stream_; }

    // The frame shown when each key was read, in order.
    const std::vector<Frame>& frames_at_keys() const { return frames_; }
    std::size_t keys_read() const { return frames_.size(); }

private:
    FakeClock& clock_;
    const CaptureDisplay& display_;
    bool stream_;
    bool idle_at_end_ = false;
    std::deque<ScriptedKey> script_;
    std::vector<Frame> frames_;
};

// The rows of a frame as text: code page 437 bytes mapped to UTF-8.
std::string row_text(const Frame& f, int row);

} // namespace torvex::testing
