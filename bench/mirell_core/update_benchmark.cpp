// mrlUpdateModel on the generated small, typical and large models with every parameter
// changing every frame, next to a plain memcpy of the bytes such an update moves and
// next to the least traffic an update needs.
//
// update/<preset>: each iteration plays one animation frame (a copy of one precomputed
// value per parameter, inside the timed loop: tens of nanoseconds) and updates.
// Counters: ns_per_vertex; update_per_copy, the update time over copy_ns, the median
// time of the memcpy measured just before the timed loop; update_per_floor, the update
// time over floor_ns, the median time of reading the keyforms once and writing the
// outputs once, measured likewise; instance_bytes; moc_bytes.
// copy_update_bytes/<preset>, floor_update_bytes/<preset>: the memcpy and the floor's
// pass alone, with their byte counts.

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
        , floor(updateTraffic(loaded.description()))
    {
    }

    LoadedPreset loaded;
    TrafficCopy copy;
    TrafficFloor floor;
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
    const double floorNanoseconds = bench.floor.medianNanoseconds();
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
    state.counters["update_per_floor"] = updateNanoseconds / floorNanoseconds;
    state.counters["floor_ns"] = floorNanoseconds;
    state.counters["instance_bytes"] = double(loaded.instanceBytes());
    state.counters["moc_bytes"] = double(loaded.mocBytes());
}

// One pass over a traffic's bytes per iteration (the copy or the floor), its byte
// count given under `bytesCounter`.
template <typename Pass>
void runTrafficPass(benchmark::State& state, Pass& pass, const char* bytesCounter)
{
    for (auto _ : state) {
        pass.run();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(pass.bytes()));
    state.counters[bytesCounter] = double(pass.bytes());
}

void copyUpdateBytes(benchmark::State& state, Preset preset)
{
    runTrafficPass(state, presetUnderTest(preset).copy, "copied_bytes");
}

void floorUpdateBytes(benchmark::State& state, Preset preset)
{
    runTrafficPass(state, presetUnderTest(preset).floor, "floor_bytes");
}

void registerBenchmarks()
{
    for (Preset preset : {Preset::Small, Preset::Typical, Preset::Large}) {
        const std::string name = ModelGenerator::presetName(preset);
        benchmark::RegisterBenchmark(("update/" + name).c_str(), updateWithEveryParameterMoving, preset)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("copy_update_bytes/" + name).c_str(), copyUpdateBytes, preset)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("floor_update_bytes/" + name).c_str(), floorUpdateBytes, preset)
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
