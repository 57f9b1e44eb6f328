// What the terminal tests share: the first screen, the way through a calculation, the way out.
#include "term/term_support.h"

#include <chrono>
#include <fstream>
#include <sys/syscall.h>

namespace torvex::testing {

namespace {

// The number of the system call that pid is blocked in, -1 while it runs, nullopt when unknown.
std::optional<long> blocked_in(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
    std::string first;
    if (!(f >> first)) return std::nullopt;
    if (first == "running") return -1;
    return std::stol(first);
}

bool is_poll(long call) {
#ifdef SYS_poll
    if (call == SYS_poll) return true;
#endif
    return call == SYS_ppoll;
}

} // namespace

bool wait_in_key_wait(PtyProgram& p, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto call = blocked_in(p.pid());
        if (!call) {
            p.pump(1000);
            return true;
        }
        if (is_poll(*call)) return true;
        p.pump(5);
    }
    return false;
}

} // namespace torvex::testing
