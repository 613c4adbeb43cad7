#pragma once

// Turns a parsed physics file into a rig. The arrays are sized from the file's
// Meta counts; entries that do not fit them, and inputs or outputs of an unknown
// type, are dropped with a warning.

#include "mirell_framework/physics/mirell_physics_rig.h"
#include "mirell_framework/utils/mirell_json_value.h"

namespace Pelora::Mirell::Framework::Physics {

// The rig described by `root`, a JSON object, with its particles as read (not yet
// at rest); null only when memory runs out.
PhysicsRig* readPhysicsRig(Utils::Value& root);

} // namespace Pelora::Mirell::Framework::Physics
