// What every keyboard shares: the queue of keys, the decoder, the deadline of a read (keyboard_source.h).
#include "terminal/keyboard_source.h"

#include <algorithm>

namespace torvex {
namespace {
constexpr std::uint8_t kHangup = 1;
} // namespace

std::optional<Key> KeyboardSource::next_ready() {
    if (auto k = screen_change()) return k;
    if (!ready_.empty()) {
        Key k = ready_.front();
        ready_.pop_front();
        return k;
    }
    if (auto k = outside_key()) return k;
    if (gone_) return Key::end(kHangup);
    return std::nullopt;
}

std::optional<Key> KeyboardSource::read_key(int timeout_ms) {
    const std::int64_t start = now_ms();
    for (;;) {
        if (auto k = next_ready()) return k;
        const std::int64_t now = now_ms();
        int wait = -1;
        if (timeout_ms >= 0) wait = static_cast<int>(std::max<std::int64_t>(0, start + timeout_ms - now));
        const bool last_round = wait == 0;
        // A lone ESC is decided by time: wake when its delay runs out.
        const int pending = decoder_.pending_timeout_ms(now);
        if (pending >= 0 && (wait < 0 || pending < wait)) wait = pending;
        pump(wait);
        if (auto k = next_ready()) return k;
        if (last_round) return std::nullopt;
    }
}

bool KeyboardSource::key_waiting() {
    if (ready_.empty() && !gone_) pump(0);
    return !ready_.empty() || outside_key_waiting() || gone_;
}

void KeyboardSource::discard_typeahead() {
    flush_input();
    ready_.clear();
    decoder_ = KeyDecoder{};
    if (byte_set_) decoder_.decode_bytes_as(*byte_set_);
}

void KeyboardSource::decode_bytes_as(const ByteCharset& set) {
    byte_set_ = set;
    decoder_.decode_bytes_as(set);
}

void KeyboardSource::pump(int wait_ms) {
    wait_input(wait_ms);
    decoder_.elapse(now_ms(), decoded_);
    take_decoded();
}

void KeyboardSource::feed(std::string_view bytes) {
    const std::int64_t now = now_ms();
    for (char b : bytes) decoder_.feed(static_cast<std::uint8_t>(b), now, decoded_);
    take_decoded();
}

void KeyboardSource::push(Key k) {
    decoder_.elapse(now_ms() + kEscDelayMs, decoded_);
    take_decoded();
    ready_.push_back(k);
}

void KeyboardSource::gone(IoFailure failure) {
    if (!failure_) failure_ = failure;
    gone_ = true;
}

void KeyboardSource::take_decoded() {
    ready_.insert(ready_.end(), decoded_.begin(), decoded_.end());
    decoded_.clear();
}

} // namespace torvex
