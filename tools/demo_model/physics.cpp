#include "animation_files.h"

#include "model_ids.h"

#include <model_folder_kit/physics_file.h>

#include <vector>

namespace DemoModel {

// Every strand follows the head's turn and tilt and the body's turn. Particles: rest
// place, mobility, delay, acceleration, radius; longer strands swing slower, and the
// crown's lock is short and springy.
std::string physicsText()
{
    using ModelFolderKit::hangingStrand;
    using ModelFolderKit::PhysicsAxis;
    const std::vector<ModelFolderKit::PhysicsInput> head = {
        {Ids::angleX, 60, PhysicsAxis::x, false},
        {Ids::angleZ, 60, PhysicsAxis::angle, false},
        {Ids::bodyAngleX, 40, PhysicsAxis::x, false},
    };
    return ModelFolderKit::physicsFileText({
        hangingStrand("PhysicsSettingFringe", "前髪", head, Ids::hairFront, 1.5,
                      {{0, 1, 1, 1, 0}, {3, 0.95, 0.9, 1.5, 3}}),
        hangingStrand("PhysicsSettingSide", "横髪", head, Ids::hairSide, 1.8,
                      {{0, 1, 1, 1, 0}, {4, 0.9, 0.8, 1.2, 4}, {8, 0.85, 0.8, 1.5, 4}}),
        hangingStrand("PhysicsSettingBack", "後ろ髪", head, Ids::hairBack, 1.4,
                      {{0, 1, 1, 1, 0}, {5, 0.9, 0.6, 1, 5}, {10, 0.85, 0.6, 1.2, 5}}),
        hangingStrand("PhysicsSettingAhoge", "アホ毛", head, Ids::hairAhoge, 2.5,
                      {{0, 1, 1, 1, 0}, {2, 0.95, 1, 2, 2}}),
    });
}

} // namespace DemoModel
