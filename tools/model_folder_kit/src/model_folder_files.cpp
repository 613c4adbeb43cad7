/*
 * Builds the files of a model folder in memory, as pairs of path and bytes, from one
 * ModelDescription. modelFolderFiles first has settingsOf work out the paths, then makes the
 * contents that go with them; an empty path in the settings means that the optional file is left
 * out. Expression, motion and sound paths are not read back from the settings but made again by
 * the same helpers, which keeps the settings file and the folder in step. A final check refuses
 * the list if two paths are equal.
 */
#include "model_folder_kit/model_folder_files.h"

#include "model_folder_kit/png_file.h"

#include <QSet>

#include <stdexcept>
#include <utility>

namespace ModelFolderKit {
namespace {

std::string textureFile(const ModelDescription& model, std::size_t texture)
{
    // Pads to at least two digits: texture 3 gives texture_03.png, and texture 100 gives
    // texture_100.png.
    const QString number = QStringLiteral("%1").arg(texture, 2, 10, QLatin1Char('0'));
    return model.textureFolder + "/texture_" + number.toStdString() + ".png";
}

std::string expressionFile(const ModelExpression& expression)
{
    return "expressions/" + expression.name + ".exp3.json";
}

std::string motionFile(const ModelMotion& motion)
{
    // The group's name is not in the path, so motion names have to be unique across all groups,
    // not just within one.
    return "motions/" + motion.name + ".motion3.json";
}

std::string soundFile(const ModelMotion& motion)
{
    // The sound takes the motion's name, and a motion without sound data gives an empty path.
    return motion.soundWav.isEmpty() ? std::string() : "sounds/" + motion.name + ".wav";
}

// The settings file's name for a file the model has, or empty for one it has not.
std::string fileIf(bool present, const std::string& path)
{
    return present ? path : std::string();
}

SettingsFile settingsOf(const ModelDescription& model)
{
    SettingsFile settings;
    settings.moc = model.name + ".moc3";
    for (std::size_t texture = 0; texture < model.textures.size(); ++texture)
        settings.textures.push_back(textureFile(model, texture));
    // These three paths double as presence flags: modelFolderFiles writes the physics and pose
    // files only if their paths are not empty.
    settings.physics = fileIf(!model.physics.empty(), model.name + ".physics3.json");
    settings.pose = fileIf(!model.pose.groups.empty(), model.name + ".pose3.json");
    settings.displayInfo = fileIf(model.displayNames.has_value(), model.name + ".cdi3.json");
    for (const ModelExpression& expression : model.expressions)
        settings.expressions.push_back({expression.name, expressionFile(expression)});
    for (const ModelMotionGroup& group : model.motionGroups) {
        MotionGroup entries = {group.name, {}};
        for (const ModelMotion& motion : group.motions)
            entries.motions.push_back({motionFile(motion), motion.fadeIn, motion.fadeOut, soundFile(motion)});
        settings.motionGroups.push_back(entries);
    }
    settings.parameterGroups = model.parameterGroups;
    settings.hitAreas = model.hitAreas;
    return settings;
}

FolderFile fileOf(const std::string& path, QByteArray bytes)
{
    return {QString::fromStdString(path), std::move(bytes)};
}

FolderFile textFileOf(const std::string& path, const std::string& text)
{
    return textFile(path.c_str(), text);
}

// Two expressions or motions of one name would write over each other's file.
void refuseSharedNames(const std::vector<FolderFile>& files)
{
    QSet<QString> paths;
    for (const FolderFile& file : files) {
        if (paths.contains(file.path))
            throw std::invalid_argument("the model has two files named " + file.path.toStdString());
        paths.insert(file.path);
    }
}

} // namespace

std::vector<FolderFile> modelFolderFiles(const ModelDescription& model)
{
    // Has to come first, because the file names used below are taken from it.
    const SettingsFile settings = settingsOf(model);
    std::vector<FolderFile> files = {
        textFileOf(model.name + ".model3.json", settingsFileText(settings)),
        mocFile(settings.moc.c_str(), model.moc),
    };
    // settings.textures was filled from the same list in the same order, so one index fits both.
    for (std::size_t texture = 0; texture < model.textures.size(); ++texture)
        files.push_back(fileOf(settings.textures[texture],
                               pngFile(model.textures[texture], QStringLiteral("texture %1").arg(texture))));
    if (!settings.physics.empty())
        files.push_back(textFileOf(settings.physics, physicsFileText(model.physics)));
    if (!settings.pose.empty())
        files.push_back(textFileOf(settings.pose, poseFileText(model.pose.fadeIn, model.pose.groups)));
    // Tests the optional itself, the same condition that set settings.displayInfo, so the path is
    // filled in and the dereference is valid.
    if (model.displayNames)
        files.push_back(textFileOf(settings.displayInfo, displayInfoText(model.moc, *model.displayNames)));
    for (const ModelExpression& expression : model.expressions)
        files.push_back(textFileOf(expressionFile(expression),
                                   expressionFileText(expression.fadeIn, expression.fadeOut, expression.changes)));
    for (const ModelMotionGroup& group : model.motionGroups) {
        for (const ModelMotion& motion : group.motions) {
            files.push_back(textFileOf(motionFile(motion), motionFileText(motion.clip)));
            // The same test as in soundFile, so the path is never empty here.
            if (!motion.soundWav.isEmpty())
                files.push_back(fileOf(soundFile(motion), motion.soundWav));
        }
    }
    // Runs on the full list, so a clash between any two kinds of file is found, and the exception
    // means that the caller gets no partial list.
    refuseSharedNames(files);
    return files;
}

} // namespace ModelFolderKit
