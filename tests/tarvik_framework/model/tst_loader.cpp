// The loader's file access: the files of a model relative to its settings, the
// texts of missing files, and the size limit of each kind of file.

#include "model_folder_fixture.h"
#include "tarvik/framework/exception.h"
#include "tarvik/model/loader.h"
#include "tarvik/setting/settings_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace Pelora::Tarvik::Framework;
using TarvikTest::ModelFolderCopy;
using TarvikTest::StandardOutputCapture;

namespace {

// The what text of the framework exception `call` throws ("" when it throws none).
std::string frameworkError(const std::function<void()>& call)
{
    // Only the framework's Exception is caught. Another type, such as std::out_of_range, passes
    // through to the test.
    try {
        call();
    } catch (const Exception& error) {
        return error.what();
    }
    return "";
}

// Parses the settings and gives the loader the same record the caller gets back. Tests edit that
// record afterwards to steer which files the loader opens.
std::shared_ptr<Setting::Model> recordOf(Loader& loader)
{
    std::shared_ptr<Setting::Model> record(Setting::Model::loadFromModel3Json(loader.path(), loader.readModelJson()));
    loader.setSetting(record);
    return record;
}

} // namespace

TEST(Loader, ReadsTheModelsFilesRelativeToItsSettings)
{
    ModelFolderCopy copy;
    Loader loader(copy.settings());
    EXPECT_EQ(loader.fileName(), "testmodel.model3.json");
    EXPECT_EQ(loader.pathString(), copy.settings().string());
    // The loader knows its path already but has no record yet, so it cannot tell which moc to
    // read.
    EXPECT_EQ(frameworkError([&] { loader.readMoc(); }), "No Setting");

    const auto record = recordOf(loader);
    EXPECT_EQ(loader.readMoc(), copy.read("testmodel.moc3"));
    EXPECT_EQ(loader.textureCount(), 2);
    EXPECT_EQ(loader.texturePaths()[1],
              std::filesystem::path(copy.folder().string() + "/testmodel.2048/texture_01.png"));
    EXPECT_EQ(loader.readTexture(0), copy.read("testmodel.2048/texture_00.png"));
    // With two textures the valid indices are 0 and 1, so the count itself is the first one past
    // the end; the next line tries the other side with -1.
    EXPECT_THROW(loader.readTexture(loader.textureCount()), std::out_of_range);
    EXPECT_THROW(loader.readMotion(-1), std::out_of_range);
    EXPECT_EQ(loader.motionCount(), 4);
    EXPECT_EQ(loader.soundCount(), 1);
    EXPECT_EQ(loader.expressionCount(), 2);
    EXPECT_EQ(loader.readExpression(1), copy.read("expressions/angry.exp3.json"));
    EXPECT_EQ(loader.readPhysics(), copy.read("testmodel.physics3.json"));
    // The index is that of the motion, not of the sound: there is one sound, and the fourth motion
    // names it.
    EXPECT_EQ(loader.readMotionSound(3), copy.read("sounds/tap_body.wav"));
}

TEST(Loader, MissingFilesHaveThreeDifferentTexts)
{
    ModelFolderCopy copy;
    // Only the path is made up here; no such file is written.
    Loader absent(copy.file("nothing.model3.json"));
    {
        StandardOutputCapture capture;
        EXPECT_EQ(frameworkError([&] { absent.readModelJson(); }), "File not exist! path" + absent.path());
        // The exception had no hint, so the banner ends after the what line.
        EXPECT_EQ(capture.text(), "=== tarvik Exception === \nwhat:File not exist! path" + absent.path() + "\n");
    }

    Loader loader(copy.settings());
    const auto record = recordOf(loader);
    // These edits reach the loader through the shared record, without another setSetting.
    record->physics = "missing.physics3.json";
    record->motions[0].file = "missing.physics3.json";
    record->expressions[0].file = "missing.exp3.json";
    record->moc = "";
    EXPECT_EQ(loader.readPhysics(), ""); // optional files just read empty
    EXPECT_EQ(frameworkError([&] { loader.readMotion(0); }),
              "File not exist! path:" + copy.folder().string() + "/missing.physics3.json");
    // "exists" here and "exist" for a motion are compared letter by letter, so the two texts must
    // stay different.
    EXPECT_EQ(frameworkError([&] { loader.readExpression(0); }),
              "File not exists! path:" + copy.folder().string() + "/missing.exp3.json");
    // The moc's "full path" is then the folder itself: it exists, so it is read (as nothing).
    EXPECT_EQ(loader.readMoc(), "");
    // With the folder empty as well as the moc name, nothing is left to join, and the error is
    // about the path instead of a missing file.
    record->dir = "";
    EXPECT_EQ(frameworkError([&] { loader.readMoc(); }), "Path is empty!");
}

