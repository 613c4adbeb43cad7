#include "model_folder.h"

#include "animation_files.h"
#include "art_regions.h"
#include "folder_layout.h"
#include "moc_description.h"
#include "motions.h"
#include "settings_file.h"
#include "textures.h"

#include <moc3_writer/moc3_writer.h>

#include <string>

namespace TestModel {
namespace {

FolderFile textFile(const char* path, const std::string& text)
{
    return {QString::fromUtf8(path), QByteArray::fromStdString(text)};
}

} // namespace

std::vector<FolderFile> modelFolderFiles()
{
    const Moc3Writer::Model model = describeModel();
    const Moc3Writer::FileBytes moc = Moc3Writer::writeMoc3(model);

    std::vector<FolderFile> files = {
        textFile(Files::settings, settingsText()),
        {QString::fromUtf8(Files::moc), QByteArray(reinterpret_cast<const char*>(moc.data()), int(moc.size()))},
        textFile(Files::physics, physicsText()),
        textFile(Files::pose, poseText()),
        textFile(Files::displayInfo, displayInfoText(model)),
        textFile(Files::smileExpression, smileExpressionText()),
        textFile(Files::angryExpression, angryExpressionText()),
        textFile(Files::idleMotions[0], motionFileText(idleSway())),
        textFile(Files::idleMotions[1], motionFileText(idleNodAndTalk())),
        textFile(Files::idleMotions[2], motionFileText(idleTiltAndBlush())),
        textFile(Files::tapBodyMotion, motionFileText(tapBody())),
        {QString::fromUtf8(Files::tapBodySound), tapSoundWav()},
    };
    for (int texture = 0; texture < textureCount; ++texture)
        files.push_back({QString::fromUtf8(Files::textures[texture]), texturePng(texture)});
    return files;
}

} // namespace TestModel
