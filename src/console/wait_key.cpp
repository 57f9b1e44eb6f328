// wait_key and poll_key: keys as the application sees them, one key of look-ahead for idling.
#include "console/wait_key.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/console_state.h"
#include "console/line_editor.h"
#include "console/program_end.h"
#include "terminal/interfaces.h"

namespace torvex {
namespace {

// The key source is gone: redirected input ended (a normal end), the terminal hung up, or a read
// failed.
[[noreturn]] void source_gone(const Key& k) {
    if (const IoFailure failure = console_state().keys->read_failure()) input_failed(failure);
    closing_steps(0, k.code == 0 ? kStatusNormal : kStatusHangup);
}

// The milliseconds from now to deadline_ns, rounded up; 0 when it has passed.
int ms_until(std::int64_t deadline_ns) {
    const std::int64_t left = deadline_ns - console_state().clock->now_ns();
    if (left <= 0) return 0;
    return static_cast<int>(std::min<std::int64_t>((left + 999'999) / 1'000'000, 1'000'000));
}

// While the screen is too small and the notice stands in its place, a typed key would act on a screen
// nobody sees: it only rings the bell. Ctrl+C and Ctrl+Break still go through, to break, and once the
// program is ending any key answers its last prompt.
bool refused_under_notice(const Key& k) {
    ConsoleState& c = console_state();
    const bool typed = k.kind == Key::Kind::Scan || (k.kind == Key::Kind::Char && k.code != 3);
    if (!typed || c.ending || !c.display->shows_notice()) return false;
    c.display->bell();
    present();
    return true;
}

// A key from the source (timeout_ms negative: no limit). A resize or a continue after a stop is
// answered here by drawing the screen again in full, and the wait goes on for the time left; so it
// does after a key refused under the notice.
std::optional<Key> read_source(int timeout_ms) {
    ConsoleState& c = console_state();
    const std::int64_t deadline_ns =
        timeout_ms > 0 ? c.clock->now_ns() + std::int64_t{timeout_ms} * 1'000'000 : -1;
    for (;;) {
        auto k = c.keys->read_key(timeout_ms);
        if (!k) return k;
        if (k->kind == Key::Kind::ScreenChanged) {
            c.display->screen_changed(k->code != 0);
            if (!c.ending) present();
        } else if (!refused_under_notice(*k)) {
            c.output->key_read(*k);
            return k;
        }
        if (deadline_ns >= 0) timeout_ms = ms_until(deadline_ns);
    }
}

std::optional<Key> fetch(int timeout_ms) {
    ConsoleState& c = console_state();
    if (c.lookahead) {
        auto k = c.lookahead;
        c.lookahead.reset();
        return k;
    }
    return read_source(timeout_ms);
}

} // namespace

std::optional<Key> next_key(int timeout_ms) {
    auto k = fetch(timeout_ms);
    if (k && k->kind == Key::Kind::End) source_gone(*k);
    return k;
}

std::optional<Key> peek_key() {
    ConsoleState& c = console_state();
    if (!c.lookahead && c.keys->key_waiting()) c.lookahead = read_source(0);
    return c.lookahead;
}

bool key_waiting() {
    ConsoleState& c = console_state();
    return c.lookahead.has_value() || c.keys->key_waiting();
}

void discard_typeahead() {
    ConsoleState& c = console_state();
    c.lookahead.reset();
    c.keys->discard_typeahead();
}

namespace {

bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }

// What a typed line answers on the plain face, or nullopt when it answers nothing the wait asks:
// the letter offered (in either case, blanks around it aside), or Enter.
std::optional<std::string> answer_to(const KeyWait& wait, std::string_view line) {
    while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && is_blank(line.back())) line.remove_suffix(1);
    if (wait.kind != KeyWait::Kind::Letters) return std::string(1, '\r');
    if (line.empty()) return wait.enter ? std::optional<std::string>("\r") : std::nullopt;
    if (line.size() != 1) return std::nullopt;
    const char upper = line[0] >= 'a' && line[0] <= 'z' ? static_cast<char>(line[0] - 'a' + 'A') : line[0];
    if (wait.letters.find(upper) == std::string_view::npos && wait.also.find(upper) == std::string_view::npos)
        return std::nullopt;
    return std::string(1, line[0]);
}

// The plain face: the keys are read up to the end of the line (LF, CR or CR LF), and the line
// answers the wait whole, so that a line of two letters is not taken as two menu choices.
std::string wait_line(const KeyWait& wait) {
    ConsoleState& c = console_state();
    for (;;) {
        c.output->key_wanted(wait);
        present();
        std::string line;
        bool refused = false; // a key with no character is in the line, or more than an entry holds
        for (;;) {
            const Key k = *next_key(-1);
            if (k.kind == Key::Kind::Break) return std::string(1, '\0');
            if (k.kind == Key::Kind::Scan) {
                refused = true;
                continue;
            }
            if (k.kind != Key::Kind::Char) continue;
            if (k.code == 10 || k.code == 13) {
                c.key_lines->after_enter(k);
                break;
            }
            // What is kept of a line is bounded as the entry line is; a longer one answers nothing.
            if (line.size() < kMaxLine) {
                line.push_back(static_cast<char>(k.code));
            } else {
                refused = true;
            }
        }
        c.output->answered(line);
        if (!refused) {
            if (auto answer = answer_to(wait, line)) return *answer;
        }
        beep_with_next_frame();
    }
}

} // namespace

std::string wait_key(const KeyWait& wait) {
    if (console_state().answers_are_lines) return wait_line(wait);
    console_state().output->key_wanted(wait);
    present();
    for (;;) {
        const Key k = *next_key(-1);
        console_state().key_lines->after_key(k);
        switch (k.kind) {
        case Key::Kind::Char: return std::string(1, static_cast<char>(k.code));
        case Key::Kind::Scan:
        case Key::Kind::Break: return std::string(1, '\0');
        default: break; // a key with no character and no code is discarded
        }
    }
}

std::string poll_key(const KeyWait& wait) {
    console_state().output->key_wanted(wait);
    return poll_key();
}

std::string poll_key() {
    present();
    for (;;) {
        const auto k = next_key(0);
        if (!k) return {};
        console_state().key_lines->after_key(*k);
        switch (k->kind) {
        case Key::Kind::Char: return std::string(1, static_cast<char>(k->code));
        case Key::Kind::Scan: return std::string{'\0', static_cast<char>(k->code)};
        default: break; // Ctrl+Break and keys without a code are skipped
        }
    }
}

std::optional<Key> any_key() { return read_source(-1); }

void idle_until(std::int64_t deadline_ns) {
    ConsoleState& c = console_state();
    if (c.lookahead) return;
    int timeout_ms = -1;
    if (deadline_ns >= 0) {
        timeout_ms = ms_until(deadline_ns);
        if (timeout_ms == 0) return;
    }
    c.lookahead = read_source(timeout_ms);
}

void idle_until_timer_due() { idle_until(next_due_ns()); }

} // namespace torvex
