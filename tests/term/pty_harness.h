#pragma once
// The built program in a pseudo-terminal, run as a shell runs a foreground job (its own process
// group under a session leader that reports its stops and its end), its output fed to a VtScreen.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <termios.h>
#include <sys/types.h>

#include "term/vt_screen.h"

namespace torvex::test {

struct PtyOptions {
    int cols = 80;
    int rows = 25;
    const char* term = "xterm-256color";
    const char* colorterm = "truecolor"; // nullptr: unset
    bool sighup_ignored = false;         // started as nohup starts it
    bool keys_from_pipe = false;         // standard input a pipe that send_input writes
    bool screen_to_pipe = false;         // standard output a pipe, read into stream_output
};

class PtyProgram {
public:
    explicit PtyProgram(PtyOptions options = {});
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // Bytes typed at the terminal.
    void send(std::string_view bytes);
    // Bytes on the standard input pipe (keys_from_pipe), and its end.
    void send_input(std::string_view bytes);
    void close_input();
    // What came through the standard output pipe (screen_to_pipe).
    const std::string& stream_output() const { return stream_out_; }
    // Reads the output for up to ms (at least once, without waiting when ms is 0).
    void pump(int ms);
    // Reads until cond holds or timeout_ms passes; whether it held.
    bool wait_until(const std::function<bool(const VtScreen&)>& cond, int timeout_ms = 5000);
    bool wait_for_row(int row, std::string_view text, int timeout_ms = 5000);
    const VtScreen& screen() const { return vt_; }
    const std::string& output() const { return output_; }

    // New size for the terminal; the kernel tells the program with SIGWINCH.
    void resize(int cols, int rows);
    void signal(int sig);
    // The terminal goes away: the master side is closed.
    void hang_up();
    // The program's exit status (128 + n after signal n), reading its output meanwhile.
    std::optional<int> wait_exit(int timeout_ms = 5000);
    // Whether the program is stopped (SIGTSTP) within timeout_ms.
    bool wait_stopped(int timeout_ms = 5000);

    // The terminal's modes as set before the start, and as they are now.
    const termios& modes_before() const { return before_; }
    termios modes_now() const;

private:
    void read_reports();

    int master_ = -1;
    bool master_drained_ = false;
    int reports_ = -1; // the session leader's reports: the program's pid, stops, the end
    int input_ = -1;   // the write end of the standard input pipe
    int output_pipe_ = -1;
    std::string stream_out_;
    pid_t leader_ = -1;
    pid_t program_ = -1;
    termios before_{};
    VtScreen vt_;
    std::string output_;
    std::string report_buf_;
    std::optional<int> status_;
    int stops_ = 0;
};

// Whether two sets of terminal modes agree in every flag and control character.
bool same_modes(const termios& a, const termios& b);

} // namespace torvex::test
