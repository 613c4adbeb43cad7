// What a large motion file costs to load: the heap memory at its peak and what
// stays, per byte of the file (the file's own bytes not counted), for the JSON tree
// alone and for the motion the framework builds from it while holding the tree.
// Three shapes of file: a long baked take of few curves with many keys, many short
// curves, and the long take minified with whole values (about four bytes a number).

#include "animation_files.h"
#include "counting_allocator.h"

#include <benchmark/benchmark.h>
#include <mirell_framework/framework/mirell_framework.h>
#include <mirell_framework/motion/mirell_motion.h>
#include <mirell_framework/utils/mirell_json.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace AnimationBench {
namespace {

using namespace Pelora::Mirell::Framework;

CountingAllocator& startFramework()
{
    static CountingAllocator allocator;
    if (!MirellFramework::IsInitialized()) {
        MirellFramework::StartUp(&allocator, nullptr);
        MirellFramework::Initialize();
    }
    return allocator;
}

// The file for a benchmark's (curve count, key count, minified), made once.
const std::string& fileFor(const benchmark::State& state)
{
    static std::map<std::tuple<long, long, long>, std::string> files;
    const std::tuple<long, long, long> shape(state.range(0), state.range(1), state.range(2));
    auto found = files.find(shape);
    if (found == files.end())
        found = files.emplace(shape, bakedMotionFile(int(state.range(0)), int(state.range(1)), state.range(2) != 0))
                    .first;
    return found->second;
}

// Runs `load` (which returns what it loaded) and `release` on every iteration and
// reports the peak and the kept memory of the load per byte of the file.
template <typename Load, typename Release>
void measureLoading(benchmark::State& state, Load load, Release release)
{
    CountingAllocator& allocator = startFramework();
    const std::string& text = fileFor(state);
    double peak = 0.0;
    double kept = 0.0;
    for (auto _ : state) {
        const std::size_t before = allocator.liveBytes();
        allocator.startMeasuring();
        auto* loaded = load(text);
        if (!loaded)
            throw std::runtime_error("the generated motion does not load");
        peak = double(allocator.peakBytes() - before);
        kept = double(allocator.liveBytes() - before);
        release(loaded);
    }
    const double fileBytes = double(text.size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["peak_per_file_byte"] = peak / fileBytes;
    state.counters["kept_per_file_byte"] = kept / fileBytes;
}

void parseMotionJson(benchmark::State& state)
{
    measureLoading(
        state, [](const std::string& text) { return Utils::MirellJson::Create(text.data(), text.size()); },
        [](Utils::MirellJson* json) { Utils::MirellJson::Delete(json); });
}

void loadMotion(benchmark::State& state)
{
    measureLoading(
        state, [](const std::string& text) { return MirellMotion::Create(text.data(), text.size()); },
        [](MirellMotion* motion) { AMirellMotion::Delete(motion); });
}

// (curves, keys per curve, minified): a 6 MB take of 100 long curves; 5 MB of 8000
// short ones; 5 MB of the minified take.
void fileShapes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({100, 3000, 0})->Args({8000, 30, 0})->Args({100, 4000, 1})->Unit(benchmark::kMillisecond);
}

BENCHMARK(parseMotionJson)->Apply(fileShapes);
BENCHMARK(loadMotion)->Apply(fileShapes);

} // namespace
} // namespace AnimationBench

BENCHMARK_MAIN();
