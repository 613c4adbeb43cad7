// The model: loading every file of a model folder, the per-frame update with its
// clock, overrides, expressions and idle motions, adding and removing motions,
// and the failures that refuse a model.

#include "message_log.h"
#include "model_folder_fixture.h"
#include "tarvik/framework/exception.h"
#include "tarvik/model/loader.h"
#include "tarvik/model/model.h"
#include "tarvik/model/simple_model.h"
#include "tarvik/setting/settings_record.h"

#include <mirell_framework/model/mirell_model.h>
#include <mirell_framework/motion/mirell_motion_manager.h>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

using namespace Pelora::Tarvik::Framework;
using TarvikTest::ModelFolderCopy;
using TarvikTest::StandardOutputCapture;

namespace {

// A clock the test moves by hand, in 100-nanosecond ticks.
struct ManualClock
{
    // The clock starts at 100 seconds, so a test can step it backwards and still have positive
    // ticks.
    std::int64_t ticks = 1'000'000'000;
    // The returned function captures this and reads ticks at each call. The clock must therefore
    // outlive every model that uses it and must not move in memory.
    FrameClock function()
    {
        return [this] { return ticks; };
    }
    // The cast cuts off the fraction: 1/30 of a second becomes 333,333 ticks.
    void advanceSeconds(double seconds) { ticks += std::int64_t(seconds * 1e7); }
};

// Exceptions from the loader or the model pass through to the caller, which loadError() relies on.
std::unique_ptr<Model> loadModel(const std::filesystem::path& settings, ManualClock& clock)
{
    return std::make_unique<Model>(std::make_shared<Loader>(settings), clock.function());
}

// Returns the message of the refusal, or an empty string when the model loads, so comparing it
// with an expected message fails in that case too.
std::string loadError(const std::filesystem::path& settings)
{
    ManualClock clock;
    try {
        loadModel(settings, clock);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// Gives access to a parameter that the model owns, so the reference must not be used after the
// model is gone. An unknown id throws, which ends the test with the id in the message.
Parameter& parameter(const Model& model, const std::string& id)
{
    for (const auto& view : model.parameters()) {
        if (view->id() == id)
            return *view;
    }
    throw std::runtime_error("no parameter " + id);
}

// Runs `frames` updates of `seconds` each.
void play(Model& model, ManualClock& clock, int frames, double seconds = 1.0 / 30.0)
{
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the update, so each update sees a full frame. The first update of
        // a model only records the time, which is why tests call update() once before playing.
        clock.advanceSeconds(seconds);
        model.update();
    }
}

// A valid motion of 40 MB (mostly spaces) that the settings name eight times.
void namingOneLargeMotionEightTimes(const ModelFolderCopy& copy)
{
    const std::string motion = copy.read("motions/idle_01.motion3.json");
    // The new opening brace replaces the one that substr(1) drops, so the spaces lie inside the
    // object and the JSON stays valid.
    copy.write("motions/large.motion3.json", "{" + std::string(40 * 1024 * 1024, ' ') + motion.substr(1));
    std::string entries;
    // The comma goes in front of each entry except the first, so the array has no trailing comma.
    for (int i = 0; i < 8; ++i)
        entries += std::string(i ? "," : "") + R"({"File": "motions/large.motion3.json"})";
    // One copy is 41,943,040 bytes. Six add up to 251,658,240, still under the limit of
    // 268,435,456, and the seventh goes over it, although the folder holds the file only once.
    copy.write("testmodel.model3.json",
               R"({"Version": 3, "FileReferences": {"Moc": "testmodel.moc3", "Motions": {"Idle": [)" + entries
                   + "]}}}");
}

} // namespace

TEST(Model, LoadsEveryFileOfTheFolder)
{
    // Declared before the model so that it is destroyed after it; the model keeps a function that
    // reads this clock.
    ManualClock clock;
    const auto model = loadModel(TarvikTest::testModelSettings(), clock);
    EXPECT_EQ(model->drawables().size(), 12u);
    EXPECT_EQ(model->parameters().size(), 15u);
    EXPECT_EQ(model->parts().size(), 9u);
    EXPECT_EQ(model->motions().size(), 4u);
    EXPECT_EQ(model->expressions().size(), 2u);
    EXPECT_EQ(model->texturePaths().size(), 2u);
    EXPECT_TRUE(model->hasPhysics());
    EXPECT_TRUE(model->hasPose());
    EXPECT_NE(model->displayInfo(), nullptr);
    EXPECT_TRUE(model->eventEnabled());
    EXPECT_EQ(model->modelData().canvasWidth, 1200.0f);
    // The index in the model data and the index of the parameter view must agree, since both refer
    // to the same parameter.
    EXPECT_EQ(model->modelData().parameterById.at("ParamCheek").index, parameter(*model, "ParamCheek").index());
}

TEST(Model, FirstUpdateOnlyRecordsTheTimeAndFramesAreWholeMilliseconds)
{
    ManualClock clock;
    const auto model = loadModel(TarvikTest::testModelSettings(), clock);
    // The pointer is kept across update() while firstX is a copy, so comparing them later shows
    // whether the vertices moved.
    const auto* firstPositions = model->drawables()[0]->vertexPositions();
    const float firstX = firstPositions[0].X;
    // There is no earlier time to subtract yet, so the 100 seconds already on the clock must not
    // count as a frame.
    model->update();
    EXPECT_EQ((*model->motionManager())->GetUserTimeSeconds(), 0.0f);
    EXPECT_EQ(firstPositions[0].X, firstX);

    // At 10,000 ticks per millisecond this falls one tick short of 100 ms. The frame is cut to 99
    // ms, not rounded up.
    clock.ticks += 999'999; // 99.9999 ms
    model->update();
    EXPECT_EQ((*model->motionManager())->GetUserTimeSeconds(), 0.099f);
    // 20,000 ticks are 2 ms, so the user time goes from 0.099 to 0.097. The check allows for float
    // rounding in that sum.
    clock.ticks -= 20'000; // a clock going backwards gives a negative frame, used as it is
    model->update();
    EXPECT_FLOAT_EQ((*model->motionManager())->GetUserTimeSeconds(), 0.097f);
}

TEST(Model, OverridesAreClampedAndWinOverMotions)
{
    ManualClock clock;
    const auto model = loadModel(TarvikTest::testModelSettings(), clock);
    Parameter& angle = parameter(*model, "ParamAngleX");
    angle.overrideEnabled = true;
    angle.overrideValue = 1000.0f;
    model->update();
    for (int frame = 0; frame < 60; ++frame) {
        // One frame at a time, for about two seconds, so a single frame in which a motion won over
        // the override is caught and named.
        play(*model, clock, 1);
        ASSERT_EQ(angle.value(), angle.maximum()) << "frame " << frame;
    }
    // A NaN override is written as it is; the core's update then takes the minimum.
    angle.overrideValue = std::nanf("");
    play(*model, clock, 1);
    EXPECT_EQ(angle.value(), angle.minimum());
}

TEST(Model, ExpressionsDoNotAccumulateAndAreNotRestarted)
{
    ManualClock clock;
    const auto model = loadModel(TarvikTest::testModelSettings(), clock);
    // The exact comparison of the mouth value below needs a parameter that nothing but the
    // expression moves.
    model->setEventEnabled(false);
    model->update();
    Expression& smile = *model->expressions()[0];
    smile.start();
    // The handle identifies one start in the queue. If the second start() gave a new one, the
    // running expression would have begun again.
    const MotionQueueHandle first = model->currentExpression().handle;
    smile.start();
    EXPECT_EQ(model->currentExpression().handle, first);

    const Parameter& mouth = parameter(*model, "ParamMouthForm");
    // Forty frames of 0.05 s are two seconds, enough for the expression to settle. Two more
    // seconds must give exactly the same value; an expression added on top of its own last result
    // would drift.
    play(*model, clock, 40, 0.05);
    const float settled = mouth.value();
    EXPECT_NE(settled, mouth.defaultValue());
    play(*model, clock, 40, 0.05);
    EXPECT_EQ(mouth.value(), settled);

    // With another expression started in between, smile is no longer the current one, so starting
    // it again has to give a new handle.
    model->expressions()[1]->start();
    smile.start();
    EXPECT_NE(model->currentExpression().handle, first);
    EXPECT_EQ(model->currentExpression().expression, &smile);
}

TEST(Model, GroupNamesThatStartIdleMotions)
{
    struct Case
    {
        const char* group;
        bool starts;
    };
    // One suffix after "@" still counts as the idle group, while a different letter case or a
    // second "@" does not.
    for (const Case& c : {Case{"Idle@Mouth", true}, Case{"idle", false}, Case{"Idle@A@B", false}}) {
        SCOPED_TRACE(c.group);
        ModelFolderCopy copy;
        // The quotes and the colon are part of the search text, so only the group's key is renamed
        // and not the idle file names.
        copy.replace("testmodel.model3.json", "\"Idle\":", std::string("\"") + c.group + "\":");
        ManualClock clock;
        const auto model = loadModel(copy.settings(), clock);
        model->update();
        play(*model, clock, 1);
        EXPECT_EQ(!(*model->motionManager())->IsFinished(), c.starts);
    }
}

TEST(Model, WithoutMotionsNoIdleMotionEverStarts)
{
    ModelFolderCopy copy;
    const std::string settings = copy.read("testmodel.model3.json");
    const std::size_t begin = settings.find("\"Motions\"");
    // The search relies on the tabs of the settings file: a newline, two tabs and the closing
    // brace of the Motions object. These are four characters, so end + 4 below is the first one
    // after the brace.
    const std::size_t end = settings.find("\n\t\t}", begin);
    copy.write("testmodel.model3.json", settings.substr(0, begin) + "\"Motions\": {}" + settings.substr(end + 4));
    ManualClock clock;
    const auto model = loadModel(copy.settings(), clock);
    EXPECT_FALSE(model->eventEnabled());
    EXPECT_TRUE(model->motions().empty());
}

TEST(Model, AddAndRemoveMotions)
{
    ModelFolderCopy copy;
    // The settings do not name this file, so the model still loads with four motions.
    copy.write("motions/extra.motion3.json", copy.read("motions/idle_01.motion3.json"));
    ManualClock clock;
    const auto model = loadModel(copy.settings(), clock);

    // The path goes in as the full path of the file, yet the settings record it relative to the
    // model folder. With entries 0 to 3 taken, the new one gets index 4.
    const auto added = model->addMotion(copy.file("motions/extra.motion3.json").string(), "", "", 0, 0);
    EXPECT_EQ(model->motions().size(), 5u);
    EXPECT_EQ(model->motions().back(), added);
    EXPECT_EQ(model->setting()->motions.back().file, "motions/extra.motion3.json");
    EXPECT_EQ(added->entryIndex(), 4);

    model->removeMotion("Motions/extra.motion3.json"); // letter case matters
    EXPECT_EQ(model->motions().size(), 5u);
    model->removeMotion("motions/extra.motion3.json");
    EXPECT_EQ(model->motions().size(), 4u);
    // The test's own pointer keeps the removed motion alive, and -1 says that it has no entry any
    // more.
    EXPECT_EQ(added->entryIndex(), -1);

    // A playing motion whose last owner goes is detached from its manager first.
    {
        const auto playing = model->addMotion("motions/extra.motion3.json", "", "", 0, 0);
        model->update();
        playing->start();
        play(*model, clock, 2);
        // From here only the pointer in this block owns the motion, and the closing brace releases
        // it while it is still playing.
        model->removeMotion("motions/extra.motion3.json");
    }
    // A manager that still held the motion would reach into a destroyed object during these
    // updates.
    play(*model, clock, 2);

    // A motion that cannot be read leaves no entry behind, so later additions still work.
    EXPECT_THROW(model->addMotion("motions/missing.motion3.json", "", "", 0, 0), Exception);
    EXPECT_EQ(model->setting()->motions.size(), 4u);
    // The entry must land right behind the four loaded ones again, which a leftover entry of the
    // failed call would prevent.
    const auto again = model->addMotion("motions/extra.motion3.json", "", "", 0, 0);
    EXPECT_EQ(model->motions().size(), 5u);
    EXPECT_EQ(model->motions().back(), again);
}

TEST(Model, RefusedModels)
{
    struct Case
    {
        const char* name;
        // The copy is const because the changes go to files on disk, not to the object.
        std::function<void(const ModelFolderCopy&)> breakIt;
        std::string error; // "<dir>" stands for the folder
    };
    // Messages are compared in full, down to "File not exists!" for expressions against "File not
    // exist!" for the moc and motions.
    const std::vector<Case> cases = {
        {"missing moc", [](auto& copy) { std::filesystem::remove(copy.file("testmodel.moc3")); },
         "File not exist! path:<dir>/testmodel.moc3"},
        {"empty moc", [](auto& copy) { copy.write("testmodel.moc3", ""); }, "Null MOC!"},
        {"moc that does not revive", [](auto& copy) { copy.write("testmodel.moc3", std::string(256, 'x')); },
         "Null MOC!"},
        {"missing motion", [](auto& copy) { std::filesystem::remove(copy.file("motions/idle_02.motion3.json")); },
         "File not exist! path:<dir>/motions/idle_02.motion3.json"},
        {"motion that does not parse", [](auto& copy) { copy.write("motions/idle_02.motion3.json", "{\"Meta\": "); },
         "Invalid motion! path:<dir>/motions/idle_02.motion3.json"},
        {"missing expression", [](auto& copy) { std::filesystem::remove(copy.file("expressions/angry.exp3.json")); },
         "File not exists! path:<dir>/expressions/angry.exp3.json"},
        {"expression that does not parse", [](auto& copy) { copy.write("expressions/angry.exp3.json", "[1,"); },
         "Invalid expression! path:<dir>/expressions/angry.exp3.json"},
        {"settings without moc", [](auto& copy) { copy.replace("testmodel.model3.json", "\"Moc\"", "\"Mocc\""); },
         "Invalid JSON!"},
        {"one large motion named again and again", namingOneLargeMotionEightTimes,
         "Too much motion data! The motion and expression files hold more than 268435456 bytes in all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFolderCopy copy;
        c.breakIt(copy);
        std::string error = c.error;
        // The folder's path is known only once the copy is made, so it is filled in here. Messages
        // without the marker, such as "Null MOC!", stay as they are.
        if (const std::size_t at = error.find("<dir>"); at != std::string::npos)
            error.replace(at, 5, copy.folder().string());
        EXPECT_EQ(loadError(copy.settings()), error);
    }
}

TEST(Model, UnreadableOptionalFilesAreLeftOutWithAWarning)
{
    ModelFolderCopy copy;
    copy.write("testmodel.physics3.json", "not json");
    // Valid JSON, but an array where the pose file needs an object.
    copy.write("testmodel.pose3.json", "[]");
    std::filesystem::remove(copy.file("testmodel.cdi3.json"));
    ManualClock clock;
    QStringList qtWarnings;
    // The log lives only inside the lambda and so covers just the loading. Its warnings are copied
    // out before it goes, while the model stays for the checks.
    const auto model = [&] {
        const TestSupport::MessageLog log;
        auto loaded = loadModel(copy.settings(), clock);
        qtWarnings = log.warnings();
        return loaded;
    }();
    EXPECT_FALSE(model->hasPhysics());
    EXPECT_FALSE(model->hasPose());
    EXPECT_EQ(model->displayInfo(), nullptr); // a missing file is no failure at all
    // The check has to stop the test on failure, because the next lines index both entries.
    // Physics is reported before pose.
    ASSERT_EQ(qtWarnings.size(), 2u);
    EXPECT_TRUE(qtWarnings[0].contains("testmodel.physics3.json"));
    EXPECT_TRUE(qtWarnings[1].contains("testmodel.pose3.json"));
}

TEST(SimpleModel, VersionAndSignature)
{
    ModelFolderCopy copy;
    const std::string moc = copy.read("testmodel.moc3");
    EXPECT_EQ(SimpleModel({moc.data(), int(moc.size())}).mocVersion(), 3);

    StandardOutputCapture capture;
    // A plain try block instead of EXPECT_THROW, because the message is checked as well.
    try {
        SimpleModel({"MOC", 3});
        ADD_FAILURE() << "a three-byte moc was accepted";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Invalid moc! Invalid signature!");
    }
    // The bytes of the refused signature are printed one per line before the exception. Only the
    // first six characters are compared, so later output does not matter.
    EXPECT_EQ(capture.text().substr(0, 6), "M\nO\nC\n");
    // A null pointer with a size and real data with size zero are both refused.
    EXPECT_THROW(SimpleModel({nullptr, 4}), Exception);
    EXPECT_THROW(SimpleModel({moc.data(), 0}), Exception);
}
