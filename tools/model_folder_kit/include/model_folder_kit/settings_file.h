#pragma once

// The model settings file: every other file of the folder, the motion groups, the
// expressions, the eye blink and lip sync parameters and the hit areas.

#include <optional>
#include <string>
#include <vector>

namespace ModelFolderKit {

struct MotionEntry
{
    std::string file;
    std::optional<double> fadeIn; // seconds; absent: the motion file's own
    std::optional<double> fadeOut;
    std::string sound; // empty: none
};

struct MotionGroup
{
    std::string name;
    std::vector<MotionEntry> motions;
};

struct ExpressionEntry
{
    std::string name;
    std::string file;
};

// A named list of parameters, such as "EyeBlink" or "LipSync".
struct ParameterGroup
{
    std::string name;
    std::vector<std::string> parameters;
};

struct HitArea
{
    std::string artMesh;
    std::string name;
};

struct SettingsFile
{
    std::string moc;
    std::vector<std::string> textures;
    std::string physics;     // empty: none
    std::string pose;        // empty: none
    std::string displayInfo; // empty: none
    std::vector<ExpressionEntry> expressions;
    std::vector<MotionGroup> motionGroups;
    std::vector<ParameterGroup> parameterGroups;
    std::vector<HitArea> hitAreas;
};

std::string settingsFileText(const SettingsFile& settings);

} // namespace ModelFolderKit
