// Compares format_number with the slow exact reference on every 32-bit pattern, on all cores.
//
//   format_sweep              all 2^32 patterns
//   format_sweep FIRST LAST   the patterns FIRST to LAST (hexadecimal, inclusive)
//
// Prints the first mismatches in full, the number of mismatches and the elapsed time. Along the way it
// counts two kinds of value that the rounding rules single out: halves at the 7th digit (the exact
// expansion goes on with 5 and then only zeros), and values where rounding to 16 digits first changes
// the 7 digits shown (8th to 16th digits 4 followed by eight 9s, 17th digit 5 or more); the first few
// of the latter are listed. Exit status 1 when anything differs.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "numeric/bit_cast.h"
#include "numeric/number_format.h"
#include "support/format_reference.h"

namespace {

using torvex::testing::ExactDecimal;

constexpr std::size_t shown_mismatches = 10;
constexpr std::size_t shown_sixteen_digit_cases = 20;
constexpr std::uint64_t chunk = 1u << 20;

struct Totals {
    std::atomic<std::uint64_t> mismatches{0};
    std::atomic<std::uint64_t> halves_at_seventh{0};
    std::atomic<std::uint64_t> sixteen_digit_cases{0};
    std::mutex lock;
    std::vector<std::string> mismatch_lines;
    std::vector<std::uint32_t> sixteen_digit_patterns;
};

bool is_half_at_seventh(const ExactDecimal& exact) {
    return exact.digits[7] == '5' && exact.digits.find_first_not_of('0', 8) == std::string::npos;
}

// True when rounding the exact value straight to 7 digits gives other digits than the two steps.
bool sixteen_digits_decide(const ExactDecimal& exact) {
    using torvex::testing::round_string_half_up;
    const ExactDecimal direct = round_string_half_up(exact, 7);
    const ExactDecimal two_step = round_string_half_up(round_string_half_up(exact, 16), 7);
    return direct.digits != two_step.digits || direct.exponent != two_step.exponent;
}

struct LocalCounts {
    std::uint64_t mismatches = 0;
    std::uint64_t halves = 0;
    std::uint64_t sixteen = 0;
};

void check_pattern(std::uint32_t bits, LocalCounts& local, Totals& totals) {
    const float value = torvex::bit_cast<float>(bits);
    std::string expected;
    const bool finite_nonzero = (bits & 0x7F800000u) != 0x7F800000u && (bits & 0x7FFFFFFFu) != 0;
    if (finite_nonzero) {
        const ExactDecimal exact = torvex::testing::exact_decimal(value);
        expected = torvex::testing::finite_text((bits >> 31) != 0, exact);
        local.halves += is_half_at_seventh(exact) ? 1 : 0;
        if (sixteen_digits_decide(exact)) {
            ++local.sixteen;
            const std::lock_guard<std::mutex> guard(totals.lock);
            if (totals.sixteen_digit_patterns.size() < shown_sixteen_digit_cases) {
                totals.sixteen_digit_patterns.push_back(bits);
            }
        }
    } else {
        expected = torvex::testing::reference_format_number(value);
    }
    const std::string got = torvex::format_number(value);
    if (got != expected) {
        ++local.mismatches;
        const std::lock_guard<std::mutex> guard(totals.lock);
        if (totals.mismatch_lines.size() < shown_mismatches) {
            char line[160];
            std::snprintf(line, sizeof line, "%08" PRIX32 ": got \"%s\", expected \"%s\"", bits, got.c_str(),
                          expected.c_str());
            totals.mismatch_lines.emplace_back(line);
        }
    }
}

void worker(std::uint64_t first, std::uint64_t last, std::atomic<std::uint64_t>& next, Totals& totals) {
    LocalCounts local;
    for (;;) {
        const std::uint64_t begin = next.fetch_add(chunk);
        if (begin > last - first) {
            break;
        }
        const std::uint64_t end = std::min(begin + chunk, last - first + 1);
        for (std::uint64_t i = begin; i < end; ++i) {
            check_pattern(static_cast<std::uint32_t>(first + i), local, totals);
        }
    }
    totals.mismatches += local.mismatches;
    totals.halves_at_seventh += local.halves;
    totals.sixteen_digit_cases += local.sixteen;
}

bool parse_range(int argc, char** argv, std::uint64_t& first, std::uint64_t& last) {
    first = 0;
    last = 0xFFFFFFFFu;
    if (argc == 1) {
        return true;
    }
    if (argc != 3) {
        return false;
    }
    char* end1 = nullptr;
    char* end2 = nullptr;
    first = std::strtoull(argv[1], &end1, 16);
    last = std::strtoull(argv[2], &end2, 16);
    return *end1 == '\0' && *end2 == '\0' && first <= last && last <= 0xFFFFFFFFu;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (!parse_range(argc, argv, first, last)) {
        std::fprintf(stderr, "usage: %s [FIRST LAST]   (hexadecimal bit patterns, inclusive)\n", argv[0]);
        return 2;
    }
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::printf("checking %08" PRIX64 " to %08" PRIX64 " (%" PRIu64 " patterns) on %u threads\n", first, last,
                last - first + 1, threads);
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    Totals totals;
    std::atomic<std::uint64_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back(worker, first, last, std::ref(next), std::ref(totals));
    }
    for (std::thread& t : pool) {
        t.join();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const std::string& line : totals.mismatch_lines) {
        std::printf("mismatch %s\n", line.c_str());
    }
    std::printf("halves at the 7th digit: %" PRIu64 "\n", totals.halves_at_seventh.load());
    std::printf("values decided by the 16-digit rounding: %" PRIu64 "\n", totals.sixteen_digit_cases.load());
    for (const std::uint32_t bits : totals.sixteen_digit_patterns) {
        std::printf("  %08" PRIX32 " -> \"%s\"\n", bits,
                    torvex::format_number(torvex::bit_cast<float>(bits)).c_str());
    }
    std::printf("mismatches: %" PRIu64 "\n", totals.mismatches.load());
    std::printf("elapsed: %.1f s\n", seconds);
    return totals.mismatches == 0 ? 0 : 1;
}
