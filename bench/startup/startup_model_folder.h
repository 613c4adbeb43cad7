#pragma once

// Model folders for the start-up measurement: a generated model with its two
// textures as PNG files, written once into the temporary folder.

#include <model_generator/model_generator.h>

#include <QString>

namespace StartupBench {

// The settings file of the folder for `preset`: 2048² textures for the typical model,
// 4096² for the large one.
QString startupModelSettings(ModelGenerator::Preset preset);

} // namespace StartupBench
