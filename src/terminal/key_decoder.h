#pragma once
// Turns the bytes a terminal sends into keys, by a table of sequences. Fed bytes and virtual time,
// it never blocks: a lone ESC is the Esc key only once nothing has followed it for kEscDelayMs.
// ESC and a letter within that delay is Alt with the letter, and ESC and a control byte Alt with
// that key; ESC and any other printable byte (a digit, a sign, a blank) is the Esc key and then that
// byte's own key, since Alt with it means nothing to the program and a quick Esc before a number
// (one read through a multiplexer) must not lose the number's first digit.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "terminal/glyph_set.h"
#include "terminal/key.h"

namespace torvex {

inline constexpr int kEscDelayMs = 50;

class KeyDecoder {
public:
    // One byte received at now_ms; keys completed by it are appended to out. A pending sequence that
    // has already waited kEscDelayMs is decided first, as elapse would.
    void feed(std::uint8_t byte, std::int64_t now_ms, std::vector<Key>& out);
    // No byte came until now_ms: a pending sequence that has waited kEscDelayMs since its last byte
    // is decided (a lone ESC gives Esc; an incomplete sequence is dropped whole as one ignored key).
    void elapse(std::int64_t now_ms, std::vector<Key>& out);
    // Milliseconds from now_ms until elapse has something to decide; -1 when nothing is pending.
    int pending_timeout_ms(std::int64_t now_ms) const;
    bool pending() const;
    // Bytes from 0x80 are characters of a set of one byte a character (the locale's), not UTF-8.
    void decode_bytes_as(const ByteCharset& set);

private:
    enum class State : std::uint8_t {
        Ground,  // nothing pending
        Esc,     // ESC
        EscEsc,  // ESC ESC: Alt+Esc, or Alt with the sequence that follows
        Csi,     // ESC [ and what followed
        Ss3,     // ESC O and what followed
        Mouse,   // ESC [ M: a legacy mouse report, three raw bytes follow
        Text,    // ESC ] or ESC _: a string up to BEL or ESC backslash
        TextEsc, // an ESC inside such a string
        Utf8,    // the first bytes of a UTF-8 character
    };
    // Longer sequences are still read to their end, but only to be dropped.
    static constexpr std::size_t kMaxSequence = 32;

    void start(std::uint8_t byte, std::vector<Key>& out);
    void after_esc(std::uint8_t byte, std::vector<Key>& out);
    void after_esc_esc(std::uint8_t byte, std::vector<Key>& out);
    void in_sequence(std::uint8_t byte, std::vector<Key>& out);
    void in_text(std::uint8_t byte, std::vector<Key>& out);
    void in_utf8(std::uint8_t byte, std::vector<Key>& out);
    void begin_utf8(std::uint8_t lead, std::vector<Key>& out);
    Key byte_character(std::uint8_t byte) const;
    void keep(std::uint8_t byte);
    std::string_view sequence() const;
    Key resolve() const;
    Key with_alt(Key key) const;
    void finish(Key key, std::vector<Key>& out);

    State state_ = State::Ground;
    std::array<std::uint8_t, kMaxSequence> buf_{}; // the sequence after its ESC: "[1;5D", "OP"
    std::uint8_t len_ = 0;
    bool overflow_ = false;      // the sequence outgrew buf_
    bool alt_ = false;           // the sequence came after ESC ESC
    bool intermediates_ = false; // a CSI intermediate byte came: only a final byte may follow
    bool awaiting_row_ = false;  // a final byte came, but a longer table row begins with the bytes
    std::uint8_t left_ = 0;      // bytes still to come of a mouse report
    std::uint8_t utf8_len_ = 0;  // the length of the character being read
    std::uint8_t utf8_have_ = 0; // its bytes read so far
    std::array<char, 4> utf8_bytes_{};
    std::int64_t last_ms_ = 0; // when the last byte of the pending sequence came
    bool byte_set_ = false;    // bytes from 0x80 are characters of bytes_
    ByteCharset bytes_{};
};

} // namespace torvex
