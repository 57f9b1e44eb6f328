// The test doubles of the device seam: scripted keys on a fake clock, a display that keeps every frame.
#include "support/test_devices.h"

#include "text/cp437.h"

namespace torvex::testing {

void CaptureDisplay::put_char(std::uint8_t cp437) { append_utf8(text_, cp437); }
void CaptureDisplay::Lines::put_char(std::uint8_t cp437) { append_utf8(text, cp437); }

std::optional<Key> ScriptKeys::read_key(int timeout_ms) {
    if (script_.empty()) {
        if (idle_at_end_ && timeout_ms >= 0) {
            clock_.advance_ns(std::int64_t{timeout_ms} * 1'000'000);
            return std::nullopt;
        }
        return Key::end();
    }
    const ScriptedKey next = script_.front();
    const std::int64_t now = clock_.now_ns();
    if (next.at_ns > now) {
        if (timeout_ms >= 0 && now + std::int64_t{timeout_ms} * 1'000'000 < next.at_ns) {
            clock_.advance_ns(std::int64_t{timeout_ms} * 1'000'000);
            return std::nullopt;
        }
        clock_.set_ns(next.at_ns);
    }
    script_.pop_front();
    frames_.push_back(display_.last());
    return next.key;
}

void ScriptKeys::discard_typeahead() {
    while (!script_.empty() && script_.front().at_ns <= clock_.now_ns()) script_.pop_front();
}

std::string row_text(const Frame& f, int row) {
    std::string s;
    for (int col = 1; col <= kColumns; ++col) append_utf8(s, f.at(row, col).ch);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

} // namespace torvex::testing
