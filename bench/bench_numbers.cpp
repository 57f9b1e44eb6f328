// Number texts and typed lines: our conversions beside the C and C++ library ones on the same inputs.
// Each iteration converts one value (or line), cycling through a fixed set, so the figures are per
// conversion.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "numeric/bit_cast.h"
#include "numeric/number_format.h"
#include "numeric/number_parse.h"

namespace {

std::vector<float> make_values(bool arbitrary_patterns) {
    std::vector<float> out;
    std::uint64_t state = 12345;
    while (out.size() < 4096) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const auto r = static_cast<std::uint32_t>(state >> 32);
        if (!arbitrary_patterns) {
            out.push_back(static_cast<float>(std::pow(10.0, -4.0 + 11.0 * (r / 4294967296.0))));
        } else if ((r & 0x7F800000u) != 0x7F800000u) {
            out.push_back(torvex::bit_cast<float>(r));
        }
    }
    return out;
}

// Two fixed sets of 4096 values, drawn from a fixed generator: set 0 holds result-like magnitudes
// (10^-4 to 10^7, as FR, C, L and turns come out), set 1 arbitrary finite bit patterns.
const std::vector<float>& sample_values(std::int64_t set) {
    static const std::vector<float> sets[2] = {make_values(false), make_values(true)};
    return sets[set == 0 ? 0 : 1];
}

void BM_format_number(benchmark::State& state) {
    const std::vector<float>& values = sample_values(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = torvex::format_number(values[i++ % values.size()]);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_format_number)->ArgName("set")->Arg(0)->Arg(1);

void BM_snprintf_g7(benchmark::State& state) {
    const std::vector<float>& values = sample_values(state.range(0));
    std::size_t i = 0;
    char buffer[32];
    for (auto _ : state) {
        const int length =
            std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(values[i++ % values.size()]));
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(buffer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_snprintf_g7)->ArgName("set")->Arg(0)->Arg(1);

void BM_to_chars_general7(benchmark::State& state) {
    const std::vector<float>& values = sample_values(state.range(0));
    std::size_t i = 0;
    char buffer[32];
    for (auto _ : state) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, values[i++ % values.size()],
                                          std::chars_format::general, 7);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::DoNotOptimize(buffer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_to_chars_general7)->ArgName("set")->Arg(0)->Arg(1);

// Lines as a user types them at the prompts, with blanks, exponents, hexadecimal and a few refusals.
const std::vector<std::string>& sample_lines() {
    static const std::vector<std::string> lines = {
        "7000", "5.169388", "1E-50",      "  12.5  ",     "&HFFFF", "14200",        "100",
        "-2.5", ".5",       "0.00012345", "3.402823E+38", "1E39",   "1,5",          "12abc",
        "",     "  ",       "&O777",      "1D3",          "25330",  "123456789012",
    };
    return lines;
}

void BM_parse_number(benchmark::State& state) {
    const std::vector<std::string>& lines = sample_lines();
    std::size_t i = 0;
    for (auto _ : state) {
        const torvex::ParseResult result = torvex::parse_number(lines[i++ % lines.size()]);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_parse_number);

void BM_strtof(benchmark::State& state) {
    const std::vector<std::string>& lines = sample_lines();
    std::size_t i = 0;
    for (auto _ : state) {
        char* end = nullptr;
        const float value = std::strtof(lines[i++ % lines.size()].c_str(), &end);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(end);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_strtof);

} // namespace

BENCHMARK_MAIN();
