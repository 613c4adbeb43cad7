// The files made from a model description: their names, what the settings file says
// of them, the files a description leaves out, and descriptions that would write two
// files under one name.

#include <model_folder_kit/model_folder_files.h>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using namespace ModelFolderKit;

ModelMotion stillMotion(const std::string& name)
{
    ModelMotion motion;
    motion.name = name;
    motion.clip.duration = 1;
    motion.clip.curves = {MotionCurve::parameter("ParamAngle", 0).linear(1, 0)};
    return motion;
}

// A model with nothing but what every folder has: the settings file and the moc.
ModelDescription bareModel()
{
    ModelDescription model;
    model.name = "small";
    model.textureFolder = "small.512";
    model.moc.parameters.push_back({"ParamAngle", -30, 30, 0});
    Moc3Writer::Part part;
    part.id = "PartBody";
    part.drawOrders = {500};
    model.moc.parts.push_back(part);
    return model;
}

ModelDescription fullModel()
{
    ModelDescription model = bareModel();
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    model.textures = {picture, picture};
    model.expressions = {{"smile", 0.5, 0.5, {{"ParamAngle", 10, Blend::add}}}};
    ModelMotion tap = stillMotion("tap");
    tap.soundWav = "RIFF";
    model.motionGroups = {{"Idle", {stillMotion("idle")}}, {"Tap", {tap}}};
    model.physics = {hangingStrand("Strand", "strand", {{"ParamAngle"}}, "ParamAngle", 1, {{}, {1}})};
    model.pose = {0.5, {{{"PartBody", {}}}}};
    model.displayNames = DisplayNames{{{"ParamAngle", {"Angle", ""}}}, {}, {{"PartBody", "Body"}}};
    return model;
}

QStringList pathsOf(const std::vector<FolderFile>& files)
{
    QStringList paths;
    for (const FolderFile& file : files)
        paths << file.path;
    paths.sort();
    return paths;
}

QJsonObject fileReferencesOf(const std::vector<FolderFile>& files)
{
    for (const FolderFile& file : files) {
        if (file.path == QStringLiteral("small.model3.json"))
            return QJsonDocument::fromJson(file.bytes).object()["FileReferences"].toObject();
    }
    ADD_FAILURE() << "no settings file";
    return {};
}

TEST(ModelFolderFiles, NamesEveryFileAfterTheModelAndTheSettingsFileNamesThemAll)
{
    const std::vector<FolderFile> files = modelFolderFiles(fullModel());
    EXPECT_EQ(pathsOf(files),
              QStringList({"expressions/smile.exp3.json", "motions/idle.motion3.json", "motions/tap.motion3.json",
                           "small.512/texture_00.png", "small.512/texture_01.png", "small.cdi3.json", "small.moc3",
                           "small.model3.json", "small.physics3.json", "small.pose3.json", "sounds/tap.wav"}));

    const QJsonObject references = fileReferencesOf(files);
    EXPECT_EQ(references["Moc"].toString(), "small.moc3");
    EXPECT_EQ(references["Textures"].toArray(), QJsonArray({"small.512/texture_00.png", "small.512/texture_01.png"}));
    EXPECT_EQ(references["Physics"].toString(), "small.physics3.json");
    EXPECT_EQ(references["Pose"].toString(), "small.pose3.json");
    EXPECT_EQ(references["DisplayInfo"].toString(), "small.cdi3.json");
    EXPECT_EQ(references["Expressions"].toArray()[0].toObject()["File"].toString(), "expressions/smile.exp3.json");
    const QJsonObject motions = references["Motions"].toObject();
    EXPECT_EQ(motions["Idle"].toArray()[0].toObject(), QJsonObject({{"File", "motions/idle.motion3.json"}}));
    EXPECT_EQ(motions["Tap"].toArray()[0].toObject()["Sound"].toString(), "sounds/tap.wav");
}

TEST(ModelFolderFiles, LeavesOutTheFilesTheDescriptionHasNothingFor)
{
    const std::vector<FolderFile> files = modelFolderFiles(bareModel());
    EXPECT_EQ(pathsOf(files), QStringList({"small.moc3", "small.model3.json"}));
    const QJsonObject references = fileReferencesOf(files);
    for (const char* key : {"Physics", "Pose", "DisplayInfo"})
        EXPECT_FALSE(references.contains(key)) << key;
    EXPECT_TRUE(references["Textures"].toArray().isEmpty());
}

TEST(ModelFolderFiles, RefusesTwoFilesOfOneName)
{
    const struct
    {
        const char* what;
        std::function<void(ModelDescription&)> change;
    } cases[] = {
        {"two expressions of one name",
         [](ModelDescription& model) { model.expressions.push_back(model.expressions[0]); }},
        {"one motion name in two groups",
         [](ModelDescription& model) { model.motionGroups[1].motions.push_back(stillMotion("idle")); }},
    };
    for (const auto& refused : cases) {
        ModelDescription model = fullModel();
        refused.change(model);
        EXPECT_THROW(modelFolderFiles(model), std::invalid_argument) << refused.what;
    }
}

} // namespace
