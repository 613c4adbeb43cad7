// How the time of reading a file grows with the number of keys and ids it holds:
// a map of many keys, a settings file of many motion groups and eye-blink ids, and
// a motion of many curves with ids of their own. Each should grow about linearly
// with its count (compare the rows of one benchmark).

#include "animation_files.h"
#include "framework_start.h"

#include <benchmark/benchmark.h>
#include <mirell_framework/framework/mirell_framework.h>
#include <mirell_framework/motion/mirell_motion.h>
#include <mirell_framework/setting/mirell_model_setting_json.h>
#include <mirell_framework/utils/mirell_json.h>

#include <map>
#include <stdexcept>
#include <string>

namespace AnimationBench {
namespace {

using namespace Pelora::Mirell::Framework;

// A file made once per count by `make`.
template <typename Make>
const std::string& fileFor(std::map<long, std::string>& files, long count, Make make)
{
    auto found = files.find(count);
    if (found == files.end())
        found = files.emplace(count, make(int(count))).first;
    return found->second;
}

// {"Key0": 0, ...} with every key named twice, the second time later in the file.
std::string mapOfManyKeys(int count)
{
    std::string text = "{";
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < count / 2; ++i)
            text +=
                std::string(text.size() > 1 ? ", \"Key" : "\"Key") + std::to_string(i) + "\": " + std::to_string(round);
    }
    return text + "}";
}

// Settings naming `count` motion groups of one motion each, and an eye-blink group
// of `count` parameter ids.
std::string settingsOfManyGroups(int count)
{
    std::string motions;
    std::string ids;
    for (int i = 0; i < count; ++i) {
        motions += (i ? ", \"Group" : "\"Group") + std::to_string(i) + "\": [{\"File\": \"m" + std::to_string(i)
                   + ".motion3.json\"}]";
        ids += (i ? ", \"ParamBlink" : "\"ParamBlink") + std::to_string(i) + "\"";
    }
    return "{\"Version\": 3, \"FileReferences\": {\"Moc\": \"m.moc3\", \"Motions\": {" + motions
           + "}}, \"Groups\": [{\"Target\": \"Parameter\", \"Name\": \"EyeBlink\", \"Ids\": [" + ids + "]}]}";
}

void parseMapOfManyKeys(benchmark::State& state)
{
    startFramework();
    static std::map<long, std::string> files;
    const std::string& text = fileFor(files, state.range(0), mapOfManyKeys);
    for (auto _ : state) {
        Utils::MirellJson* json = Utils::MirellJson::Create(text.data(), text.size());
        if (!json)
            throw std::runtime_error("the generated map does not parse");
        benchmark::DoNotOptimize(json->GetRoot()["Key1"].ToInt());
        Utils::MirellJson::Delete(json);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * state.range(0));
}

void readSettingsOfManyGroups(benchmark::State& state)
{
    startFramework();
    static std::map<long, std::string> files;
    const std::string& text = fileFor(files, state.range(0), settingsOfManyGroups);
    for (auto _ : state) {
        MirellModelSettingJson setting(text.data(), text.size());
        int motions = 0;
        for (int g = 0; g < setting.GetMotionGroupCount(); ++g) {
            const char* group = setting.GetMotionGroupName(g);
            for (int j = 0; j < setting.GetMotionCount(group); ++j)
                motions += setting.GetMotionFileName(group, j)[0] != '\0';
        }
        for (int i = 0; i < setting.GetEyeBlinkParameterCount(); ++i)
            benchmark::DoNotOptimize(setting.GetEyeBlinkParameterId(i));
        if (motions != state.range(0))
            throw std::runtime_error("the generated settings do not read");
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * state.range(0));
}

void loadMotionOfManyIds(benchmark::State& state)
{
    startFramework();
    static std::map<long, std::string> files;
    const std::string& text = fileFor(files, state.range(0), [](int count) { return bakedMotionFile(count, 2); });
    for (auto _ : state) {
        MirellMotion* motion = MirellMotion::Create(text.data(), text.size());
        if (!motion)
            throw std::runtime_error("the generated motion does not load");
        AMirellMotion::Delete(motion);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * state.range(0));
}

BENCHMARK(parseMapOfManyKeys)->Arg(10000)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(readSettingsOfManyGroups)->Arg(10000)->Arg(40000)->Arg(200000)->Unit(benchmark::kMillisecond);
// At most 32767 curves are read; more ids than that stop being read, not slower.
BENCHMARK(loadMotionOfManyIds)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace AnimationBench

BENCHMARK_MAIN();
