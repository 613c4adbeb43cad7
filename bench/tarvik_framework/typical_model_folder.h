#pragma once

// A model folder around the generated typical model, written once per process to
// the temporary folder: three idle motions of 60 curves, one expression, physics
// of 10 four-particle strands and a pose of 3 groups.

#include <filesystem>

namespace ModelBench {

// Its settings file.
std::filesystem::path typicalModelSettings();

} // namespace ModelBench
