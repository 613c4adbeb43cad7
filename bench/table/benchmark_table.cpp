// Prints the performance table from the benchmark programs' JSON results:
// what | Vantor | baseline | ratio, one row per measured thing, "(not measured)"
// where a benchmark has no result (yet).
//   benchmark_table RESULTS_FOLDER

#include "benchmark_results.h"
#include "framework_start.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace BenchTable {
namespace {

// One figure of a cell: a number of a benchmark's median, shown with its unit.
struct Figure
{
    // The result file's name without ".json", as ReadFolder stores it.
    std::string program;
    // The full run name, arguments included, such as "parseMotionJson/100/6600/1". It is matched
    // exactly.
    std::string benchmark;
    std::string counter; // "" for the real time
    std::string unit;    // how it is printed: "ms", "µs", "MB/s" or a counter's own unit
};

// One table line: a label and three cells. An empty list is a cell with nothing to compare, which
// differs from figures that have no result.
struct Row
{
    std::string what;
    std::vector<Figure> vantor;
    std::vector<Figure> baseline;
    std::vector<Figure> ratio;
};

// Returns an empty string when the value is not found, which cell takes as the sign to skip the
// figure.
std::string formatted(const BenchmarkResults& results, const Figure& figure)
{
    const std::optional<double> value = figure.counter.empty()
                                            ? results.Milliseconds(figure.program, figure.benchmark)
                                            : results.Counter(figure.program, figure.benchmark, figure.counter);
    if (!value)
        return "";
    // Scaling goes by the exact unit text. "µs" is for real times, which arrive in milliseconds,
    // so 0.25 becomes 250. A counter already in microseconds needs a longer unit such as "µs
    // model" to be printed unscaled.
    double shown = *value;
    if (figure.unit == "µs")
        shown *= 1e3;
    else if (figure.unit == "MB/s")
        shown /= 1e6;
    char text[64];
    // About three digits are kept: 123.4 prints as 123, 12.34 as 12.3 and 1.234 as 1.23. snprintf
    // cuts a text too long for the buffer.
    std::snprintf(text, sizeof text,
                  shown >= 100  ? "%.0f %s"
                  : shown >= 10 ? "%.1f %s"
                                : "%.3g %s",
                  shown, figure.unit.c_str());
    return text;
}

// The figures of a cell, joined; "–" for a cell without figures, "(not measured)"
// when none of them was measured.
std::string cell(const BenchmarkResults& results, const std::vector<Figure>& figures)
{
    if (figures.empty())
        return "–";
    std::string text;
    // Missing figures are left out while the others still show, and the comma is added only once
    // some text exists, so a gap leaves no stray separator.
    for (const Figure& figure : figures) {
        const std::string one = formatted(results, figure);
        if (!one.empty())
            text += (text.empty() ? "" : ", ") + one;
    }
    return text.empty() ? "(not measured)" : text;
}

// The JSON reader's speed and peak memory on one file beside the baseline's on the
// same bytes; the baseline's benchmark holds the ratios.
Row jsonReaderRow(const std::string& what, const std::string& reader, const std::string& baseline)
{
    const std::string program = "bench_motion_memory";
    // The braces follow Row's field order. Ratios are the reader's value over the baseline's, so
    // 0.5 × the time means the reader took half as long.
    return {what,
            {{program, reader, "bytes_per_second", "MB/s"},
             {program, reader, "peak_per_file_byte", "B peak per file byte"}},
            {{program, baseline, "bytes_per_second", "MB/s"},
             {program, baseline, "peak_per_file_byte", "B peak per file byte"}},
            {{program, baseline, "reader_time_ratio", "× the time"},
             {program, baseline, "reader_peak_ratio", "× the memory"}}};
}

// Rows print in the order they are added here. Names must match those the benchmark programs
// register: after a rename the table still prints, but the cell says "(not measured)".
std::vector<Row> tableRows()
{
    std::vector<Row> rows;
    for (const char* size : {"small", "typical", "large"}) {
        const std::string update = std::string("update/") + size;
        rows.push_back(
            {std::string("core update, ") + size + " model",
             {{"bench_mirell_core", update, "", "µs"}, {"bench_mirell_core", update, "ns_per_vertex", "ns/vertex"}},
             {{"bench_mirell_core", std::string("copy_update_bytes/") + size, "", "µs"}},
             {{"bench_mirell_core", update, "update_per_copy", "× the copy"},
              {"bench_mirell_core", update, "update_per_floor", "× the bandwidth floor"}}});
    }
    // Each shape is curves/keys/minified, in the order of the benchmark's Args, so "100/6600/1" is
    // 100 curves of 6600 keys, minified. The 100/4000/1 shape is measured too but has no row.
    const std::pair<const char*, const char*> motionShapes[] = {{"9 MB minified motion", "100/6600/1"},
                                                                {"6 MB baked motion", "100/3000/0"},
                                                                {"5 MB motion of 8000 short curves", "8000/30/0"}};
    for (const auto& [what, shape] : motionShapes)
        rows.push_back(jsonReaderRow(std::string("JSON reader, ") + what, std::string("parseMotionJson/") + shape,
                                     std::string("rapidjsonParseMotion/") + shape));
    // The numbers are the values of the TinyShape enum in the motion memory benchmark, so
    // reordering that enum would put these labels on the wrong results.
    const std::pair<const char*, const char*> tinyShapes[] = {{"\"\"", "0"},
                                                              {"[]", "1"},
                                                              {"{}", "2"},
                                                              {"[0]", "3"},
                                                              {"short keys", "4"}};
    // The "shape:" part comes from the benchmark's ArgName, giving "parseTinyValues/shape:3" for
    // [0].
    for (const auto& [what, shape] : tinyShapes)
        rows.push_back(jsonReaderRow(std::string("JSON reader, tiny values ") + what,
                                     std::string("parseTinyValues/shape:") + shape,
                                     std::string("rapidjsonParseTinyValues/shape:") + shape));
    rows.push_back({"model update, typical model", {{"bench_tarvik_framework", "update/typical", "", "µs"}}, {}, {}});
    for (const char* size : {"typical", "large"}) {
        const std::string tick = std::string("tick/") + size;
        // Only the hand-over has a baseline, read from a separate benchmark such as
        // "tick/typical_unchanged".
        rows.push_back({std::string("one tick, ") + size + " model",
                        {{"bench_renderer", tick, "model_us", "µs model"},
                         {"bench_renderer", tick, "entities_us", "µs entities"},
                         {"bench_renderer", tick, "handover_us", "µs hand-over"}},
                        {{"bench_renderer", tick + "_unchanged", "handover_us", "µs hand-over of an unchanged frame"}},
                        {}});
    }
    // The library appends "/iterations:1/manual_time" because the benchmark is registered with
    // Iterations(1) and UseManualTime(), so changing either there means changing the names here.
    const std::string emptyScene = "start-up/empty scene/iterations:1/manual_time";
    for (const char* size : {"typical", "large"}) {
        const std::string snapshot =
            std::string("start-up/vantor-snapshot, ") + size + " model/iterations:1/manual_time";
        // The ratio is the counter from the snapshot's own benchmark, which times the empty scene
        // separately for its baseline, so it need not equal the quotient of the two cells beside
        // it.
        rows.push_back({std::string("vantor-snapshot start-up, ") + size + " model",
                        {{"bench_startup", snapshot, "", "ms"}},
                        {{"bench_startup", emptyScene, "", "ms"}},
                        {{"bench_startup", snapshot, "x_empty_scene", "× the empty scene"}}});
    }
    return rows;
}

} // namespace
} // namespace BenchTable

// Exits with 2 for a wrong argument count and 1 for an unreadable folder. Missing measurements
// still give 0.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: benchmark_table RESULTS_FOLDER\n");
        return 2;
    }
    // Comes before the results are read, because their JSON reader belongs to this framework.
    AnimationBench::startFramework();
    BenchTable::BenchmarkResults results;
    if (!results.ReadFolder(argv[1]))
        return 1;
    // Printed only after the folder was read, so that failure leaves standard output empty. The
    // result is a Markdown table.
    std::printf("| what | Vantor | baseline | ratio |\n|---|---|---|---|\n");
    // The strings returned by cell are temporaries that live until the printf call ends, which
    // keeps their c_str pointers valid.
    for (const BenchTable::Row& row : BenchTable::tableRows())
        std::printf("| %s | %s | %s | %s |\n", row.what.c_str(), BenchTable::cell(results, row.vantor).c_str(),
                    BenchTable::cell(results, row.baseline).c_str(), BenchTable::cell(results, row.ratio).c_str());
    return 0;
}
