#pragma once

// Everything a model folder holds, as one description: the moc, the texture
// pictures, the expressions, the motions with their sounds, the physics, the pose,
// the display names and what the settings file adds. The kit names every file after
// the model and writes them all (model_folder_files.h):
//
//     name.model3.json, name.moc3, name.physics3.json, name.pose3.json, name.cdi3.json,
//     <textureFolder>/texture_00.png ..., expressions/<expression>.exp3.json,
//     motions/<motion>.motion3.json, sounds/<motion>.wav

#include "model_folder_kit/display_info_file.h"
#include "model_folder_kit/expression_file.h"
#include "model_folder_kit/motion_clip.h"
#include "model_folder_kit/physics_file.h"
#include "model_folder_kit/pose_file.h"
#include "model_folder_kit/settings_file.h"

#include <moc3_writer/model.h>

#include <QByteArray>
#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace ModelFolderKit {

struct ModelExpression
{
    std::string name; // also the file's name
    double fadeIn = 0.5;
    double fadeOut = 0.5;
    std::vector<ParameterChange> changes;
};

struct ModelMotion
{
    std::string name; // the file's name, and the sound's
    MotionClip clip;
    std::optional<double> fadeIn; // seconds; absent: the motion file's own
    std::optional<double> fadeOut;
    QByteArray soundWav; // empty: no sound
};

struct ModelMotionGroup
{
    std::string name;
    std::vector<ModelMotion> motions;
};

struct ModelPose
{
    double fadeIn = 0.5;
    std::vector<PoseGroup> groups; // none: no pose file
};

struct ModelDescription
{
    std::string name;          // the start of the model's own file names
    std::string textureFolder; // relative to the model folder
    Moc3Writer::Model moc;
    std::vector<QImage> textures; // in texture index order
    std::vector<ModelExpression> expressions;
    std::vector<ModelMotionGroup> motionGroups;
    std::vector<PhysicsSetting> physics; // none: no physics file
    ModelPose pose;
    std::optional<DisplayNames> displayNames; // absent: no display information file
    std::vector<ParameterGroup> parameterGroups;
    std::vector<HitArea> hitAreas;
};

} // namespace ModelFolderKit
