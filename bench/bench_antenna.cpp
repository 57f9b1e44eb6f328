// The antenna calculations, one design of each kind: a trap's reactance and its inverse, a coax trap,
// an exact coil and its turns for an inductance, and the trap dipoles (two bands, three bands, three
// bands over ground), each solved by the method of moments. Each iteration is one whole design. The
// aim is under 50 ms a design natively; the figures are printed, never held against it.
#include <benchmark/benchmark.h>

#include "antenna/coil.h"
#include "antenna/dipole_design.h"
#include "antenna/nec_deck.h"
#include "antenna/trap.h"

namespace {

using namespace torvex::antenna;

void reactance(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(trap_reactance(8.2e-6, 60e-12, 3.6e6));
}
BENCHMARK(reactance);

void trap_for_x(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(trap_for_reactance(14.15e6, 7.1e6, 300));
}
BENCHMARK(trap_for_x);

void coax_trap(benchmark::State& state) {
    const CoaxTrapInput rg58{0.04, 0.00495, coax_capacitance(50, 0.66)};
    for (auto _ : state) benchmark::DoNotOptimize(coax_trap_for(rg58, 7.1e6));
}
BENCHMARK(coax_trap);

void solenoid_l(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(solenoid({0.05, 0.05, 20, 1.6e-3}));
}
BENCHMARK(solenoid_l);

void solenoid_turns(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(solenoid_turns_for(8.2e-6, 0.05, 0.05, 1.6e-3));
}
BENCHMARK(solenoid_turns);

void design(benchmark::State& state, const DipoleSpec& asked) {
    for (auto _ : state) {
        const DesignResult r = design_dipole(asked);
        benchmark::DoNotOptimize(r.design.total_m);
    }
}

const TrapSpec kX300{TrapGiven::reactance, 300, 0};

void dipole_40_20(benchmark::State& state) {
    design(state, {{14.15e6, 7.1e6}, 2e-3, {kX300}, 0, GroundKind::free_space});
}
BENCHMARK(dipole_40_20)->Unit(benchmark::kMillisecond);

void dipole_80_40_w3dzz(benchmark::State& state) {
    design(state,
           {{7.15e6, 3.75e6}, 1.6e-3, {{TrapGiven::capacitance, 60e-12, 7.18e6}}, 0, GroundKind::free_space});
}
BENCHMARK(dipole_80_40_w3dzz)->Unit(benchmark::kMillisecond);

void dipole_40_20_10(benchmark::State& state) {
    design(state, {{28.5e6, 14.15e6, 7.1e6}, 2e-3, {kX300, kX300}, 0, GroundKind::free_space});
}
BENCHMARK(dipole_40_20_10)->Unit(benchmark::kMillisecond);

void dipole_160_80_40(benchmark::State& state) {
    design(state, {{7.1e6, 3.6e6, 1.85e6}, 2e-3, {kX300, kX300}, 0, GroundKind::free_space});
}
BENCHMARK(dipole_160_80_40)->Unit(benchmark::kMillisecond);

void dipole_40_20_10_over_ground(benchmark::State& state) {
    design(state, {{28.5e6, 14.15e6, 7.1e6}, 2e-3, {kX300, kX300}, 12, GroundKind::average});
}
BENCHMARK(dipole_40_20_10_over_ground)->Unit(benchmark::kMillisecond);

void nec_card_deck(benchmark::State& state) {
    const DesignResult r =
        design_dipole({{28.5e6, 14.15e6, 7.1e6}, 2e-3, {kX300, kX300}, 0, GroundKind::free_space});
    for (auto _ : state)
        benchmark::DoNotOptimize(nec_deck(r.design.wire, r.design.ground, r.design.bands_hz, "bench"));
}
BENCHMARK(nec_card_deck);

} // namespace

BENCHMARK_MAIN();
