// Feeds the key decoder byte streams with time gaps between the bytes.
// Raw mode: any bytes at all; every key out must be a whole key, and an Esc character may only come
// from a lone ESC that timed out, from ESC ESC followed by something that is no sequence, or from ESC
// before a digit, a sign or a blank.
// Oracle mode: a stream of known pieces, with one random CSI sequence among them; the keys out must
// be exactly the pieces' keys, and the random sequence must give one key that is not a character.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "terminal/key_decoder.h"

using torvex::kEscDelayMs;
using torvex::Key;
using torvex::KeyDecoder;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "key decoder fault: %s\n", what);
        std::abort();
    }
}

bool valid_scan(int c) {
    return c == 3 || c == 15 || (c >= 16 && c <= 25) || (c >= 30 && c <= 38) || (c >= 44 && c <= 50) ||
           (c >= 59 && c <= 68) || (c >= 71 && c <= 73) || c == 75 || c == 77 || (c >= 79 && c <= 113) ||
           (c >= 115 && c <= 140);
}

void check_whole(const Key& k) {
    switch (k.kind) {
    case Key::Kind::Char: check(k.code != 0, "character 0"); break;
    case Key::Kind::Scan: check(valid_scan(k.code), "scan code that no PC key has"); break;
    case Key::Kind::Break:
    case Key::Kind::Ignored: check(k.code == 0, "code on a key without one"); break;
    default: check(false, "kind that a terminal keyboard never gives");
    }
}

// A printable byte that is no letter and begins no sequence: after ESC, the Esc key and its own.
bool esc_then_key(std::uint8_t b) {
    const bool letter = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
    return b >= 0x20 && b < 0x7F && !letter && b != '[' && b != ']' && b != '_';
}

void raw_mode(FuzzedDataProvider& in) {
    KeyDecoder d;
    std::vector<Key> out;
    std::int64_t now = 0;
    std::int64_t last = -1000;
    std::uint8_t prev[2] = {0, 0}; // the two bytes before, when each came within the delay
    while (in.remaining_bytes() > 0) {
        const int gap = in.ConsumeIntegralInRange(0, 120);
        now += gap;
        if (in.ConsumeBool()) {
            out.clear();
            d.elapse(now, out);
            for (const Key& k : out) check_whole(k);
            continue;
        }
        const auto b = in.ConsumeIntegral<std::uint8_t>();
        const bool timed_out = now - last >= kEscDelayMs;
        if (timed_out) prev[0] = prev[1] = 0;
        out.clear();
        d.feed(b, now, out);
        for (const Key& k : out) {
            check_whole(k);
            if (k == Key::ch(27))
                check(timed_out || (prev[0] == 27 && prev[1] == 27 && b != '[' && b != 'O') ||
                          (prev[1] == 27 && esc_then_key(b)),
                      "Esc character that is neither a lone ESC, ESC ESC nor ESC before a digit or sign");
        }
        prev[0] = prev[1];
        prev[1] = b;
        last = now;
        const int t = d.pending_timeout_ms(now);
        check(t >= -1 && t <= kEscDelayMs, "pending time-out out of range");
        check((t == -1) == !d.pending(), "pending time-out disagrees with pending()");
    }
    out.clear();
    d.elapse(now + kEscDelayMs, out);
    for (const Key& k : out) check_whole(k);
    check(!d.pending(), "still pending after the delay");
}

struct Piece {
    std::string bytes;
    std::vector<Key> keys;
    bool needs_pause = false; // ends ambiguously: only time tells, so a pause must follow
};

Key ch(int c) { return Key::ch(static_cast<std::uint8_t>(c)); }
Key sc(int c) { return Key::scan(static_cast<std::uint8_t>(c)); }

