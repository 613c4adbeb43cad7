// The model framework on the test model folder and on a model folder of typical
// size (generated here): loading (settings file to first update) and one update
// with idle motions, an expression, physics and pose running.

#include "typical_model_folder.h"

#include <benchmark/benchmark.h>
#include <tarvik/model/loader.h>
#include <tarvik/model/model.h>

#include <filesystem>
#include <memory>

namespace ModelBench {
namespace {

using namespace Pelora::Tarvik::Framework;

std::filesystem::path testModelFolder()
{
    return std::filesystem::path(VANTOR_TEST_MODEL_DIR) / "testmodel.model3.json";
}

void load(benchmark::State& state, const std::filesystem::path& settings)
{
    for (auto _ : state) {
        Model model(std::make_shared<Loader>(settings));
        model.update();
        benchmark::DoNotOptimize(model.drawables().data());
    }
}

// One 32 ms frame at a time on a clock the benchmark advances.
void update(benchmark::State& state, const std::filesystem::path& settings)
{
    std::int64_t ticks = 1'000'000'000;
    Model model(std::make_shared<Loader>(settings), [&ticks] { return ticks; });
    model.expressions().front()->start();
    model.update();
    for (int warm = 0; warm < 60; ++warm) { // idle motions and the expression fade in
        ticks += 320'000;
        model.update();
    }
    for (auto _ : state) {
        ticks += 320'000;
        model.update();
    }
}

BENCHMARK_CAPTURE(load, test_model, testModelFolder())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, typical, typicalModelSettings())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(update, test_model, testModelFolder())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(update, typical, typicalModelSettings())->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ModelBench

BENCHMARK_MAIN();
