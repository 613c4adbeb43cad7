#pragma once

// The medians of the benchmark programs' JSON output, looked up by program and
// benchmark name.

#include <map>
#include <optional>
#include <string>

namespace BenchTable {

class BenchmarkResults
{
public:
    // Reads every "<program>.json" in `folder`; a file that does not parse is
    // reported on stderr and left out. False when the folder cannot be read.
    bool ReadFolder(const std::string& folder);

    // The median's real time in milliseconds, or nothing when it was not measured.
    std::optional<double> Milliseconds(const std::string& program, const std::string& benchmark) const;
    // A counter of the median (bytes_per_second among them), or nothing.
    std::optional<double> Counter(const std::string& program, const std::string& benchmark,
                                  const std::string& counter) const;

private:
    bool ReadFile(const std::string& program, const std::string& path);

    // Per program and benchmark: the median's numbers by name, its real time in ms
    // as "real_time_ms".
    std::map<std::string, std::map<std::string, std::map<std::string, double>>> m_medians;
};

} // namespace BenchTable
