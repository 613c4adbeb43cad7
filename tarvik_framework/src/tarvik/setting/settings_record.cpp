/*
 * Turns settings text into a plain record that stands on its own. Loading wraps the text in a
 * temporary ModelSetting, and the constructor copies the strings and numbers out of it. The
 * validity and count checks come before the first entry is made, so refused settings use up no
 * ids.
 */
#include "tarvik/setting/settings_record.h"

#include "tarvik/framework/auto_setup.h"
#include "tarvik/framework/exception.h"
#include "tarvik/setting/settings_reader.h"

#include <string>
#include <utility>

namespace Pelora::Tarvik::Framework::Setting {
namespace {

using Mirell::Framework::Ex::Stage2::ModelSetting;

void requireValid(ModelSetting& setting)
{
    if (!setting.IsValid())
        TARVIK_THROW("Invalid JSON!", "");
}

void requireAtMost(const char* what, int count, int maximum)
{
    if (count > maximum)
        TARVIK_THROW(std::string("Too many ") + what + "! count:" + std::to_string(count) + ", at most "
                         + std::to_string(maximum),
                     "");
}

// Sums over the groups because the reader counts motions per group name. The limit therefore holds
// for the whole model: groups of 600 and 500 motions give 1100, which is over 1024.
int motionEntryCount(ModelSetting& setting)
{
    int count = 0;
    for (int g = 0; g < setting.GetMotionGroupCount(); ++g)
        count += setting.GetMotionCount(setting.GetMotionGroupName(g));
    return count;
}

} // namespace

Model* Model::loadFromModel3Json(const std::filesystem::path& path, const std::string& json)
{
    ModelSetting setting(json.data(), json.size());
    requireValid(setting);
    // The folder keeps its trailing separator, so file names join by concatenation.
    std::string dir = std::filesystem::path(path).remove_filename().string();
    // For models/a/a.model3.json, dir is models/a/ and fileName is a.model3.json. If the
    // constructor throws, the new expression frees the memory itself.
    return new Model(std::move(dir), path.filename().string(), setting);
}

Model::Model(std::string folder, std::string settingsFileName, ModelSetting& setting)
    : dir(std::move(folder))
    , fileName(std::move(settingsFileName))
{
    // Repeated here because this constructor is public and can be reached without
    // loadFromModel3Json.
    requireValid(setting);
    requireAtMost("textures", setting.GetTextureCount(), maximumTextureCount);
    requireAtMost("motions", motionEntryCount(setting), maximumMotionCount);
    requireAtMost("expressions", setting.GetExpressionCount(), maximumExpressionCount);
    moc = setting.GetMocFileName();
    for (int i = 0; i < setting.GetTextureCount(); ++i)
        textures.emplace_back(setting.GetTextureFileName(i));
    pose = setting.GetPoseFileName();
    physics = setting.GetPhysicsFileName();
    userData = setting.GetUserDataFileName();
    displayInfo = setting.GetDisplayInfoFileName();

    for (int g = 0; g < setting.GetMotionGroupCount(); ++g) {
        // The copy serves as the key of every query below and is stored in each entry of the
        // group.
        const std::string group = setting.GetMotionGroupName(g);
        for (int j = 0; j < setting.GetMotionCount(group.c_str()); ++j) {
            MotionEntry entry;
            entry.id = nextMotionId();
            entry.file = setting.GetMotionFileName(group.c_str(), j);
            entry.group = group;
            entry.sound = setting.GetMotionSoundFileName(group.c_str(), j);
            entry.fadeIn = setting.GetMotionFadeInTime(group.c_str(), j);
            entry.fadeOut = setting.GetMotionFadeOutTime(group.c_str(), j);
            motions.push_back(std::move(entry));
        }
    }

    for (int i = 0; i < setting.GetExpressionCount(); ++i)
        expressions.push_back(
            {nextExpressionId(), setting.GetExpressionName(i), setting.GetExpressionFileName(i), dir, i});

    for (int i = 0; i < setting.GetHitAreaCount(); ++i)
        hitAreas.push_back({setting.GetHitAreaName(i), setting.GetHitAreaId(i)->GetString().GetRawString(), dir, i});
}

Model::Model(std::string folder, std::string settingsFileName)
    : dir(std::move(folder))
    , fileName(std::move(settingsFileName))
{
    autoSetup();
}

// Linear search from a process-wide id to a position in this model. If an earlier model took
// motion ids 0 to 2, the next model's first motion has id 3 but index 0.
int Model::motionIndexOf(int id) const
{
    for (std::size_t i = 0; i < motions.size(); ++i) {
        if (motions[i].id == id)
            return int(i);
    }
    return -1;
}

} // namespace Pelora::Tarvik::Framework::Setting
