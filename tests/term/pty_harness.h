#pragma once
// The built program in a pseudo-terminal, run as a shell runs a foreground job (its own process
// group under a session leader that reports its stops and its end), its output fed to a VtScreen.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <termios.h>
#include <sys/types.h>

#include "term/vt_screen.h"

namespace torvex::testing {

struct PtyOptions {
    int cols = 80;
    int rows = 25;
    const char* term = "xterm-256color"; // nullptr: unset
    const char* colorterm = "truecolor"; // nullptr: unset
    const char* no_color = nullptr;      // nullptr: unset
    const char* lang = "C.UTF-8";        // LANG, with LC_ALL and LC_CTYPE unset; nullptr: all unset
    bool utf8 = true;                    // the terminal reads UTF-8 (else one byte a character)
    bool sighup_ignored = false;         // started as nohup starts it
    bool keys_from_pipe = false;         // standard input a pipe that send_input writes
    bool screen_to_pipe = false;         // standard output a pipe, read into stream_output
    std::vector<std::pair<std::string, std::string>> env{}; // more of the environment, set last
    std::vector<std::string> command; // another program and its arguments; empty: the calculator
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
    // Waits up to ms for something to read, and reads what is there.
    void pump_once(int ms);
    // Reads until cond holds or timeout_ms passes; whether it held.
    bool wait_until(const std::function<bool(const VtScreen&)>& cond, int timeout_ms = 5000);
    bool wait_for_row(int row, std::string_view text, int timeout_ms = 5000);
    const VtScreen& screen() const { return vt_; }
    const std::string& output() const { return output_; }
    // The program's process id once it runs (-1 before), and when it was forked.
    pid_t pid() const { return program_; }
    std::chrono::steady_clock::time_point forked_at() const { return forked_at_; }
    // Processor time (user and system) the program used in all, once it has ended.
    std::optional<double> cpu_seconds() const { return cpu_seconds_; }

    // New size for the terminal; the kernel tells the program with SIGWINCH.
    void resize(int cols, int rows);
    void signal(int sig);
    // The terminal goes away: the master side is closed.
    void hang_up();
    // The program's exit status (128 + n after signal n), reading its output meanwhile.
    std::optional<int> wait_exit(int timeout_ms = 5000);
    // Whether the program's end has been seen.
    bool ended() const { return status_.has_value(); }
    // The same without reading the terminal's output: a terminal that has stopped reading.
    std::optional<int> wait_exit_unread(int timeout_ms = 5000);
    // The bytes the program has written that the terminal has not read yet.
    std::size_t unread_output() const;
    // The signal the program died of, once it has ended; 0 when it exited.
    int death_signal() const { return death_signal_; }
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
    std::chrono::steady_clock::time_point forked_at_;
    VtScreen vt_;
    std::string output_;
    std::string report_buf_;
    std::optional<int> status_;
    std::optional<double> cpu_seconds_;
    int death_signal_ = 0;
    int stops_ = 0;
};

// Processor time (user and system) that process pid has used so far, read from /proc; nullopt when
// it cannot be read.
std::optional<double> process_cpu_seconds(pid_t pid);
// The peak resident memory of process pid in kB (VmHWM), or -1.
long process_peak_kb(pid_t pid);

// Whether two sets of terminal modes agree in every flag and control character.
bool same_modes(const termios& a, const termios& b);

} // namespace torvex::testing
