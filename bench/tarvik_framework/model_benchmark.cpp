// The model framework on the test model folder and on a model folder of typical
// size (generated here): loading (settings file to first update) and one update
// with idle motions, an expression, physics and pose running.

#include "animation_files.h"

#include <benchmark/benchmark.h>
#include <model_generator/model_generator.h>
#include <moc3_writer/moc3_writer.h>
#include <tarvik/framework/loader.h>
#include <tarvik/model/model.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace ModelBench {
namespace {

using namespace Pelora::Tarvik::Framework;

void writeFile(const std::filesystem::path& path, const std::string& content)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A model folder around the generated typical model: three idle motions of 60
// curves, one expression, physics of 10 four-particle strands and a pose of 3 groups.
std::filesystem::path typicalModelFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path root = std::filesystem::temp_directory_path() / "vantor-bench-typical";
        const Moc3Writer::Model description =
            ModelGenerator::generateModel(ModelGenerator::presetParameters(ModelGenerator::Preset::Typical));
        const Moc3Writer::FileBytes moc = Moc3Writer::writeMoc3(description);
        writeFile(root / "typical.moc3", std::string(moc.begin(), moc.end()));
        AnimationBench::ModelIds ids;
        for (const auto& parameter : description.parameters)
            ids.parameters.push_back(parameter.id);
        for (const auto& part : description.parts)
            ids.parts.push_back(part.id);
        std::ostringstream idle;
        for (int seed = 0; seed < 3; ++seed) {
            const std::string name = "motions/idle_" + std::to_string(seed) + ".motion3.json";
            writeFile(root / name, AnimationBench::motionFile(ids, 60, 3.0f, seed));
            idle << (seed ? "," : "") << "{\"File\":\"" << name << "\"}";
        }
        writeFile(root / "smile.exp3.json", AnimationBench::expressionFile(ids));
        writeFile(root / "typical.physics3.json", AnimationBench::physicsFile(ids, 10, 4));
        writeFile(root / "typical.pose3.json", AnimationBench::poseFile(ids, 3));
        writeFile(root / "typical.model3.json",
                  "{\"Version\":3,\"FileReferences\":{\"Moc\":\"typical.moc3\",\"Physics\":\"typical.physics3.json\","
                  "\"Pose\":\"typical.pose3.json\",\"Expressions\":[{\"Name\":\"smile\",\"File\":\"smile.exp3.json\"}],"
                  "\"Motions\":{\"Idle\":["
                      + idle.str() + "]}}}");
        return root / "typical.model3.json";
    }();
    return folder;
}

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
BENCHMARK_CAPTURE(load, typical, typicalModelFolder())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(update, test_model, testModelFolder())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(update, typical, typicalModelFolder())->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ModelBench

BENCHMARK_MAIN();
