// The batch commands on a million rows: the built program run as a script runs it, its output read
// from a pipe. Figures: the peak resident memory of the program, the time to its first byte of
// output, and the rows a second. The rows are written as they are computed, so the memory is that of
// one row and the first byte comes at once, whatever the range's length.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef TORVEX_BINARY
#error "TORVEX_BINARY must name the built program"
#endif

namespace {

constexpr long kRows = 1'000'000;

struct Outcome {
    double first_byte_ms = 0;
    double total_ms = 0;
    long peak_rss_kb = 0;
    long bytes = 0;
};

Outcome run_command(const std::vector<std::string>& args) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv{const_cast<char*>(TORVEX_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::setenv("LC_ALL", "C", 1);
        ::execv(TORVEX_BINARY, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    Outcome o;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        if (o.bytes == 0) {
            o.first_byte_ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        o.bytes += n;
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    o.total_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    o.peak_rss_kb = usage.ru_maxrss;
    return o;
}

// Arg: 0 text, 1 JSON, 2 CSV.
void BM_MillionRows(benchmark::State& state) {
    std::vector<std::string> args{"l", "--fr", "1:" + std::to_string(kRows) + ":1", "--c", "100"};
    if (state.range(0) == 1) args.emplace_back("--json");
    if (state.range(0) == 2) args.emplace_back("--csv");
    Outcome o;
    for (auto _ : state) {
        o = run_command(args);
        state.SetIterationTime(o.total_ms / 1000);
    }
    state.counters["peak_rss_kB"] = static_cast<double>(o.peak_rss_kb);
    state.counters["first_byte_ms"] = o.first_byte_ms;
    state.counters["MB_out"] = static_cast<double>(o.bytes) / 1e6;
    state.counters["rows_per_s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MillionRows)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
