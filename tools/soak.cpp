// Soak run: drives the built program through redirected input for a million screen changes (into and
// out of every sub-menu, calculations, refusals) and prints the time per change and the memory at the
// start and at the end. Exits 1 when the resident memory grew with the number of changes.
//
// Usage: soak PROGRAM [changes]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// One round of keys and the screen changes it makes.
struct Round {
    const char* keys;
    int changes;
};

constexpr Round kRounds[] = {
    {"a", 1},                                  // resonance sub-menu
    {"q", 1},                                  // unlisted key: redrawn
    {"aa7000\n100\nn", 2},                     // L for a C, back to the sub-menu
    {"b3600\n10\nk", 2},                       // C for an L
    {"x", 1},                                  // main menu
    {"babc\n200\n10\nk", 2},                   // a refusal, frequency and wavelength, main menu
    {"c", 1},                                  // coil sub-menu
    {"a2\n3\n0.5\n20\nk", 2},                  // coil inductance, asked again for N
    {"b10\n3\n5\n0.8\nrr4.1\n2\n3\n1\nk", 3},  // turns, recalculated
    {"x", 1},                                  // main menu
    {"aa14000\n50\ns2\n3\n1\nr3\n4\n1\nk", 4}, // L, turns for that L twice, main menu
};

long status_kib(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return -1;
}

bool write_all(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = write(fd, s.data() + done, s.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soak PROGRAM [changes]\n");
        return 2;
    }
    const long target = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1'000'000;
    int in[2];
    if (pipe(in) != 0) return 2;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        close(in[0]);
        close(in[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);

    std::string round_keys;
    int round_changes = 0;
    for (const Round& r : kRounds) {
        round_keys += r.keys;
        round_changes += r.changes;
    }
    std::string batch;
    for (int i = 0; i < 100; ++i) batch += round_keys;
    const long batch_changes = 100L * round_changes;

    const auto start = std::chrono::steady_clock::now();
    long changes = 0, rss_start = -1, hwm_start = -1;
    while (changes < target) {
        if (!write_all(in[1], batch)) break;
        changes += batch_changes;
        if (rss_start < 0 && changes >= target / 10) {
            usleep(20000);
            rss_start = status_kib(pid, "VmRSS");
            hwm_start = status_kib(pid, "VmHWM");
        }
    }
    // The menus' exit: back to the main menu, out through the farewell screen.
    write_all(in[1], "xq");
    usleep(100000);
    const long rss_end = status_kib(pid, "VmRSS");
    const long hwm_end = status_kib(pid, "VmHWM");
    close(in[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("screen changes     %ld\n", changes);
    std::printf("time per change    %.2f us\n", secs * 1e6 / static_cast<double>(changes));
    std::printf("peak memory        %ld KiB after %ld changes, %ld KiB at the end\n", hwm_start, target / 10,
                hwm_end);
    std::printf("resident memory    %ld KiB after %ld changes, %ld KiB at the end\n", rss_start, target / 10,
                rss_end);
    std::printf("exit status        %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    const bool grew = hwm_end > hwm_start + 256 || rss_end > rss_start + 256;
    if (grew) std::printf("memory grew with the number of changes\n");
    return grew || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ? 1 : 0;
}
