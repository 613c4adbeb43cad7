// Checks the generated test model folder as the model framework, the renderer and the
// user interface will use it: the files the settings file names, the moc as the core
// reads it, the ids the animation files drive, and the textures under the meshes' UVs.

#include "mirell_core/mirell_core.h"
#include "moc3_writer/aligned_buffer.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Pelora::Mirell::Core;

// Reads the generated model folder from disk and checks that its files agree with each other and
// with the core. Small helpers start at the settings file and follow its references to the
// motions, expressions and other files; a reference that is absent becomes an empty string or
// list. CoreModel loads the moc, and the tests compare its ids, meshes and values with the JSON
// files and textures. The core's log goes to one shared list, so only one CoreModel may exist at a
// time. The last test generates the folder again and compares the bytes.
const QString modelFolder = QStringLiteral(VANTOR_TEST_MODEL_DIR);
const QString settingsFile = QStringLiteral("testmodel.model3.json");

QByteArray readFile(const QString& relativePath)
{
    QFile file(modelFolder + QLatin1Char('/') + relativePath);
    // gtest's ASSERT macros work only in functions that return void, so a failed open is recorded
    // here and the caller goes on with empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath.toStdString();
    return file.readAll();
}

// Bad JSON is reported here and then gives an empty object. Loops over its members run zero times,
// so these expectations are what makes the test fail.
QJsonObject readJson(const QString& relativePath)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(readFile(relativePath), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << relativePath.toStdString() << ": " << error.errorString().toStdString();
    EXPECT_TRUE(document.isObject()) << relativePath.toStdString();
    return document.object();
}

QJsonObject settings()
{
    // Read and parsed again on every call. Nothing is cached, so each test sees the file as it is
    // on disk.
    return readJson(settingsFile);
}

QJsonObject fileReferences()
{
    return settings()["FileReferences"].toObject();
}

// The motion entries of all groups.
QList<QJsonValue> motionEntries()
{
    QList<QJsonValue> entries;
    const QJsonObject groups = fileReferences()["Motions"].toObject();
    // QJsonObject keeps its keys sorted, so the groups come in alphabetical order and not in the
    // order of the file.
    for (const QString& group : groups.keys()) {
        for (const QJsonValue& motion : groups[group].toArray())
            entries << motion;
    }
    return entries;
}

QStringList motionFiles()
{
    QStringList files;
    // An entry without a File gives an empty string, which stays in the list so that the test of
    // the named files can reject it.
    for (const QJsonValue& motion : motionEntries())
        files << motion["File"].toString();
    return files;
}

QStringList expressionFiles()
{
    QStringList files;
    for (const QJsonValue& expression : fileReferences()["Expressions"].toArray())
        files << expression["File"].toString();
    return files;
}

std::string describe(const QString& file, const QString& id)
{
    return (file + QStringLiteral(": ") + id).toStdString();
}

std::vector<std::string>& loggedLines()
{
    // The core takes a plain function as its log sink, which cannot carry an object along. The
    // lines therefore live in a static that keepLine and the tests can both reach.
    static std::vector<std::string> lines;
    return lines;
}

void keepLine(const char* message)
{
    // Stores a copy of the text, so the list does not depend on how long the core keeps its
    // message.
    loggedLines().emplace_back(message);
}

// The folder's moc revived and instantiated by the core, with the core's log kept.
class CoreModel
{
public:
    // The log is emptied before the sink is set, so the lines kept belong to this object alone. If
    // the core refuses the moc, the constructor returns early and model() stays null. Tests must
    // check that first, because the id and state methods pass the pointer on unchecked.
    CoreModel()
        : m_moc(toBytes(readFile(fileReferences()["Moc"].toString())))
    {
        loggedLines().clear();
        mrlSetLogSink(keepLine);
        const mrlMoc* moc = mrlReviveMocInPlace(m_moc.data(), unsigned(m_moc.size()));
        if (!moc)
            return;
        const unsigned size = mrlGetSizeofModel(moc);
        // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded
        // up. With an alignment of 16, a size of 100 gives 115 / 16 = 7 in whole numbers, and 7 *
        // 16 = 112. The core is still told the unrounded size.
        const unsigned rounded = (size + mrlModelAlignment - 1) / mrlModelAlignment * mrlModelAlignment;
        m_block.reset(static_cast<std::uint8_t*>(std::aligned_alloc(mrlModelAlignment, rounded)));
        m_model = mrlInitializeModelInPlace(moc, m_block.get(), size);
    }

