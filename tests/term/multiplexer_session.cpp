// The built program inside tmux or GNU screen, read back by the multiplexer (multiplexer_session.h).
#include "term/multiplexer_session.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#ifndef TORVEX_BINARY
#error "TORVEX_BINARY must name the built program"
#endif

namespace torvex::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Runs a command with the tests' environment less any multiplexer of their own; its status, and its
// standard output in out.
int run(const std::vector<std::string>& argv, std::string* out = nullptr) {
    int pipe_fds[2] = {-1, -1};
    if (::pipe(pipe_fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipe_fds[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDERR_FILENO); // "no server running" once the session has ended
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        ::unsetenv("TMUX");
        ::unsetenv("STY");
        std::vector<char*> args;
        args.reserve(argv.size() + 1);
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = ::read(pipe_fds[0], buf, sizeof buf)) > 0;)
        got.append(buf, static_cast<std::size_t>(n));
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (out) *out = std::move(got);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string sh_quoted(std::string_view s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) rows.push_back(trimmed(line));
    rows.resize(25);
    return rows;
}

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void pause_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

} // namespace

std::string trimmed(std::string row) {
    while (!row.empty() && row.back() == ' ') row.pop_back();
    return row;
}

std::string as_hardcopy(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t u = len == 1 ? lead : lead & (0x7F >> len);
        for (int k = 1; k < len && i + k < utf8.size(); ++k) u = (u << 6) | (utf8[i + k] & 0x3F);
        out += static_cast<char>(u & 0xFF);
        i += static_cast<std::size_t>(len);
    }
    return trimmed(out);
}

bool multiplexer_installed(Multiplexer kind) {
    const char* probe = kind == Multiplexer::Tmux ? "tmux -V" : "screen -v";
    return run({"/bin/sh", "-c", std::string(probe) + " >/dev/null 2>&1"}) == 0 &&
           (kind == Multiplexer::Screen ? multiplexer_installed(Multiplexer::Tmux) : true);
}

MultiplexerSession::MultiplexerSession(MultiplexerOptions options) : options_(std::move(options)) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "torvex-mux-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("no temporary directory");
    dir_ = tmpl;
    std::filesystem::create_directory(dir_ + "/screens");
    std::filesystem::permissions(dir_ + "/screens", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    std::ofstream(dir_ + "/tmux.conf") << "set -g status off\nset -g escape-time 10\n";
    // The system's own screenrc is read as well, as for any user; only what would cover the rows:
    // no start-up message, and a bell rung as a bell rather than a message on the last row.
    std::ofstream(dir_ + "/screenrc") << "startup_message off\nvbell off\nmsgminwait 0\naltscreen off\n";

    std::string inner =
        "env -u LC_ALL -u LC_CTYPE TERM=" + sh_quoted(options_.term) + " LANG=" + sh_quoted(options_.lang);
    if (options_.colorterm.empty()) inner = "env -u COLORTERM " + inner.substr(4);
    else inner += " COLORTERM=" + sh_quoted(options_.colorterm);
    inner += " " + sh_quoted(TORVEX_BINARY) + "; echo $? > " + sh_quoted(dir_ + "/status");
    if (!options_.after.empty()) inner += "; " + options_.after;
    std::string command = inner;
    if (options_.kind == Multiplexer::Screen)
        command = "env SCREENDIR=" + sh_quoted(dir_ + "/screens") + " screen -S torvex -c " +
                  sh_quoted(dir_ + "/screenrc") + " -U /bin/sh -c " + sh_quoted(inner);
    tmux({"new-session", "-d", "-x", "80", "-y", "25", command});
    started_ = true;
}

MultiplexerSession::~MultiplexerSession() {
    // screen's session outlives the tmux pane it was started in: it is ended first.
    if (started_ && options_.kind == Multiplexer::Screen)
        run({"env", "SCREENDIR=" + dir_ + "/screens", "screen", "-S", "torvex", "-X", "quit"});
    if (started_) tmux({"kill-server"});
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

int MultiplexerSession::tmux(std::vector<std::string> args, std::string* out) const {
    std::vector<std::string> argv = {"tmux", "-u", "-S", dir_ + "/tmux.sock", "-f", dir_ + "/tmux.conf"};
    for (auto& a : args) argv.push_back(std::move(a));
    return run(argv, out);
}

void MultiplexerSession::type(std::string_view bytes) {
    std::vector<std::string> args = {"send-keys", "-t", "0", "-H"};
    for (unsigned char b : bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", b);
        args.emplace_back(hex);
    }
    tmux(args);
}

std::vector<std::string> MultiplexerSession::outer_rows() const {
    std::string text;
    tmux({"capture-pane", "-p", "-t", "0"}, &text);
    return lines_of(text);
}

std::vector<std::string> MultiplexerSession::rows() const {
    if (options_.kind == Multiplexer::Tmux) return outer_rows();
    // The hardcopy is written by the screen session after the command returns: a new file each time,
    // read once it holds every row.
    static int copies = 0;
    const std::string path = dir_ + "/hardcopy." + std::to_string(++copies);
    run({"env", "SCREENDIR=" + dir_ + "/screens", "screen", "-S", "torvex", "-X", "hardcopy", path});
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text = read_file(path);
        std::size_t lines = 0;
        for (char c : text) lines += c == '\n';
        if (lines >= 25) break;
        pause_ms(5);
    }
    std::filesystem::remove(path);
    return lines_of(text);
}

bool MultiplexerSession::wait_until(const std::function<bool(const std::vector<std::string>&)>& cond,
                                    int timeout_ms) const {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    do {
        if (cond(rows())) return true;
        pause_ms(15);
    } while (Clock::now() < deadline);
    return false;
}

std::optional<int> MultiplexerSession::wait_exit(int timeout_ms) const {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    do {
        const std::string s = read_file(dir_ + "/status");
        if (!s.empty() && s.back() == '\n') return std::atoi(s.c_str());
        pause_ms(20);
    } while (Clock::now() < deadline);
    return std::nullopt;
}

} // namespace torvex::testing
