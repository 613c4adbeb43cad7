#pragma once

// How inputs turn parameter values into the simulation's translation and angle,
// and how outputs turn a strand's shape back into values. The file names each
// input's and output's kind with a type text.

#include "mirell_framework/physics/mirell_physics_rig.h"
#include "mirell_framework/utils/mirell_json_value.h"

namespace Pelora::Mirell::Framework::Physics {

// `value` within the parameter's range mapped onto `normalization`: the middle of
// the range gives the normalization default, each end the normalization end on its
// side. Negated unless `reflect`.
float normalizedParameterValue(float value, float parameterMinimum, float parameterMaximum,
                               const MirellPhysicsNormalization& normalization, bool reflect);

// Give the entry the type and functions its type text ("X", "Y" or "Angle")
// names; false, leaving it unchanged, for any other text.
bool assignInputType(Utils::Value& typeText, MirellPhysicsInput& input);
bool assignOutputType(Utils::Value& typeText, MirellPhysicsOutput& output);

} // namespace Pelora::Mirell::Framework::Physics
