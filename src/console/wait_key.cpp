// wait_key and poll_key: keys as the application sees them, one key of look-ahead for idling.
#include "console/wait_key.h"

#include "terminal/interfaces.h"
#include "console/program_end.h"
#include "console/console.h"

namespace torvex {
namespace {

std::optional<Key> g_lookahead;

// The key source is gone: redirected input ended (a normal end) or the terminal hung up.
[[noreturn]] void source_gone(const Key& k) {
    closing_steps(0, k.code == 0 ? kStatusNormal : kStatusHangup);
}

std::optional<Key> fetch(int timeout_ms) {
    if (g_lookahead) {
        auto k = g_lookahead;
        g_lookahead.reset();
        return k;
    }
    return console().keys->read_key(timeout_ms);
}

} // namespace

std::optional<Key> next_key(int timeout_ms) {
    auto k = fetch(timeout_ms);
    if (k && k->kind == Key::Kind::End) source_gone(*k);
    return k;
}

std::optional<Key> peek_key() {
    if (!g_lookahead && console().keys->key_waiting()) g_lookahead = console().keys->read_key(0);
    return g_lookahead;
}

bool key_waiting() { return g_lookahead.has_value() || console().keys->key_waiting(); }

void discard_typeahead() {
    g_lookahead.reset();
    console().keys->discard_typeahead();
}

void reset_keys() { g_lookahead.reset(); }

std::string wait_key() {
    present();
    for (;;) {
        const Key k = *next_key(-1);
        switch (k.kind) {
        case Key::Kind::Char: return std::string(1, static_cast<char>(k.code));
        case Key::Kind::Scan:
        case Key::Kind::Break: return std::string(1, '\0');
        default: break; // a key with no character and no code is discarded
        }
    }
}

std::string poll_key() {
    present();
    for (;;) {
        const auto k = next_key(0);
        if (!k) return {};
        switch (k->kind) {
        case Key::Kind::Char: return std::string(1, static_cast<char>(k->code));
        case Key::Kind::Scan: return std::string{'\0', static_cast<char>(k->code)};
        default: break; // Ctrl+Break and keys without a code are skipped
        }
    }
}

void idle_until(std::int64_t deadline_ns) {
    if (g_lookahead) return;
    int timeout_ms = -1;
    if (deadline_ns >= 0) {
        const std::int64_t left = deadline_ns - console().clock->now_ns();
        if (left <= 0) return;
        timeout_ms = static_cast<int>(std::min<std::int64_t>((left + 999'999) / 1'000'000, 1'000'000));
    }
    g_lookahead = console().keys->read_key(timeout_ms);
}

} // namespace torvex