const std::vector<Piece>& pieces() {
    // clang-format off
    static const std::vector<Piece> all = {
        {"a", {ch('a')}}, {"Z", {ch('Z')}}, {"5", {ch('5')}}, {" ", {ch(' ')}}, {"[", {ch('[')}},
        {"O", {ch('O')}}, {"\r", {ch(13)}}, {"\x7f", {ch(8)}}, {std::string(1, '\0'), {sc(3)}},
        {"\x03", {ch(3)}}, {"è", {ch(0x8A)}}, {"µ", {ch(0xE6)}}, {"€", {Key::ignored()}},
        {"\033[A", {sc(72)}}, {"\033OB", {sc(80)}}, {"\033[H", {sc(71)}}, {"\033[4~", {sc(79)}},
        {"\033OP", {sc(59)}}, {"\033[24~", {sc(134)}}, {"\033[1;5D", {sc(115)}}, {"\033[5;5~", {sc(132)}},
        {"\033[1;2P", {sc(84)}}, {"\033O2Q", {sc(85)}}, {"\033[[E", {sc(63)}}, {"\033[P", {Key::brk()}},
        {"\033[34~", {sc(93)}}, {"\033[Z", {sc(15)}}, {"\033a", {sc(30)}}, {"\0330", {ch(27), ch('0')}},
        {"\033\033[A", {Key::ignored()}}, {"\033\033OP", {sc(104)}}, {"\033[1;5A", {Key::ignored()}},
        {"\033[200~", {Key::ignored()}}, {"\033]0;title\007", {Key::ignored()}},
        {"\033[<0;3;4M", {Key::ignored()}}, {"\033[M !!", {Key::ignored()}},
        {"\033", {ch(27)}, true}, {"\033\033", {Key::ignored()}, true}, {"\033O", {sc(24)}, true},
    };
    // clang-format on
    return all;
}

// ESC [ (or ESC ESC [), parameters, intermediates and a final byte. Left out: "[" as the first
// final (the Linux console's F keys take one byte more) and a bare "M" (a mouse report follows).
std::string random_csi(FuzzedDataProvider& in) {
    std::string s = in.ConsumeBool() ? "\033\033[" : "\033[";
    const std::size_t params = in.ConsumeIntegralInRange<std::size_t>(0, 40);
    const std::size_t inters = in.ConsumeIntegralInRange<std::size_t>(0, 3);
    for (std::size_t i = 0; i < params; ++i) s += static_cast<char>(in.ConsumeIntegralInRange(0x30, 0x3F));
    for (std::size_t i = 0; i < inters; ++i) s += static_cast<char>(in.ConsumeIntegralInRange(0x20, 0x2F));
    char final_byte = static_cast<char>(in.ConsumeIntegralInRange(0x40, 0x7E));
    if (params == 0 && inters == 0 && (final_byte == '[' || final_byte == 'M')) final_byte = 'x';
    return s + final_byte;
}

void oracle_mode(FuzzedDataProvider& in) {
    KeyDecoder d;
    std::vector<Key> out;
    std::vector<std::optional<Key>> expected; // nullopt: the random sequence's one key
    std::int64_t now = 0;
    // With FUZZ_KEYS_TRACE set, what was fed and what came out, to read a reproduced fault.
    static const bool tracing = std::getenv("FUZZ_KEYS_TRACE") != nullptr;
    std::string trace;
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, 30);
    const std::size_t unknown_at = in.ConsumeIntegralInRange<std::size_t>(0, count);
    for (std::size_t i = 0; i <= count; ++i) {
        Piece piece;
        if (i == unknown_at) {
            piece.bytes = random_csi(in);
            expected.push_back(std::nullopt);
        } else {
            piece = pieces()[in.ConsumeIntegralInRange<std::size_t>(0, pieces().size() - 1)];
            expected.insert(expected.end(), piece.keys.begin(), piece.keys.end());
        }
        for (const char b : piece.bytes) {
            if (tracing) trace += std::to_string(b & 0xFF) + "@" + std::to_string(now) + " ";
            d.feed(static_cast<std::uint8_t>(b), now, out);
            now += in.ConsumeIntegralInRange(0, kEscDelayMs - 1);
        }
        now += in.ConsumeIntegralInRange(piece.needs_pause ? kEscDelayMs : 0, 200);
    }
    d.elapse(now + kEscDelayMs, out);
    if (tracing) {
        std::fprintf(stderr, "fed (byte@ms) %s\nkeys (kind:code)", trace.c_str());
        for (const Key& k : out) std::fprintf(stderr, " %d:%d", static_cast<int>(k.kind), k.code);
        std::fprintf(stderr, "\n");
    }
    check(out.size() == expected.size(), "keys lost or added");
    for (std::size_t i = 0; i < out.size(); ++i) {
        check_whole(out[i]);
        if (expected[i]) check(out[i] == *expected[i], "a known key decoded wrongly");
        else check(out[i].kind != Key::Kind::Char, "a character came out of an escape sequence");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) raw_mode(in);
    else oracle_mode(in);
    return 0;
}
