/*
 * Turns benchmark result files into a nested map, from program to benchmark to named number, and
 * answers lookups from it. The folder scan hands each matching file to ReadFile, which keeps only
 * median entries. Lookups go through find, so asking for an unmeasured benchmark adds nothing to
 * the map and returns an empty optional.
 */
#include "benchmark_results.h"

#include <mirell_framework/utils/mirell_json.h>

#include <dirent.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace BenchTable {
namespace {

using namespace Pelora::Mirell::Framework::Utils;

// Milliseconds per one of the benchmark library's time units.
double millisecondsPer(const std::string& unit)
{
    if (unit == "ns")
        return 1e-6;
    if (unit == "us")
        return 1e-3;
    if (unit == "s")
        return 1e3;
    // "ms" and unlisted units pass through unscaled.
    return 1.0;
}

const std::string jsonSuffix = ".json";

} // namespace

bool BenchmarkResults::ReadFolder(const std::string& folder)
{
    DIR* directory = opendir(folder.c_str());
    if (!directory) {
        std::fprintf(stderr, "benchmark_table: cannot read the folder %s\n", folder.c_str());
        return false;
    }
    while (const dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        // The strict size test drops a file named just ".json", which has no program name, and
        // keeps the subtraction from wrapping below zero. "bench_startup.json" becomes program
        // "bench_startup".
        if (name.size() > jsonSuffix.size()
            && name.compare(name.size() - jsonSuffix.size(), jsonSuffix.size(), jsonSuffix) == 0)
            ReadFile(name.substr(0, name.size() - jsonSuffix.size()), folder + "/" + name);
    }
    closedir(directory);
    return true;
}

bool BenchmarkResults::ReadFile(const std::string& program, const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Buffer iterators leave the stream's state alone, so testing `file` here tells whether it
    // opened.
    MirellJson* json = file ? MirellJson::Create(text.data(), text.size()) : nullptr;
    if (!json) {
        std::fprintf(stderr, "benchmark_table: %s is not a benchmark result\n", path.c_str());
        return false;
    }
    Value& benchmarks = json->GetRoot()["benchmarks"];
    for (int i = 0; i < benchmarks.GetSize(); ++i) {
        Value& run = benchmarks[i];
        if (!run["aggregate_name"].Equals("median"))
            continue;
        // run_name is the key because the library adds "_median" to an aggregate's plain name,
        // which lookups would then miss.
        std::map<std::string, double>& numbers = m_medians[program][run["run_name"].GetRawString()];
        for (const auto& key : run.GetKeys()) {
            Value& value = run[key.GetRawString()];
            if (value.IsFloat())
                numbers[key.GetRawString()] = double(value.ToFloat());
        }
        // Stored beside the raw real_time, which stays in its own unit: 250 with "us" gives 0.25
        // here.
        numbers["real_time_ms"] = double(run["real_time"].ToFloat()) * millisecondsPer(run["time_unit"].GetRawString());
    }
    // Released last, since the Value references above point into this tree.
    MirellJson::Delete(json);
    return true;
}

std::optional<double> BenchmarkResults::Milliseconds(const std::string& program, const std::string& benchmark) const
{
    return Counter(program, benchmark, "real_time_ms");
}

std::optional<double> BenchmarkResults::Counter(const std::string& program, const std::string& benchmark,
                                                const std::string& counter) const
{
    const auto programFound = m_medians.find(program);
    if (programFound == m_medians.end())
        return std::nullopt;
    const auto benchmarkFound = programFound->second.find(benchmark);
    if (benchmarkFound == programFound->second.end())
        return std::nullopt;
    const auto counterFound = benchmarkFound->second.find(counter);
    if (counterFound == benchmarkFound->second.end())
        return std::nullopt;
    return counterFound->second;
}

} // namespace BenchTable
