#pragma once
// Runs the whole application, or any console code, in-process on the test doubles: keys in; frames,
// bells, stream bytes and the exit status out.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "support/key_script.h"
#include "support/test_devices.h"
#include "console/end_of_program.h"
#include "console/wait_key.h"
#include "console/console.h"
#include "text/catalogue.h"

namespace torvex::testing {

class Harness {
public:
    explicit Harness(bool stream_in = false, bool stream_out = false)
        : display(stream_out), keys(clock, display, stream_in) {}

    // The keys of a key script (support/key_script.h), all there at at_ns; "\r" is Enter.
    Harness& type(std::string_view script, std::int64_t at_ns = 0) {
        for (const Key& k : keys_of(script)) keys.push(k, at_ns);
        return *this;
    }
    Harness& key(Key k, std::int64_t at_ns = 0) {
        keys.push(k, at_ns);
        return *this;
    }
    Harness& enter() { return key(Key::ch(13)); }
    // Keys typed one at a time, a millisecond apart, so that none is typed ahead of the echo.
    Harness& slow(Key k) { return key(k, next_step()); }
    Harness& slow(std::string_view script) {
        for (const Key& k : keys_of(script)) slow(k);
        return *this;
    }
    // Keys that arrive together, typed ahead of the echo.
    Harness& burst(std::string_view script) { return type(script, next_step()); }
    Harness& line(std::string_view script) { return type(script).enter(); }

    // Runs fn on a fresh console in the harness's language (the screens' own unless a test asks for
    // another, as --lang does); returns the exit status (-1: fn returned without ending).
    int run(const std::function<void()>& fn) {
        choose_language(language);
        attach_console(keys, display, clock);
        try {
            fn();
        } catch (const EndOfProgram& end) {
            return status = end.status;
        }
        return status = -1;
    }
    int run_app() {
        return run([] { run_application(); });
    }

    // The frame shown when key i (from 0) was read.
    const Frame& at_key(std::size_t i) const { return keys.frames_at_keys().at(i); }
    const Frame& last_key_frame() const { return keys.frames_at_keys().back(); }
    std::string row(const Frame& f, int r) const { return row_text(f, r); }
    std::vector<std::string> rows(const Frame& f) const {
        std::vector<std::string> v;
        for (int r = 1; r <= kRows; ++r) v.push_back(row_text(f, r));
        return v;
    }

    std::int64_t next_step() { return clock.now_ns() + (++steps_) * 1'000'000; }

    FakeClock clock;
    CaptureDisplay display;
    ScriptKeys keys;
    int status = -2;
    Language language = Language::Italian;

private:
    std::int64_t steps_ = 0;
};

} // namespace torvex::testing
