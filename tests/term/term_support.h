#pragma once
// What the terminal tests share: the first screen as the terminal shows it, the way to a prompt and
// through the inductance calculation, and what every way out must leave behind.
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "term/pty_harness.h"
#include "term/screen_rows.h"

namespace torvex::testing {

// Waits for text anywhere on the screen.
inline bool wait_for_text(PtyProgram& p, std::string_view text, int timeout_ms = 5000) {
    return p.wait_until([text](const VtScreen& s) { return shows_text(s, text); }, timeout_ms);
}

// The calculator in a pseudo-terminal, started and waited for until it shows its first screen. A
// test that leaves it running has it ended with SIGTERM when the test is over, and it must end
// with that signal's status. The start, the wait, the signal and the wait for the end, once.
class RunningProgram : public PtyProgram {
public:
    explicit RunningProgram(PtyOptions options = {})
        : PtyProgram(std::move(options)), started_(wait_until(shows_first_screen)) {}
    ~RunningProgram() {
        if (ended() || pid() <= 0) return;
        EXPECT_EQ(terminate(), 128 + SIGTERM) << "ended by SIGTERM after the test";
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Whether the first screen came.
    bool started() const { return started_; }
    // Ends the program with SIGTERM; its exit status.
    std::optional<int> terminate() {
        signal(SIGTERM);
        return wait_exit();
    }

private:
    bool started_;
};

inline constexpr std::string_view kFrPrompt = " Frequenza di risonanza FR in kHZ? ";
inline constexpr std::string_view kCPrompt = " Capacita' in parallelo in pF? ";

// From the first screen to the frequency prompt of the inductance calculation (A, then A).
inline bool open_l_calc(PtyProgram& p) {
    if (!p.wait_until(shows_first_screen)) return false;
    p.send("a");
    if (!wait_for_text(p, "A) Calcola L per un determinato valore di C")) return false;
    p.send("a");
    return wait_for_text(p, kFrPrompt);
}

// From the first screen through the inductance for FR 7000 kHz and C 100 pF to the question after
// it. The row of the frequency prompt, or 0 when a screen did not come.
inline int calculate_l(PtyProgram& p) {
    if (!open_l_calc(p)) return 0;
    const int row = find_row(p.screen(), kFrPrompt);
    p.send("7000\r");
    if (!wait_for_text(p, kCPrompt)) return 0;
    p.send("100\r");
    return wait_for_text(p, "Vuoi calcolare la bobina? (S/N)") ? row : 0;
}

// From that question out of the program: "no" to the sub-menu, X to the main menu and to the
// farewell screen, which a blank ends. The exit status; none when a screen did not come.
inline std::optional<int> leave_after_l(PtyProgram& p) {
    const std::pair<const char*, std::string_view> steps[] = {
        {"n", "X) torna al menu precedente"}, {"x", "MENU PRINCIPALE"}, {"x", "∙∙∙--"}};
    for (const auto& [key, next] : steps) {
        p.send(key);
        if (!wait_for_text(p, next)) {
            ADD_FAILURE() << "no \"" << next << "\" after " << key;
            return std::nullopt;
        }
    }
    p.send(" ");
    return p.wait_exit();
}

// Waits until the program sits in its key wait (poll on the keyboard), so that a key sent now is
// not one that a discard of the keys typed ahead takes away. Where the kernel does not say which call
// a process waits in, a generous pause stands in for it.
bool wait_in_key_wait(PtyProgram& p, int timeout_ms = 5000);

// The terminal's end of the leaving sequences: colours, the screen cleared (so that a terminal that
// ignores the alternate screen is left clean), autowrap, cursor, and the normal screen as
// xterm-256color's description leaves it (with the window title restored).
inline constexpr std::string_view kLeave = "\x1b[0m\x1b[H\x1b[2J\x1b[?7h\x1b[?25h\x1b[?1049l\x1b[23;0;0t";
// Before them, once the program has set the cursor's shape: xterm-256color's Se.
inline constexpr std::string_view kShapeBack = "\x1b[2 q";

// Whether the bytes set the cursor's shape.
inline bool sets_shape(std::string_view bytes) {
    return bytes.find("\x1b[2 q") != std::string_view::npos ||
           bytes.find("\x1b[4 q") != std::string_view::npos;
}

// What every way out leaves: the normal screen, a visible cursor, the modes found at start, and the
// leaving sequences as the last bytes written, followed only by what the program left on standard
// error after them (after: as the terminal receives it, line ends as CR LF); the cursor's shape given
// back by the entry's Se where the program changed it, and no shape sent at all where it did not.
inline void expect_given_back(PtyProgram& p, std::string_view after = {}) {
    EXPECT_FALSE(p.screen().alt_screen());
    EXPECT_TRUE(p.screen().cursor_visible());
    EXPECT_TRUE(same_modes(p.modes_now(), p.modes_before()));
    const std::string& out = p.output();
    const std::string leave = std::string(kLeave) + std::string(after);
    ASSERT_GE(out.size(), leave.size() + kShapeBack.size());
    const std::string_view before =
        std::string_view(out).substr(0, out.size() - leave.size() - kShapeBack.size());
    const std::string want = (sets_shape(before) ? std::string(kShapeBack) : std::string()) + leave;
    EXPECT_EQ(out.substr(out.size() - want.size()), want) << "the leaving sequences come last";
    if (!sets_shape(before))
        EXPECT_EQ(out.find(" q"), std::string::npos) << "a cursor shape never set is left alone";
}

} // namespace torvex::testing
