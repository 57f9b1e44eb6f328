// The long check of the software extended type against the hardware unit: many millions of cases
// per operation across all cores, every result bit and all five flags compared, plus every one of
// the 2^32 float patterns through from_single.
//
// usage: soft_extended_sweep [cases per operation, default 100000000] [threads] [seed]
// Prints the cases run and the differences found per operation, and the first differences in full.
// Exit status 1 when any difference is found.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/extended_operands.h"
#include "support/extended_pair.h"

#if defined(TORVEX_HAVE_HW_EXTENDED)
namespace {

using namespace torvex::testing;

struct Tally {
    std::atomic<std::uint64_t> cases{0};
    std::atomic<std::uint64_t> differences{0};
    std::mutex report_lock;
    std::vector<std::string> first;

    void record(const std::string& line) {
        differences.fetch_add(1);
        const std::lock_guard<std::mutex> lock(report_lock);
        if (first.size() < 10) first.push_back(line);
    }
};

void run_random(Op op, std::uint64_t count, std::uint64_t seed, Tally& tally) {
    OperandSource source(seed);
    for (std::uint64_t i = 0; i < count; ++i) {
        const Case c = source.next(op);
        const Outcome hw = hw_outcome(op, c);
        const Outcome sw = soft_outcome(op, c);
        if (!same_outcome(hw, sw)) tally.record(describe(op, c, hw, sw));
    }
    tally.cases.fetch_add(count);
}

void run_all_floats(std::uint64_t first, std::uint64_t last, Tally& tally) {
    for (std::uint64_t bits = first; bits < last; ++bits) {
        Case c;
        c.raw = bits;
        const Outcome hw = hw_outcome(Op::from_single, c);
        const Outcome sw = soft_outcome(Op::from_single, c);
        if (!same_outcome(hw, sw)) tally.record(describe(Op::from_single, c, hw, sw));
    }
    tally.cases.fetch_add(last - first);
}

// Runs work(thread index) on every thread and returns the seconds taken.
template <class Work>
double on_all_threads(unsigned threads, Work work) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, t);
    for (std::thread& th : pool) th.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool report(const char* name, Tally& tally, double seconds) {
    std::printf("%-22s %14llu cases %8llu differences %8.2f s\n", name,
                static_cast<unsigned long long>(tally.cases.load()),
                static_cast<unsigned long long>(tally.differences.load()), seconds);
    for (const std::string& line : tally.first) std::printf("    %s\n", line.c_str());
    std::fflush(stdout);
    return tally.differences.load() == 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::uint64_t per_op = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000000ULL;
    const unsigned hardware = std::thread::hardware_concurrency();
    const unsigned threads = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : (hardware ? hardware : 1);
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    std::printf("%llu cases per operation on %u threads, seed %llu\n",
                static_cast<unsigned long long>(per_op), threads, static_cast<unsigned long long>(seed));
    bool clean = true;
    double total = 0;
    for (Op op : kAllOps) {
        Tally tally;
        const double seconds = on_all_threads(threads, [&](unsigned t) {
            const std::uint64_t share = per_op / threads + (t < per_op % threads ? 1 : 0);
            run_random(op, share, seed * 1000003 + static_cast<std::uint64_t>(op) * 1000 + t, tally);
        });
        total += seconds;
        clean &= report(op_name(op), tally, seconds);
    }
    Tally floats;
    const std::uint64_t all = 1ULL << 32;
    const double seconds = on_all_threads(
        threads, [&](unsigned t) { run_all_floats(all * t / threads, all * (t + 1) / threads, floats); });
    total += seconds;
    clean &= report("from_single, all", floats, seconds);
    std::printf("%s in %.1f s\n", clean ? "no differences" : "DIFFERENCES FOUND", total);
    return clean ? 0 : 1;
}
#else
int main() {
    std::printf("no hardware extended type on this processor: nothing to compare against\n");
    return 0;
}
#endif
