/*
 * Writes the settings JSON that ties a model folder together: the moc, textures and other files,
 * then parameter groups and hit areas. File names are written as given, without a check that the
 * files exist. Single optional entries are left out when empty, while lists are written even with
 * nothing in them.
 */
#include "model_folder_kit/settings_file.h"

#include "model_folder_kit/json_writer.h"

namespace ModelFolderKit {
namespace {

void addFileUnlessEmpty(Json::Object& references, const char* key, const std::string& file)
{
    if (!file.empty())
        references.push_back({key, file});
}

Json::Value motionOf(const MotionEntry& motion)
{
    Json::Object entry = {{"File", motion.file}};
    // Tests whether a fade is set, not its value, so a fade of 0 is still written.
    if (motion.fadeIn)
        entry.push_back({"FadeInTime", *motion.fadeIn});
    if (motion.fadeOut)
        entry.push_back({"FadeOutTime", *motion.fadeOut});
    if (!motion.sound.empty())
        entry.push_back({"Sound", motion.sound});
    return entry;
}

} // namespace

std::string settingsFileText(const SettingsFile& settings)
{
    // These two keys are written in any case, even for an empty moc name or no textures.
    Json::Object references = {{"Moc", settings.moc},
                               {"Textures", Json::Array(settings.textures.begin(), settings.textures.end())}};
    addFileUnlessEmpty(references, "Physics", settings.physics);
    addFileUnlessEmpty(references, "Pose", settings.pose);
    addFileUnlessEmpty(references, "DisplayInfo", settings.displayInfo);

    Json::Array expressions;
    for (const ExpressionEntry& expression : settings.expressions)
        expressions.push_back(Json::Object{{"Name", expression.name}, {"File", expression.file}});
    references.push_back({"Expressions", expressions});

    // Motions is an object keyed by group name, unlike the arrays around it. Group names must be
    // unique, since a repeated one would give a repeated key.
    Json::Object motions;
    for (const MotionGroup& group : settings.motionGroups) {
        Json::Array entries;
        for (const MotionEntry& motion : group.motions)
            entries.push_back(motionOf(motion));
        motions.push_back({group.name, entries});
    }
    references.push_back({"Motions", motions});

    Json::Array groups;
    for (const ParameterGroup& group : settings.parameterGroups) {
        groups.push_back(Json::Object{{"Target", "Parameter"},
                                      {"Name", group.name},
                                      {"Ids", Json::Array(group.parameters.begin(), group.parameters.end())}});
    }
    Json::Array hitAreas;
    // The Id is that of the art mesh that serves as the area.
    for (const HitArea& area : settings.hitAreas)
        hitAreas.push_back(Json::Object{{"Id", area.artMesh}, {"Name", area.name}});
    return Json::format(
        Json::Object{{"Version", 3}, {"FileReferences", references}, {"Groups", groups}, {"HitAreas", hitAreas}});
}

} // namespace ModelFolderKit
