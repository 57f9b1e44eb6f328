// The bytes a terminal sends turned into keys, by the table of sequences and by time (key_decoder.h).
#include "terminal/key_decoder.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "terminal/key_table.h"

namespace torvex {
namespace {

constexpr std::uint8_t kEsc = 0x1B;

bool is_param(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool is_intermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool is_final(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }
bool is_letter(std::uint8_t b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }

Key plain_key(std::uint8_t b) {
    if (b == 0) return Key::scan(scan::ctrl_2);
    if (b == 127) return Key::ch(8); // most terminals send DEL for Backspace
    return Key::ch(b);
}

// A typed character shows as the code page 437 code with its glyph. Codes below 128 are not
// reachable this way: their glyphs (☺, ⌂, ...) would come out as control keys.
Key typed_character(char32_t u) {
    const auto code = unicode_to_cp437(u);
    return code && *code >= 0x80 ? Key::ch(*code) : Key::ignored();
}

// The numeric parameters of a sequence ("1;5" of "[1;5D"): at most three, an empty one counts as 0.
// False for anything else: private markers, sub-parameters, intermediates.
bool parse_params(std::string_view text, std::array<int, 3>& params, std::size_t& count) {
    count = 0;
    if (text.empty()) return true;
    params = {0, 0, 0};
    count = 1;
    for (const char ch : text) {
        if (ch == ';') {
            if (count == params.size()) return false;
            ++count;
        } else if (ch >= '0' && ch <= '9') {
            int& p = params[count - 1];
            p = p * 10 + (ch - '0');
            if (p > 9999) return false;
        } else {
            return false;
        }
    }
    return true;
}

// The modifier parameter m = 1 + Shift 1 + Alt 2 + Ctrl 4; 0 when it was left out.
bool modifiers_of(int m, unsigned& mods) {
    if (m == 0) m = 1;
    mods = static_cast<unsigned>(m - 1);
    return mods <= (kShift | kAlt | kCtrl);
}

} // namespace

void KeyDecoder::feed(std::uint8_t byte, std::int64_t now_ms, std::vector<Key>& out) {
    elapse(now_ms, out);
    last_ms_ = now_ms;
    switch (state_) {
    case State::Ground: start(byte, out); break;
    case State::Esc: after_esc(byte, out); break;
    case State::EscEsc: after_esc_esc(byte, out); break;
    case State::Csi:
    case State::Ss3: in_sequence(byte, out); break;
    case State::Mouse:
        if (--left_ == 0) finish(Key::ignored(), out);
        break;
    case State::Text:
    case State::TextEsc: in_text(byte, out); break;
    case State::Utf8: in_utf8(byte, out); break;
    }
}

void KeyDecoder::elapse(std::int64_t now_ms, std::vector<Key>& out) {
    if (state_ == State::Ground || now_ms - last_ms_ < kEscDelayMs) return;
    if (state_ == State::Esc) {
        finish(Key::ch(kEsc), out);
    } else if (state_ == State::Ss3 && len_ == 1 && !alt_) {
        finish(alt_key('O'), out); // ESC O with nothing after it was Alt+O, not a cut SS3
    } else {
        finish(Key::ignored(), out);
    }
}

int KeyDecoder::pending_timeout_ms(std::int64_t now_ms) const {
    if (!pending()) return -1;
    return static_cast<int>(std::clamp<std::int64_t>(last_ms_ + kEscDelayMs - now_ms, 0, kEscDelayMs));
}

bool KeyDecoder::pending() const { return state_ != State::Ground; }

void KeyDecoder::start(std::uint8_t byte, std::vector<Key>& out) {
    if (byte == kEsc) {
        state_ = State::Esc;
    } else if (byte < 0x80) {
        out.push_back(plain_key(byte));
    } else if (byte_set_) {
        out.push_back(byte_character(byte));
    } else {
        begin_utf8(byte, out);
    }
}

void KeyDecoder::after_esc(std::uint8_t byte, std::vector<Key>& out) {
    switch (byte) {
    case '[':
        state_ = State::Csi;
        keep(byte);
        break;
    case 'O':
        state_ = State::Ss3;
        keep(byte);
        break;
    case kEsc: state_ = State::EscEsc; break;
    case ']':
    case '_': state_ = State::Text; break;
    default:
        if (byte >= 0x80 && byte_set_) {
            finish(Key::ignored(), out); // Alt with a typed character
        } else if (byte >= 0x80) {
            alt_ = true; // Alt with a typed character: read it whole, then drop it
            begin_utf8(byte, out);
        } else if (is_letter(byte) || byte < 0x20 || byte == 0x7F) {
            finish(alt_key(byte), out);
        } else {
            // Alt with a digit, a sign or a blank means nothing here, while Esc and then a number
            // is how a line is typed again: the Esc key, then the byte's own key.
            out.push_back(Key::ch(kEsc));
            finish(plain_key(byte), out);
        }
    }
}

void KeyDecoder::after_esc_esc(std::uint8_t byte, std::vector<Key>& out) {
    if (byte == '[' || byte == 'O') {
        alt_ = true; // Alt with a cursor or function key, sent as ESC and the key's sequence
        after_esc(byte, out);
        return;
    }
    // The first ESC was the Esc key; the second one begins again.
    out.push_back(Key::ch(kEsc));
    state_ = State::Esc;
    after_esc(byte, out);
}

void KeyDecoder::in_sequence(std::uint8_t byte, std::vector<Key>& out) {
    if (byte == kEsc) { // never part of a sequence: the cut sequence is dropped, a new one begins
        finish(Key::ignored(), out);
        state_ = State::Esc;
        return;
    }
    keep(byte);
    const Lookup row = overflow_ ? Lookup{} : lookup_sequence(sequence());
    if (row.match == Match::Exact) return finish(with_alt(row.key), out);
    if (awaiting_row_) return finish(Key::ignored(), out);
    if (state_ == State::Csi) {
        if (is_param(byte) && !intermediates_) return;
        if (is_intermediate(byte)) {
            intermediates_ = true;
            return;
        }
    } else if (is_param(byte)) {
        return;
    }
    if (!is_final(byte)) return finish(Key::ignored(), out); // the offending byte goes with it
    if (row.match == Match::Prefix) {
        awaiting_row_ = true; // "[[" of the Linux console's F1..F5
    } else if (state_ == State::Csi && len_ == 2 && byte == 'M') {
        state_ = State::Mouse;
        left_ = 3;
    } else {
        finish(resolve(), out);
    }
}

// A complete sequence that is no row: a key of the table with xterm's modifier parameter
// ("[1;5D", "[15;2~", SS3 "O1;2P" and "O2Q"), or rxvt's Ctrl form "[11^"; else ignored.
Key KeyDecoder::resolve() const {
    if (overflow_) return Key::ignored();
    const std::string_view seq = sequence();
    const char final_byte = seq.back();
    std::array<int, 3> p{};
    std::size_t n = 0;
    if (!parse_params(seq.substr(1, seq.size() - 2), p, n)) return Key::ignored();
    unsigned mods = 0;
    std::string plain;
    if (seq[0] == '[' && (final_byte == '~' || final_byte == '^')) {
        if (n == 0 || n > 2 || !modifiers_of(n == 2 ? p[1] : 1, mods)) return Key::ignored();
        if (final_byte == '^') mods |= kCtrl;
        plain = "[" + std::to_string(p[0]) + "~";
    } else if (final_byte >= 'A' && final_byte <= 'Z') {
        // CSI takes "1;m"; SS3 takes "1;m" or just "m"
        const bool csi_form = n == 2 && p[0] <= 1;
        const bool ss3_form = seq[0] == 'O' && (n == 1 || csi_form);
        if (!(seq[0] == '[' ? csi_form : ss3_form) || !modifiers_of(p[n - 1], mods)) return Key::ignored();
        plain = std::string("O") + final_byte; // the letter's meaning, free of Linux console quirks
    } else {
        return Key::ignored();
    }
    const Lookup row = lookup_sequence(plain);
    // Only cursor and function keys take parameters: "[0;0M" is no keypad Enter.
    if (row.match != Match::Exact || row.key.kind != Key::Kind::Scan) return Key::ignored();
    return with_modifiers(row.key, mods | (alt_ ? kAlt : 0));
}

void KeyDecoder::in_text(std::uint8_t byte, std::vector<Key>& out) {
    if (state_ == State::TextEsc) {
        if (byte == '\\') return finish(Key::ignored(), out);
        finish(Key::ignored(), out); // a cut string; this ESC begins something new
        state_ = State::Esc;
        after_esc(byte, out);
    } else if (byte == 0x07) {
        finish(Key::ignored(), out);
    } else if (byte == kEsc) {
        state_ = State::TextEsc;
    }
}

void KeyDecoder::decode_bytes_as(const ByteCharset& set) {
    bytes_ = set;
    byte_set_ = true;
}

Key KeyDecoder::byte_character(std::uint8_t byte) const {
    // The C1 control codes of such a set (0x80 to 0x9F) are no typed character.
    const char32_t u = bytes_.high[byte - 0x80];
    return u >= 0xA0 ? typed_character(u) : Key::ignored();
}

void KeyDecoder::begin_utf8(std::uint8_t lead, std::vector<Key>& out) {
    const std::size_t length = utf8_sequence_length(lead);
    if (length < 2) return finish(Key::ignored(), out); // a stray continuation byte or no UTF-8 at all
    utf8_len_ = static_cast<std::uint8_t>(length);
    utf8_bytes_[0] = static_cast<char>(lead);
    utf8_have_ = 1;
    state_ = State::Utf8;
}

void KeyDecoder::in_utf8(std::uint8_t byte, std::vector<Key>& out) {
    if ((byte & 0xC0) != 0x80) {
        // A cut character is dropped; the byte is the start of what follows.
        finish(Key::ignored(), out);
        return start(byte, out);
    }
    utf8_bytes_[utf8_have_++] = static_cast<char>(byte);
    if (utf8_have_ < utf8_len_) return;
    std::size_t at = 0;
    const std::optional<char32_t> u = decode_utf8({utf8_bytes_.data(), utf8_len_}, at);
    finish(u && !alt_ ? typed_character(*u) : Key::ignored(), out);
}

void KeyDecoder::keep(std::uint8_t byte) {
    if (len_ < kMaxSequence) {
        buf_[len_++] = byte;
    } else {
        overflow_ = true;
    }
}

std::string_view KeyDecoder::sequence() const { return {reinterpret_cast<const char*>(buf_.data()), len_}; }

Key KeyDecoder::with_alt(Key key) const { return alt_ ? with_modifiers(key, kAlt) : key; }

void KeyDecoder::finish(Key key, std::vector<Key>& out) {
    out.push_back(key);
    state_ = State::Ground;
    len_ = 0;
    overflow_ = alt_ = intermediates_ = awaiting_row_ = false;
}

} // namespace torvex
