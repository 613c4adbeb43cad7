/*
 * Assembles the whole demo folder in memory as a list of paths and contents, which main hands to
 * runFolderProgram. Paths come from folder_layout.h, so the files land under the names the
 * settings use.
 */
#include "model_folder.h"

#include "animation_files.h"
#include "folder_layout.h"
#include "moc_description.h"
#include "motions.h"
#include "sprite_sheet.h"
#include "textures.h"

#include <string>
#include <utility>

namespace DemoModel {

using ModelFolderKit::FolderFile;
using ModelFolderKit::mocFile;
using ModelFolderKit::motionFileText;
using ModelFolderKit::textFile;

std::vector<FolderFile> modelFolderFiles()
{
    // Described once and used for both the display information and the moc, so the two cannot
    // disagree.
    const Moc3Writer::Model model = describeModel();
    const std::pair<const char*, std::string> texts[] = {
        {Files::settings, settingsText()},
        {Files::physics, physicsText()},
        {Files::pose, poseText()},
        {Files::displayInfo, displayInfoText(model)},
        {Files::smileExpression, smileExpressionText()},
        {Files::surprisedExpression, surprisedExpressionText()},
        {Files::idleMotions[0], motionFileText(idleHumming())},
        {Files::idleMotions[1], motionFileText(idleLookAround())},
        {Files::waveMotion, motionFileText(wave())},
    };

    // The moc comes first, then the texts in table order, then the textures.
    std::vector<FolderFile> files = {mocFile(Files::moc, model)};
    for (const auto& [path, text] : texts)
        files.push_back(textFile(path, text));
    // One index picks both path and image, so textureCount must not exceed the entries in
    // Files::textures.
    for (int texture = 0; texture < textureCount; ++texture)
        files.push_back({QString::fromUtf8(Files::textures[texture]), texturePng(texture)});
    return files;
}

} // namespace DemoModel