    // Stops the logging but leaves the lines in place. With two objects alive, the first to go
    // would silence the log of the other.
    ~CoreModel() { mrlSetLogSink(nullptr); }

    mrlModel* model() const { return m_model; }

    // The ids are compared as sets, so their order in the moc does not matter to the tests.
    QSet<QString> parameterIds() const { return idSet(mrlGetParameterIds(m_model), mrlGetParameterCount(m_model)); }
    QSet<QString> partIds() const { return idSet(mrlGetPartIds(m_model), mrlGetPartCount(m_model)); }
    QSet<QString> drawableIds() const { return idSet(mrlGetDrawableIds(m_model), mrlGetDrawableCount(m_model)); }

    // Every vertex coordinate and every drawable opacity, in one list.
    std::vector<float> drawnState() const
    {
        // Each drawable adds its opacity and then X and Y for every vertex: one with 4 vertices
        // adds 1 + 8 = 9 values. The layout depends only on the counts, so two lists from the same
        // model can be compared index by index.
        std::vector<float> state;
        for (int drawable = 0; drawable < mrlGetDrawableCount(m_model); ++drawable) {
            state.push_back(mrlGetDrawableOpacities(m_model)[drawable]);
            const mrlXY* positions = mrlGetDrawableVertexPositions(m_model)[drawable];
            for (int vertex = 0; vertex < mrlGetDrawableVertexCounts(m_model)[drawable]; ++vertex) {
                state.push_back(positions[vertex].X);
                state.push_back(positions[vertex].Y);
            }
        }
        return state;
    }

private:
    static Moc3Writer::FileBytes toBytes(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

    static QSet<QString> idSet(const char** ids, int count)
    {
        QSet<QString> set;
        for (int i = 0; i < count; ++i)
            set.insert(QString::fromUtf8(ids[i]));
        return set;
    }

    // The block comes from aligned_alloc and must go back through free. The default deleter of
    // unique_ptr would use delete, which does not match.
    struct Release
    {
        void operator()(std::uint8_t* block) const { std::free(block); }
    };

    // Members are destroyed in reverse order, so the model's block goes before the moc it was
    // built from. Keep m_moc declared first.
    Moc3Writer::AlignedBuffer m_moc;
    std::unique_ptr<std::uint8_t, Release> m_block;
    mrlModel* m_model = nullptr;
};

TEST(TestModelFolder, SettingsFileNamesOnlyFilesThatExist)
{
    const QJsonObject references = fileReferences();
    QStringList named = {references["Moc"].toString(), references["Physics"].toString(), references["Pose"].toString(),
                         references["DisplayInfo"].toString()};
    for (const QJsonValue& texture : references["Textures"].toArray())
        named << texture.toString();
    named << motionFiles() << expressionFiles();
    for (const QJsonValue& motion : motionEntries()) {
        // Sound is optional for a motion. An entry without one is skipped here, while a missing
        // File is an error.
        if (motion["Sound"].isString())
            named << motion["Sound"].toString();
    }

    // Matches the texture indices 0 and 1 that the meshes must use between them in a later test.
    EXPECT_EQ(references["Textures"].toArray().size(), 2);
    for (const QString& file : named) {
        // An empty name means that the key is missing from the settings file or is not a string.
        EXPECT_FALSE(file.isEmpty());
        EXPECT_TRUE(QFileInfo(modelFolder + QLatin1Char('/') + file).isFile()) << file.toStdString();
    }
}

TEST(TestModelFolder, CoreRevivesTheMocWithoutComplaint)
{
    CoreModel core;
    ASSERT_NE(core.model(), nullptr);
    // The message after the check is evaluated only when the check fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(loggedLines().empty()) << loggedLines().front();

    mrlXY size{};
    mrlXY origin{};
    float pixelsPerUnit = 0;
    mrlReadCanvasInfo(core.model(), &size, &origin, &pixelsPerUnit);
    // The origin is the centre of the canvas, 1200 / 2 = 600 and 1600 / 2 = 800. At 1200 pixels
    // per unit the canvas is 1 unit wide and about 1.33 high.
    EXPECT_EQ(size.X, 1200);
    EXPECT_EQ(size.Y, 1600);
    EXPECT_EQ(origin.X, 600);
    EXPECT_EQ(origin.Y, 800);
    EXPECT_EQ(pixelsPerUnit, 1200);

    const int drawables = mrlGetDrawableCount(core.model());
    EXPECT_GE(drawables, 6);
    EXPECT_LE(drawables, 12);
    int maskedDrawables = 0;
    for (int drawable = 0; drawable < drawables; ++drawable)
        maskedDrawables += mrlGetDrawableMaskCounts(core.model())[drawable] > 0;
    EXPECT_GT(maskedDrawables, 0);
}

// A mesh whose UVs miss its painted region would show nothing, or another mesh's colour.
TEST(TestModelFolder, EveryMeshShowsAPaintedRegionOfItsTexture)
{
    CoreModel core;
    ASSERT_NE(core.model(), nullptr);
    std::vector<QImage> textures;
    for (const QJsonValue& texture : fileReferences()["Textures"].toArray()) {
        textures.push_back(QImage(modelFolder + QLatin1Char('/') + texture.toString()));
        // A picture that cannot be loaded is a null image without an alpha channel, so a missing
        // or broken texture fails here too.
        EXPECT_TRUE(textures.back().hasAlphaChannel()) << texture.toString().toStdString();
    }

    QSet<int> texturesUsed;
    for (int drawable = 0; drawable < mrlGetDrawableCount(core.model()); ++drawable) {
        const char* id = mrlGetDrawableIds(core.model())[drawable];
        const int texture = mrlGetDrawableTextureIndices(core.model())[drawable];
        // Both bounds are asserted because the index is used on the vector of textures right
        // below.
        ASSERT_GE(texture, 0) << id;
        ASSERT_LT(texture, int(textures.size())) << id;
        texturesUsed.insert(texture);
        const QImage& picture = textures[std::size_t(texture)];
        const mrlXY* uvs = mrlGetDrawableVertexUvs(core.model())[drawable];
        for (int vertex = 0; vertex < mrlGetDrawableVertexCounts(core.model())[drawable]; ++vertex) {
            const mrlXY uv = uvs[vertex];
            ASSERT_TRUE(uv.X >= 0 && uv.X <= 1 && uv.Y >= 0 && uv.Y <= 1) << id << " vertex " << vertex;
            // The core hands out V upwards; the picture's rows run downwards.
            const int x = std::min(int(uv.X * float(picture.width())), picture.width() - 1);
            // The lower clamp edge is needed because V = 0 lands one row past the end. In a
            // picture of 100 rows, V = 1 gives row 0, V = 0.25 gives row 75, and V = 0 gives 100,
            // which becomes 99. The column is clamped in the same way for U = 1.
            const int y = std::min(int((1 - uv.Y) * float(picture.height())), picture.height() - 1);
            EXPECT_EQ(picture.pixelColor(x, y).alpha(), 255) << id << " vertex " << vertex;
        }
    }
    // Compared as a whole set: a texture that no mesh uses fails just as a third one would.
    EXPECT_EQ(texturesUsed, (QSet<int>{0, 1}));
}

TEST(TestModelFolder, AnimationFilesDriveOnlyIdsOfTheModel)
{
    CoreModel core;
    ASSERT_NE(core.model(), nullptr);
    const QSet<QString> parameters = core.parameterIds();
    const QSet<QString> parts = core.partIds();

    for (const QString& file : motionFiles()) {
        for (const QJsonValue& curve : readJson(file)["Curves"].toArray()) {
            const QString id = curve["Id"].toString();
            // A part opacity curve drives the parameter of the same id.
            EXPECT_TRUE(parameters.contains(id)) << describe(file, id);
        }
    }
    for (const QString& file : expressionFiles()) {
        for (const QJsonValue& change : readJson(file)["Parameters"].toArray()) {
            const QString id = change["Id"].toString();
            EXPECT_TRUE(parameters.contains(id)) << describe(file, id);
        }
    }

    const QString physicsFile = fileReferences()["Physics"].toString();
    QSet<QString> physicsInputs;
    QSet<QString> physicsOutputs;
    for (const QJsonValue& setting : readJson(physicsFile)["PhysicsSettings"].toArray()) {
        for (const QJsonValue& input : setting["Input"].toArray())
            physicsInputs.insert(input["Source"]["Id"].toString());
        for (const QJsonValue& output : setting["Output"].toArray())
            physicsOutputs.insert(output["Destination"]["Id"].toString());
    }
    // Whole sets again, so an additional id fails like a missing one. An id that several settings
    // use counts once.
    EXPECT_EQ(physicsInputs, (QSet<QString>{"ParamAngleX", "ParamAngleZ", "ParamBodyAngleX"}));
    EXPECT_EQ(physicsOutputs, (QSet<QString>{"ParamHairFront", "ParamHairSide"}));

    // The pose switches each part by the parameter of the same id.
    const QString poseFile = fileReferences()["Pose"].toString();
    for (const QJsonValue& group : readJson(poseFile)["Groups"].toArray()) {
        // A pose group switches between its parts, so a group with one member would have nothing
        // to switch to.
        EXPECT_GE(group.toArray().size(), 2);
        for (const QJsonValue& member : group.toArray()) {
            const QString id = member["Id"].toString();
            // A member has to exist twice in the model, as a part and as a parameter. The linked
            // ids below need to be parts only, and a member without Link simply has no round of
            // that loop.
            EXPECT_TRUE(parts.contains(id) && parameters.contains(id)) << describe(poseFile, id);
            for (const QJsonValue& link : member["Link"].toArray())
                EXPECT_TRUE(parts.contains(link.toString())) << describe(poseFile, link.toString());
        }
    }

    for (const QJsonValue& group : settings()["Groups"].toArray()) {
        // These groups list parameter ids, while the hit areas below name drawables.
        for (const QJsonValue& id : group["Ids"].toArray())
            EXPECT_TRUE(parameters.contains(id.toString())) << describe(settingsFile, id.toString());
    }
    for (const QJsonValue& hitArea : settings()["HitAreas"].toArray())
        EXPECT_TRUE(core.drawableIds().contains(hitArea["Id"].toString()));
}

TEST(TestModelFolder, DisplayInformationNamesEveryParameterAndPart)
{
    CoreModel core;
    ASSERT_NE(core.model(), nullptr);
    const QJsonObject displayInfo = readJson(fileReferences()["DisplayInfo"].toString());
    // Collects the ids under one key and checks on the way that each has a name to show. It serves
    // both lists, which have the same form.
    const auto namedIds = [&displayInfo](const QString& key) {
        QSet<QString> ids;
        for (const QJsonValue& entry : displayInfo[key].toArray()) {
            EXPECT_FALSE(entry["Name"].toString().isEmpty());
            ids.insert(entry["Id"].toString());
        }
        return ids;
    };
    // Equality works in both directions: a parameter without an entry fails, and so does an entry
    // for a parameter the model lacks.
    EXPECT_EQ(namedIds(QStringLiteral("Parameters")), core.parameterIds());
    EXPECT_EQ(namedIds(QStringLiteral("Parts")), core.partIds());
    EXPECT_TRUE(
        QString::fromUtf8(readFile(fileReferences()["DisplayInfo"].toString())).contains(QStringLiteral("角度 X")));
}

// The framework sizes its arrays from the Meta counts alone.
TEST(TestModelFolder, MetaCountsMatchTheData)
{
    for (const QString& file : motionFiles()) {
        const QJsonObject motion = readJson(file);
        const QJsonObject meta = motion["Meta"].toObject();
        const QJsonArray curves = motion["Curves"].toArray();
        int segments = 0;
        int points = 0;
        for (const QJsonValue& curve : curves) {
            const QJsonArray flat = curve["Segments"].toArray();
            // A curve opens with one point of its own, a time and a value at indices 0 and 1,
            // before the first segment type at index 2.
            points += 1;
            int at = 2;
            double lastTime = 0;
            while (at < flat.size()) {
                const int type = flat[at].toInt();
                ASSERT_TRUE(type >= 0 && type <= 3) << file.toStdString();
                // Type 1 carries three points and the other types one. Take 0,0, 0,1,5,
                // 1,1.2,5,1.5,7,2,10: the type at index 2 has one point and leads to index 5,
                // where type 1 has three and leads to 12, the end. That makes 2 segments and 1 + 1
                // + 3 = 5 points, with the last time 2 found at index 10.
                const int segmentPoints = type == 1 ? 3 : 1;
                at += 1 + 2 * segmentPoints;
                // Checked before the end time is read, because a segment cut short would put the
                // index past the end of the array.
                ASSERT_LE(at, flat.size()) << file.toStdString();
                // Each segment must end later than the one before it, and the first must end after
                // time 0.
                EXPECT_GT(flat[at - 2].toDouble(), lastTime) << file.toStdString();
                lastTime = flat[at - 2].toDouble();
                segments += 1;
                points += segmentPoints;
            }
            // Every curve has to reach the full duration. One without segments leaves lastTime at
            // 0 and passes only if the duration is 0 as well.
            EXPECT_DOUBLE_EQ(lastTime, meta["Duration"].toDouble()) << file.toStdString();
        }
        EXPECT_EQ(meta["CurveCount"].toInt(), curves.size()) << file.toStdString();
        EXPECT_EQ(meta["TotalSegmentCount"].toInt(), segments) << file.toStdString();
        EXPECT_EQ(meta["TotalPointCount"].toInt(), points) << file.toStdString();
        // A motion without UserData gives an empty array, which agrees with a count of 0.
        EXPECT_EQ(meta["UserDataCount"].toInt(), motion["UserData"].toArray().size()) << file.toStdString();
    }

    const QJsonObject physics = readJson(fileReferences()["Physics"].toString());
    const QJsonObject meta = physics["Meta"].toObject();
    // Hides the function settings() for the rest of this test. Here the name means the physics
    // settings.
    const QJsonArray settings = physics["PhysicsSettings"].toArray();
    int inputs = 0;
    int outputs = 0;
    int vertices = 0;
    for (const QJsonValue& setting : settings) {
        inputs += setting["Input"].toArray().size();
        outputs += setting["Output"].toArray().size();
        vertices += setting["Vertices"].toArray().size();
    }
    EXPECT_EQ(meta["PhysicsSettingCount"].toInt(), settings.size());
    EXPECT_EQ(meta["TotalInputCount"].toInt(), inputs);
    EXPECT_EQ(meta["TotalOutputCount"].toInt(), outputs);
    EXPECT_EQ(meta["VertexCount"].toInt(), vertices);
}

// A parameter that moves nothing would let a motion, expression or physics test pass
// without showing anything.
TEST(TestModelFolder, EveryParameterMovesVerticesOrOpacities)
{
    CoreModel core;
    ASSERT_NE(core.model(), nullptr);
    mrlModel* model = core.model();
    // Points at the model's own values. What is written through it shows in the drawables after
    // the next mrlUpdateModel.
    float* values = mrlGetParameterValues(model);
    // Taken before any value is changed, as the common base for all parameters.
    const std::vector<float> atDefaults = core.drawnState();

    for (int parameter = 0; parameter < mrlGetParameterCount(model); ++parameter) {
        const float defaultValue = mrlGetParameterDefaultValues(model)[parameter];
        const float minimum = mrlGetParameterMinimumValues(model)[parameter];
        const float maximum = mrlGetParameterMaximumValues(model)[parameter];
        // Picks the end of the range farther from the default, so that a default lying at one end
        // is not tested against itself. With a range of 0 to 1 and a default of 1, the test is 0 >
        // 1, which is false, and the minimum 0 is used. On a tie the minimum is used too.
        values[parameter] = maximum - defaultValue > defaultValue - minimum ? maximum : minimum;
        mrlUpdateModel(model);
        const std::vector<float> moved = core.drawnState();
        float largestChange = 0;
        for (std::size_t i = 0; i < moved.size(); ++i)
            largestChange = std::max(largestChange, std::abs(moved[i] - atDefaults[i]));
        // At 1200 pixels per unit, 0.001 is 1.2 pixels of movement. For an opacity it is a
        // thousandth of the full range, so rounding noise does not count as a change.
        EXPECT_GT(largestChange, 0.001f) << mrlGetParameterIds(model)[parameter];

        // Without the reset the next parameter would be measured together with this one, and one
        // that moves nothing could pass.
        values[parameter] = defaultValue;
        mrlUpdateModel(model);
    }
    // Covers the whole life of the model, from loading through all the updates above.
    EXPECT_TRUE(loggedLines().empty()) << loggedLines().front();
}

TEST(TestModelFolder, ProgramWritesTheSameBytesEveryTime)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // A folder of its own inside the temporary one, so the listing below finds nothing but what
    // the program wrote.
    const QString again = scratch.path() + QStringLiteral("/testmodel");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform lets the program run on machines without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MAKE_TEST_MODEL_PROGRAM), {again});
    // Asserted first because the exit code means something only once the program has finished. It
    // is also false when the program could not be started.
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    const QStringList files = TestFiles::filesBelow(modelFolder);
    // A missing or additional file ends the test here, so the loop compares only files that both
    // folders have.
    ASSERT_EQ(files, TestFiles::filesBelow(again));
    for (const QString& file : files) {
        QFile copy(again + QLatin1Char('/') + file);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), readFile(file)) << file.toStdString();
    }
}

} // namespace
