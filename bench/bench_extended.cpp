// Cost of one extended operation: the software type beside the hardware long double (with the
// flag bracket the program uses around each operation, and bare), on ordinary operands.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "numeric/soft_extended.h"
#include "support/extended_pair.h"

namespace {

using torvex::SoftExtended;
namespace soft = torvex::soft;
using torvex::ext::Flags;

constexpr std::size_t kCount = 1024; // a power of two, for the index mask

// Positive values of everyday size: 1 to 10^4 with full random significands.
const std::vector<SoftExtended>& operands() {
    static const std::vector<SoftExtended> values = [] {
        std::mt19937_64 rng(42);
        std::vector<SoftExtended> v;
        for (std::size_t i = 0; i < kCount; ++i) {
            const auto exponent = static_cast<std::uint16_t>(16383 + rng() % 14);
            v.push_back(soft::from_bits(exponent, rng() | 0x8000000000000000ULL));
        }
        return v;
    }();
    return values;
}

// Runs op on neighbouring operands of v, one pair an iteration.
template <class T, class Op>
void run_over(benchmark::State& state, const std::vector<T>& v, Op op) {
    const T* const x = v.data(); // held in a register: the loop reads only the operands
    std::size_t i = 0;
    Flags flags;
    for (auto _ : state) {
        auto r = op(x[i], x[(i + 1) & (kCount - 1)], flags);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (kCount - 1);
    }
    benchmark::DoNotOptimize(flags);
}

template <class Op>
void run_soft(benchmark::State& state, Op op) {
    run_over(state, operands(), op);
}

void soft_add(benchmark::State& s) {
    run_soft(s, [](auto a, auto b, Flags& f) { return soft::add(a, b, f); });
}
void soft_mul(benchmark::State& s) {
    run_soft(s, [](auto a, auto b, Flags& f) { return soft::mul(a, b, f); });
}
void soft_div(benchmark::State& s) {
    run_soft(s, [](auto a, auto b, Flags& f) { return soft::div(a, b, f); });
}
void soft_sqrt(benchmark::State& s) {
    run_soft(s, [](auto a, auto, Flags& f) { return soft::sqrt(a, f); });
}
void soft_to_single(benchmark::State& s) {
    run_soft(s, [](auto a, auto, Flags& f) { return soft::to_single(a, f); });
}
BENCHMARK(soft_add);
BENCHMARK(soft_mul);
BENCHMARK(soft_div);
BENCHMARK(soft_sqrt);
BENCHMARK(soft_to_single);

#if defined(TORVEX_HAVE_HW_EXTENDED)
namespace hw = torvex::testing::hw;

template <class Op>
void run_hw(benchmark::State& state, Op op) {
    std::vector<long double> v;
    for (const SoftExtended& x : operands()) v.push_back(torvex::testing::to_hw(x));
    run_over(state, v, op);
}

// The program's hardware operations: the operation between a clear and a read of the flags.
void hw_add(benchmark::State& s) {
    run_hw(s, [](auto a, auto b, Flags& f) { return hw::add(a, b, f); });
}
void hw_mul(benchmark::State& s) {
    run_hw(s, [](auto a, auto b, Flags& f) { return hw::mul(a, b, f); });
}
void hw_div(benchmark::State& s) {
    run_hw(s, [](auto a, auto b, Flags& f) { return hw::div(a, b, f); });
}
void hw_sqrt(benchmark::State& s) {
    run_hw(s, [](auto a, auto, Flags& f) { return hw::sqrt(a, f); });
}
void hw_to_single(benchmark::State& s) {
    run_hw(s, [](auto a, auto, Flags& f) { return hw::to_single(a, f); });
}
BENCHMARK(hw_add);
BENCHMARK(hw_mul);
BENCHMARK(hw_div);
BENCHMARK(hw_sqrt);
BENCHMARK(hw_to_single);

// The bare instruction, without the flags: what the bracket costs on top.
void bare_add(benchmark::State& s) {
    run_hw(s, [](auto a, auto b, Flags&) { return a + b; });
}
void bare_mul(benchmark::State& s) {
    run_hw(s, [](auto a, auto b, Flags&) { return a * b; });
}
void bare_div(benchmark::State& s) {
    run_hw(s, [](auto a, auto b, Flags&) { return a / b; });
}
void bare_sqrt(benchmark::State& s) {
    run_hw(s, [](auto a, auto, Flags&) { return __builtin_sqrtl(a); });
}
void bare_to_single(benchmark::State& s) {
    run_hw(s, [](auto a, auto, Flags&) { return static_cast<float>(a); });
}
BENCHMARK(bare_add);
BENCHMARK(bare_mul);
BENCHMARK(bare_div);
BENCHMARK(bare_sqrt);
BENCHMARK(bare_to_single);
#endif

} // namespace

BENCHMARK_MAIN();
