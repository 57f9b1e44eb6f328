#pragma once
// What every keyboard shares: the queue of keys ready, the decoder of the bytes that a terminal sends
// (a lone ESC decided by its delay), and the deadline of a read. A platform supplies only how to wait
// for its bytes or records, and the keys that come from elsewhere (a break, a resize).
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "terminal/interfaces.h"
#include "terminal/key_decoder.h"

namespace torvex {

class KeyboardSource : public KeySource {
public:
    // Waits until the key, the deadline or, for a lone ESC, the end of its delay.
    std::optional<Key> read_key(int timeout_ms) final;
    bool key_waiting() final;
    void discard_typeahead() final;
    bool is_stream() const final { return false; }
    IoFailure read_failure() const final { return failure_; }
    // Typed characters from 0x80 are bytes of this set of one byte a character, not UTF-8.
    void decode_bytes_as(const ByteCharset& set);

protected:
    // Waits up to wait_ms (0: not at all; negative: without limit) for input or a wake-up, and hands
    // what came to feed, push or gone.
    virtual void wait_input(int wait_ms) = 0;
    // The platform's monotonic milliseconds, for the decoder's timing.
    virtual std::int64_t now_ms() = 0;
    // A key from outside the input, taken before the keyboard is found empty: a break.
    virtual std::optional<Key> outside_key() { return std::nullopt; }
    // A change of the screen (a resize, a continue after a stop), taken before the keys already read:
    // those typed with the resize that makes the screen big enough act on the screen shown again.
    virtual std::optional<Key> screen_change() { return std::nullopt; }
    // Whether such a key waits.
    virtual bool outside_key_waiting() { return false; }
    // Drops what the platform holds typed ahead.
    virtual void flush_input() {}

    // Bytes a terminal sent, decoded by time.
    void feed(std::string_view bytes);
    // A key that comes whole (a key record, a page's key press); it ends whatever sequence the bytes
    // left pending.
    void push(Key k);
    // The keyboard went away (failure: a read that failed): Key::end from then on.
    void gone(IoFailure failure = {});

private:
    std::optional<Key> next_ready();
    void pump(int wait_ms);
    void take_decoded();

    KeyDecoder decoder_;
    std::optional<ByteCharset> byte_set_; // kept when the decoder starts again
    std::vector<Key> decoded_;
    std::deque<Key> ready_;
    bool gone_ = false;
    IoFailure failure_;
};

} // namespace torvex
