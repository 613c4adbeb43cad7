#pragma once

// The record read from a model settings file (*.model3.json): the moc, textures,
// physics, pose, display information, motions, expressions and hit areas, every
// file name as written in the file, relative to the settings file's folder.

#include <filesystem>
#include <string>
#include <vector>

namespace Pelora::Mirell::Framework::Ex::Stage2 {
class ModelSetting;
}

namespace Pelora::Tarvik::Framework::Setting {

struct MotionEntry
{
    int id = 0;
    std::string file;
    std::string group;
    std::string sound;
    float fadeIn = -1.0f;  // seconds; -1 when the file has none
    float fadeOut = -1.0f; // seconds; -1 when the file has none
};

struct ExpressionEntry
{
    int id = 0;
    std::string name;
    std::string file;
    std::string dir;
    int index = 0; // position in the file's Expressions array
};

struct HitAreaEntry
{
    std::string name;
    std::string id;
    std::string dir;
    int index = 0; // position in the file's HitAreas array
};

// Motion and expression ids come from two process-wide counters starting at 0;
// ids are never reused.
int nextMotionId();
int nextExpressionId();

class Model
{
public:
    // Settings naming more textures are refused: every texture costs a texture
    // object and its picture's memory in the renderer.
    static constexpr int maximumTextureCount = 64;
    // Settings naming more motion or expression entries are refused: every entry
    // reads and keeps its own copy of its file, even when entries name the same one.
    static constexpr int maximumMotionCount = 1024;
    static constexpr int maximumExpressionCount = 1024;

    // A new record, owned by the caller, from the settings file at `path` with the
    // text `json`. Throws the framework exception "Invalid JSON!" when the text does
    // not parse or names no moc, "Too many textures!", "Too many motions!" or "Too many
    // expressions!" when it names more than the maximum count; nothing is created then.
    static Model* loadFromModel3Json(const std::filesystem::path& path, const std::string& json);

    // Fills the record from valid settings; throws as loadFromModel3Json. Takes a
    // new id for every motion and expression entry.
    Model(std::string dir, std::string fileName, Mirell::Framework::Ex::Stage2::ModelSetting& setting);
    // A record with only `dir` and `fileName`; starts the framework first (see
    // autoSetup).
    Model(std::string dir, std::string fileName);

    // The motion entry with `id`, or -1.
    int motionIndexOf(int id) const;

    std::string dir; // the settings file's folder, ending with a separator
    std::string fileName;
    std::string moc;
    std::vector<std::string> textures;
    std::string pose;
    std::string physics;
    std::string userData;
    std::string displayInfo;
    std::vector<MotionEntry> motions;
    std::vector<ExpressionEntry> expressions;
    std::vector<HitAreaEntry> hitAreas;
};

} // namespace Pelora::Tarvik::Framework::Setting
