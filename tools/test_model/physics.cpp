/*
 * Makes the physics text from two hanging strands that read the same inputs, one driving the front
 * hair parameter and the other the side hair.
 */
#include "animation_files.h"

#include "model_ids.h"

#include <model_folder_kit/physics_file.h>

#include <vector>

namespace TestModel {
namespace {

using ModelFolderKit::PhysicsAxis;

// Both strands read the head turn and tilt and the body turn.
std::vector<ModelFolderKit::PhysicsInput> headAndBodyInputs()
{
    // The two x inputs carry 60 and 40, 100 together; the tilt is alone on the angle axis.
    return {
        {Ids::angleX, 60, PhysicsAxis::x, false},
        {Ids::angleZ, 60, PhysicsAxis::angle, false},
        {Ids::bodyAngleX, 40, PhysicsAxis::x, false},
    };
}

} // namespace

std::string physicsText()
{
    using ModelFolderKit::hangingStrand;
    // In each later row the first number is the one above plus the row's own last number, as in 0,
    // 0 + 4 = 4, 4 + 4 = 8.
    return ModelFolderKit::physicsFileText({
        hangingStrand("PhysicsSettingFront", "前髪", headAndBodyInputs(), Ids::hairFront, 1.5,
                      {{0, 1, 1, 1, 0}, {3, 0.95, 0.9, 1.5, 3}}),
        hangingStrand("PhysicsSettingSide", "横髪", headAndBodyInputs(), Ids::hairSide, 1.2,
                      {{0, 1, 1, 1, 0}, {4, 0.9, 0.8, 1.2, 4}, {8, 0.85, 0.8, 1.5, 4}}),
    });
}

} // namespace TestModel
