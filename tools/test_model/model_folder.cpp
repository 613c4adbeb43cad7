/*
 * Builds the model folder as a list of file names and contents, without touching the disk. One
 * model description feeds both the moc file and the display info; the other texts come from
 * functions of their own, and the textures follow last. An exception from any of them leaves
 * before the list is returned, so a caller gets every file or none.
 */
#include "model_folder.h"

#include "animation_files.h"
#include "art_regions.h"
#include "folder_layout.h"
#include "moc_description.h"
#include "motions.h"
#include "settings_file.h"
#include "textures.h"

namespace TestModel {

using ModelFolderKit::FolderFile;
using ModelFolderKit::mocFile;
using ModelFolderKit::textFile;

std::vector<FolderFile> modelFolderFiles()
{
    const Moc3Writer::Model model = describeModel();

    std::vector<FolderFile> files = {
        textFile(Files::settings, settingsText()),
        mocFile(Files::moc, model),
        textFile(Files::physics, physicsText()),
        textFile(Files::pose, poseText()),
        textFile(Files::displayInfo, displayInfoText(model)),
        textFile(Files::smileExpression, smileExpressionText()),
        textFile(Files::angryExpression, angryExpressionText()),
        textFile(Files::idleMotions[0], ModelFolderKit::motionFileText(idleSway())),
        textFile(Files::idleMotions[1], ModelFolderKit::motionFileText(idleNodAndTalk())),
        textFile(Files::idleMotions[2], ModelFolderKit::motionFileText(idleTiltAndBlush())),
        textFile(Files::tapBodyMotion, ModelFolderKit::motionFileText(tapBody())),
        {QString::fromUtf8(Files::tapBodySound), tapSoundWav()},
    };
    // The index picks both the file name and the picture, so textureCount must not exceed the
    // number of names in Files::textures.
    for (int texture = 0; texture < textureCount; ++texture)
        files.push_back({QString::fromUtf8(Files::textures[texture]), texturePng(texture)});
    return files;
}

} // namespace TestModel