TEST(Loader, FilesAboveTheirKindsLimitAreRefused)
{
    ModelFolderCopy copy;
    Loader loader(copy.settings());
    const auto record = recordOf(loader);
    // Sparse files: as large as they claim, without taking the disk.
    const auto sizedFile = [&](const std::string& name, std::uintmax_t size) {
        // The file has to exist before resize_file can stretch it. The name is returned so that
        // the call can be nested where a name is wanted.
        copy.write(name, "");
        std::filesystem::resize_file(copy.file(name), size);
        return name;
    };
    // The expected text for a file one byte above its limit: a limit of 10 would end in "(11
    // bytes, at most 10)".
    const auto tooLarge = [&](const std::string& name, std::uintmax_t limit) {
        return "File too large! path:" + copy.folder().string() + "/" + name + " (" + std::to_string(limit + 1)
               + " bytes, at most " + std::to_string(limit) + ")";
    };
    // One kind of file: `name` writes a file name into the record and `read` makes the loader open
    // it. Both lambdas refer to locals of this test, so the table must not outlive them.
    struct Case
    {
        const char* kind;
        std::uintmax_t limit;
        std::function<void(const std::string&)> name;
        std::function<void()> read;
    };
    const std::vector<Case> cases = {
        {"moc", FileSizeLimit::moc, [&](const std::string& n) { record->moc = n; }, [&] { loader.readMoc(); }},
        {"motion", FileSizeLimit::motion, [&](const std::string& n) { record->motions[0].file = n; },
         [&] { loader.readMotion(0); }},
        {"sound", FileSizeLimit::sound, [&](const std::string& n) { record->motions[3].sound = n; },
         [&] { loader.readMotionSound(3); }},
        {"expression", FileSizeLimit::animationFile, [&](const std::string& n) { record->expressions[0].file = n; },
         [&] { loader.readExpression(0); }},
        {"physics", FileSizeLimit::animationFile, [&](const std::string& n) { record->physics = n; },
         [&] { loader.readPhysics(); }},
        {"pose", FileSizeLimit::animationFile, [&](const std::string& n) { record->pose = n; },
         [&] { loader.readPose(); }},
        {"display information", FileSizeLimit::animationFile, [&](const std::string& n) { record->displayInfo = n; },
         [&] { loader.readDisplayInfo(); }},
        {"texture", FileSizeLimit::texture, [&](const std::string& n) { record->textures[0] = n; },
         [&] { loader.readTexture(0); }},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(kind.kind);
        const std::string name = std::string("large ") + kind.kind;
        kind.name(sizedFile(name, kind.limit + 1));
        EXPECT_EQ(frameworkError(kind.read), tooLarge(name, kind.limit));
        // The record still names the removed file, but later cases read through other fields.
        std::filesystem::remove(copy.file(name));
    }

    // The settings file is read straight from the loader's path, so this case needs a loader of
    // its own and no record.
    Loader settings(copy.file(sizedFile("large.model3.json", FileSizeLimit::settings + 1)));
    EXPECT_EQ(frameworkError([&] { settings.readModelJson(); }),
              tooLarge("large.model3.json", FileSizeLimit::settings));
    // The same loader is used again after the file shrinks by one byte, which shows that the size
    // is checked at each read.
    std::filesystem::resize_file(copy.file("large.model3.json"), FileSizeLimit::settings);
    EXPECT_EQ(settings.readModelJson().size(), FileSizeLimit::settings); // the limit itself is read
}
