// What a large motion file costs to load: the heap memory at its peak and what
// stays, per byte of the file (the file's own bytes not counted), for the JSON tree
// alone and for the motion the framework builds from it while holding the tree.
// Three shapes of file: a long baked take of few curves with many keys, many short
// curves, and the long take minified with whole values (about four bytes a number);
// and files made of the smallest values only. Beside each, the same bytes parsed by
// a general JSON library as the baseline.

#include "animation_files.h"
#include "counting_allocator.h"
#include "rapidjson_baseline.h"

#include <benchmark/benchmark.h>
#include <mirell_framework/framework/mirell_framework.h>
#include <mirell_framework/motion/mirell_motion.h>
#include <mirell_framework/utils/mirell_json.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace AnimationBench {
namespace {

using namespace Pelora::Mirell::Framework;
using Clock = std::chrono::steady_clock;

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
        found =
            files.emplace(shape, bakedMotionFile(int(state.range(0)), int(state.range(1)), state.range(2) != 0)).first;
    return found->second;
}

// The heap bytes of one load: at its peak and kept until it is released.
struct LoadMemory
{
    double peak = 0.0;
    double kept = 0.0;
};

// Runs `load` (which returns what it loaded) on `text` and `release` on the result.
template <typename Load, typename Release>
LoadMemory loadOnce(CountingAllocator& allocator, const std::string& text, Load load, Release release)
{
    const std::size_t before = allocator.liveBytes();
    allocator.startMeasuring();
    auto* loaded = load(text);
    if (!loaded)
        throw std::runtime_error("the generated file does not load");
    const LoadMemory memory{double(allocator.peakBytes() - before), double(allocator.liveBytes() - before)};
    release(loaded);
    return memory;
}

void reportMemory(benchmark::State& state, const std::string& text, const LoadMemory& memory)
{
    const double fileBytes = double(text.size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["peak_per_file_byte"] = memory.peak / fileBytes;
    state.counters["kept_per_file_byte"] = memory.kept / fileBytes;
}

// Loads on every iteration and reports the peak and the kept memory of the load per
// byte of the file.
template <typename Load, typename Release>
void measureLoading(benchmark::State& state, const std::string& text, Load load, Release release)
{
    CountingAllocator& allocator = startFramework();
    LoadMemory memory;
    for (auto _ : state)
        memory = loadOnce(allocator, text, load, release);
    reportMemory(state, text, memory);
}

Utils::MirellJson* parseJson(const std::string& text)
{
    return Utils::MirellJson::Create(text.data(), text.size());
}

void deleteJson(Utils::MirellJson* json)
{
    Utils::MirellJson::Delete(json);
}

MirellMotion* loadMotionFile(const std::string& text)
{
    return MirellMotion::Create(text.data(), text.size());
}

void deleteMotion(MirellMotion* motion)
{
    AMirellMotion::Delete(motion);
}

void parseMotionJson(benchmark::State& state)
{
    measureLoading(state, fileFor(state), parseJson, deleteJson);
}

void loadMotion(benchmark::State& state)
{
    measureLoading(state, fileFor(state), loadMotionFile, deleteMotion);
}

// The same bytes parsed by the baseline library. Each iteration also parses them
// once with this reader outside the benchmark's timing, so that the ratios come
// from one run: this reader's time and peak memory over the baseline's.
void compareWithRapidjson(benchmark::State& state, const std::string& text)
{
    CountingAllocator& allocator = startFramework();
    const auto parseBaseline = [&allocator](const std::string& bytes) { return parseWithRapidjson(bytes, allocator); };
    LoadMemory baseline;
    LoadMemory reader;
    double baselineSeconds = 0.0;
    double readerSeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        baseline = loadOnce(allocator, text, parseBaseline, deleteRapidjsonDocument);
        const auto baselineEnd = Clock::now();
        state.PauseTiming();
        const auto readerStart = Clock::now();
        reader = loadOnce(allocator, text, parseJson, deleteJson);
        readerSeconds += std::chrono::duration<double>(Clock::now() - readerStart).count();
        baselineSeconds += std::chrono::duration<double>(baselineEnd - start).count();
        state.ResumeTiming();
    }
    reportMemory(state, text, baseline);
    state.counters["reader_time_ratio"] = readerSeconds / baselineSeconds;
    state.counters["reader_peak_ratio"] = reader.peak / baseline.peak;
}

void rapidjsonParseMotion(benchmark::State& state)
{
    compareWithRapidjson(state, fileFor(state));
}

// Files of nothing but the smallest values, the costliest shapes per byte: a
// Curves array of one element written again and again, or a map of short keys.
enum TinyShape { EmptyTexts, EmptyArrays, EmptyObjects, OneNumberArrays, ShortKeys };

const std::string& tinyValuesFile(TinyShape shape)
{
    static std::map<int, std::string> files;
    auto found = files.find(shape);
    if (found != files.end())
        return found->second;
    constexpr int count = 1000000;
    const char* const elements[] = {"\"\"", "[]", "{}", "[0]"};
    std::string text;
    if (shape == ShortKeys) {
        text = "{\"Curves\":[],\"Meta\":{";
        for (int i = 0; i < count; ++i)
            text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
        text += "}}";
    } else {
        text = "{\"Curves\":[";
        for (int i = 0; i < count; ++i)
            text += std::string(i ? "," : "") + elements[shape];
        text += "]}";
    }
    return files.emplace(shape, std::move(text)).first->second;
}

void parseTinyValues(benchmark::State& state)
{
    measureLoading(state, tinyValuesFile(TinyShape(state.range(0))), parseJson, deleteJson);
}

void loadTinyValuesMotion(benchmark::State& state)
{
    measureLoading(state, tinyValuesFile(TinyShape(state.range(0))), loadMotionFile, deleteMotion);
}

void rapidjsonParseTinyValues(benchmark::State& state)
{
    compareWithRapidjson(state, tinyValuesFile(TinyShape(state.range(0))));
}

// The shapes by name: "",  [],  {},  [0],  and a map of short keys "123":0.
void tinyShapes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("shape")->DenseRange(EmptyTexts, ShortKeys)->Unit(benchmark::kMillisecond);
}

// (curves, keys per curve, minified): a 6 MB take of 100 long curves; 5 MB of 8000
// short ones; 5 MB and 9 MB of the minified take, the densest in numbers per byte.
void fileShapes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({100, 3000, 0})
        ->Args({8000, 30, 0})
        ->Args({100, 4000, 1})
        ->Args({100, 6600, 1})
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(parseMotionJson)->Apply(fileShapes);
BENCHMARK(loadMotion)->Apply(fileShapes);
BENCHMARK(rapidjsonParseMotion)->Apply(fileShapes);
BENCHMARK(parseTinyValues)->Apply(tinyShapes);
BENCHMARK(loadTinyValuesMotion)->Apply(tinyShapes);
BENCHMARK(rapidjsonParseTinyValues)->Apply(tinyShapes);

} // namespace
} // namespace AnimationBench

BENCHMARK_MAIN();
