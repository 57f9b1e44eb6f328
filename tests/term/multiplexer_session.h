#pragma once
// The built program inside a terminal multiplexer that users run: tmux, or GNU screen in a tmux pane,
// each on a socket of its own, 80x25. Keys go in through the multiplexer's own input, and the screen
// is read back by the multiplexer that the program draws on: tmux's capture-pane, screen's hardcopy.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvex::testing {

enum class Multiplexer { Tmux, Screen };

struct MultiplexerOptions {
    Multiplexer kind = Multiplexer::Tmux;
    std::string term = "xterm-256color"; // TERM for the program inside
    std::string colorterm = "truecolor"; // empty: unset
    std::string lang = "C.UTF-8";
    std::string after; // a shell command run after the program in its window (a prompt, a wait)
};

// Whether the multiplexer's program is installed.
bool multiplexer_installed(Multiplexer kind);

class MultiplexerSession {
public:
    explicit MultiplexerSession(MultiplexerOptions options);
    ~MultiplexerSession();
    MultiplexerSession(const MultiplexerSession&) = delete;
    MultiplexerSession& operator=(const MultiplexerSession&) = delete;

    // Bytes typed into the multiplexer, exactly as given.
    void type(std::string_view bytes);
    // The 25 rows as the multiplexer holds them, trailing blanks left out. tmux gives UTF-8; screen's
    // hardcopy writes each character as the low byte of its code point only.
    std::vector<std::string> rows() const;
    // The rows of the tmux pane that screen draws on (screen only): what its user sees, in UTF-8.
    std::vector<std::string> outer_rows() const;
    // Reads the rows until cond holds or timeout_ms passes; whether it held.
    bool wait_until(const std::function<bool(const std::vector<std::string>&)>& cond,
                    int timeout_ms = 10000) const;
    // The program's exit status once it has ended.
    std::optional<int> wait_exit(int timeout_ms = 10000) const;

private:
    int tmux(std::vector<std::string> args, std::string* out = nullptr) const;

    MultiplexerOptions options_;
    std::string dir_; // sockets, configuration, status file
    bool started_ = false;
};

// A UTF-8 row as screen's hardcopy writes it: every character as the low byte of its code point.
std::string as_hardcopy(std::string_view utf8);

// Trailing blanks left out.
std::string trimmed(std::string row);

} // namespace torvex::testing
