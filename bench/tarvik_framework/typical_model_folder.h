#pragma once

// A model folder around a generated preset model, written once per process and
// preset to the temporary folder: three idle motions of 60 curves, one expression,
// physics of 10 four-particle strands and a pose of 3 groups.

#include <model_generator/model_generator.h>

#include <filesystem>

namespace ModelBench {

// Its settings file.
std::filesystem::path modelSettings(ModelGenerator::Preset preset);
std::filesystem::path typicalModelSettings();

} // namespace ModelBench
