// mrlUpdateModel on the generated small, typical and large models with every parameter
// changing every frame, next to a plain memcpy of the bytes such an update moves.
//
// update/<preset>: each iteration plays one animation frame (a copy of one precomputed
// value per parameter, inside the timed loop: tens of nanoseconds) and updates.
// Counters: ns_per_vertex; update_per_copy, the update time over copy_ns, the median
// time of the memcpy measured just before the timed loop; instance_bytes; moc_bytes.
// copy_update_bytes/<preset>: the memcpy alone, with its byte count.

#include "loaded_preset.h"
#include "update_traffic.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace CoreBench {
namespace {

using ModelGenerator::Preset;

// What one preset's benchmarks share: built on first use, kept for the whole run.
struct PresetUnderTest
{
    explicit PresetUnderTest(Preset preset)
        : loaded(preset)
        , copy(updateTraffic(loaded.description()).totalBytes())
    {
    }

    LoadedPreset loaded;
    TrafficCopy copy;
};

PresetUnderTest& presetUnderTest(Preset preset)
{
    static std::map<Preset, std::unique_ptr<PresetUnderTest>> built;
    std::unique_ptr<PresetUnderTest>& entry = built[preset];
    if (!entry)
        entry = std::make_unique<PresetUnderTest>(preset);
    return *entry;
}

void updateWithEveryParameterMoving(benchmark::State& state, Preset preset)
{
    PresetUnderTest& bench = presetUnderTest(preset);
    const LoadedPreset& loaded = bench.loaded;
    // Measured afresh on each run of this function, under the same conditions as the updates.
    const double copyNanoseconds = bench.copy.medianNanoseconds();
    std::size_t frame = 0;
    // Timed here as well as by the framework, for the ratios: its rate counters would
    // print these with a unit of seconds.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        loaded.animation().play(frame++);
        Pelora::Mirell::Core::mrlUpdateModel(loaded.model());
        benchmark::ClobberMemory();
    }
    const double updateNanoseconds =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count()
        / double(state.iterations());
    state.counters["ns_per_vertex"] = updateNanoseconds / double(loaded.vertexCount());
    state.counters["update_per_copy"] = updateNanoseconds / copyNanoseconds;
    state.counters["copy_ns"] = copyNanoseconds;
    state.counters["instance_bytes"] = double(loaded.instanceBytes());
    state.counters["moc_bytes"] = double(loaded.mocBytes());
}

void copyUpdateBytes(benchmark::State& state, Preset preset)
{
    TrafficCopy& copy = presetUnderTest(preset).copy;
    for (auto _ : state) {
        copy.run();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(copy.bytes()));
    state.counters["copied_bytes"] = double(copy.bytes());
}

void registerBenchmarks()
{
    for (Preset preset : {Preset::Small, Preset::Typical, Preset::Large}) {
        const std::string name = ModelGenerator::presetName(preset);
        benchmark::RegisterBenchmark(("update/" + name).c_str(), updateWithEveryParameterMoving, preset)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("copy_update_bytes/" + name).c_str(), copyUpdateBytes, preset)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace
} // namespace CoreBench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CoreBench::registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
