// The demo avatar committed under examples/ is exactly what make-demo-model writes:
// nobody edits it by hand, and nobody changes the program without regenerating it.

#include "test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString committedFolder = QStringLiteral(VANTOR_DEMO_EXAMPLE_DIR);
const QString builtFolder = QStringLiteral(VANTOR_DEMO_MODEL_DIR);

QByteArray contentOf(const QString& folder, const QString& file)
{
    QFile in(folder + QLatin1Char('/') + file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << in.fileName().toStdString();
    return in.readAll();
}

struct ProgramRun
{
    int exitCode = -1;
    QString errors;
};

ProgramRun runProgram(const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MAKE_DEMO_MODEL_PROGRAM), arguments);
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError())};
}

// What the place of the output folder holds before a run, as paths below a scratch
// folder: files with their content, and empty folders.
struct StartingState
{
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;
    std::vector<const char*> emptyFolders;
};

void PrintTo(const StartingState& state, std::ostream* out)
{
    *out << state.name;
}

const char outputName[] = "vantorchan";

class FreshFolder
{
public:
    explicit FreshFolder(const StartingState& state = {})
    {
        for (const auto& [path, content] : state.files)
            EXPECT_TRUE(TestFiles::writeFile(m_scratch.filePath(QString::fromUtf8(path)), content)) << path;
        for (const char* folder : state.emptyFolders)
            QDir().mkpath(m_scratch.filePath(QString::fromUtf8(folder)));
        m_run = runProgram({path()});
    }

    const ProgramRun& run() const { return m_run; }
    QString path() const { return m_scratch.filePath(QString::fromUtf8(outputName)); }
    QString scratch() const { return m_scratch.path(); }

private:
    QTemporaryDir m_scratch;
    ProgramRun m_run;
};

// Pictures are compared by their pixels: another zlib may pack the same pixels
// into other bytes.
TEST(DemoExample, CommittedFolderIsWhatTheProgramWrites)
{
    const FreshFolder fresh;
    ASSERT_EQ(fresh.run().exitCode, 0) << fresh.run().errors.toStdString();
    const QStringList files = TestFiles::filesBelow(fresh.path());
    ASSERT_EQ(TestFiles::filesBelow(committedFolder), files) << "regenerate examples/vantorchan with make-demo-model";
    for (const QString& file : files) {
        const QByteArray committed = contentOf(committedFolder, file);
        const QByteArray written = contentOf(fresh.path(), file);
        if (file.endsWith(QLatin1String(".png"))) {
            const QImage committedPicture = QImage::fromData(committed).convertToFormat(QImage::Format_ARGB32);
            const QImage writtenPicture = QImage::fromData(written).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(writtenPicture.isNull()) << file.toStdString();
            EXPECT_TRUE(committedPicture == writtenPicture) << file.toStdString() << " has other pixels";
        } else {
            EXPECT_TRUE(committed == written) << file.toStdString() << " differs";
        }
    }
}

class DemoOutputFolder : public testing::TestWithParam<StartingState>
{
};

// Whatever the output folder's place held, the run leaves exactly the files the
// build's earlier run wrote, byte for byte, and every file beside the output folder
// as it was, with no work folder left over.
TEST_P(DemoOutputFolder, RunWritesTheSameBytesAndTouchesNothingBeside)
{
    const StartingState& state = GetParam();
    const FreshFolder fresh(state);
    ASSERT_EQ(fresh.run().exitCode, 0) << fresh.run().errors.toStdString();

    const QStringList files = TestFiles::filesBelow(builtFolder);
    ASSERT_EQ(TestFiles::filesBelow(fresh.path()), files);
    for (const QString& file : files)
        EXPECT_TRUE(contentOf(builtFolder, file) == contentOf(fresh.path(), file)) << file.toStdString();

    const QString inOutput = QString::fromUtf8(outputName) + QLatin1Char('/');
    QStringList expected;
    for (const QString& file : files)
        expected << inOutput + file;
    for (const auto& [path, content] : state.files) {
        const QString file = QString::fromUtf8(path);
        if (file.startsWith(inOutput))
            continue;
        expected << file;
        EXPECT_EQ(contentOf(fresh.scratch(), file), QByteArray(content)) << path;
    }
    expected.sort();
    EXPECT_EQ(TestFiles::filesBelow(fresh.scratch()), expected);
    // Nor an empty work folder.
    for (const QString& folder : QDir(fresh.scratch()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_FALSE(TestFiles::filesBelow(fresh.scratch() + QLatin1Char('/') + folder).isEmpty())
            << folder.toStdString();
}

const StartingState startingStates[] = {
    {"NoFolderYet", {}, {}},
    {"EmptyFolder", {}, {"vantorchan"}},
    // as the build tool leaves it before the first run
    {"OnlyEmptySubfolders", {}, {"vantorchan/motions", "vantorchan/expressions", "vantorchan/vantorchan.1024"}},
    // a file the program no longer writes is gone afterwards
    {"OlderRun", {{"vantorchan/vantorchan.model3.json", "{}"}, {"vantorchan/left_over.txt", "from an older run"}}, {}},
    // an older run again, so that its folder is set aside beside these
    {"NeighboursNamedLikeWorkFolders",
     {{"vantorchan/vantorchan.model3.json", "{}"},
      {"vantorchan.partial/notes.txt", "keep me"},
      {"vantorchan.old/notes.txt", "keep me too"},
      {"vantorchan.partial-0/notes.txt", "and me"},
      {"vantorchan.old-0/old/notes.txt", "and me as well"}},
     {}},
};

std::string nameOf(const testing::TestParamInfo<StartingState>& state)
{
    return state.param.name;
}

INSTANTIATE_TEST_SUITE_P(StartingStates, DemoOutputFolder, testing::ValuesIn(startingStates), nameOf);

// Each bad command line is refused with a message, and the folder it names is left
// as it was: a plain file, or a folder with other files in it.
TEST(DemoExample, ProgramRefusesBadOutputWithAMessageAndTouchesNothing)
{
    const ProgramRun withoutFolder = runProgram({});
    EXPECT_EQ(withoutFolder.exitCode, 2);
    EXPECT_TRUE(withoutFolder.errors.contains(QLatin1String("usage: make-demo-model OUTPUT_FOLDER")));

    QTemporaryDir scratch;
    const QString plainFile = scratch.path() + QStringLiteral("/notes.txt");
    const QString otherFolder = scratch.path() + QStringLiteral("/photos");
    ASSERT_TRUE(TestFiles::writeFile(plainFile, "not a folder"));
    ASSERT_TRUE(TestFiles::writeFile(otherFolder + QStringLiteral("/holiday.jpg"), "a picture"));
    const QStringList before = TestFiles::filesBelow(scratch.path());

    for (const QString& output : {plainFile, plainFile + QStringLiteral("/vantorchan"), otherFolder}) {
        const ProgramRun refused = runProgram({output});
        EXPECT_EQ(refused.exitCode, 1) << output.toStdString();
        EXPECT_TRUE(refused.errors.startsWith(QLatin1String("make-demo-model: "))) << refused.errors.toStdString();
        EXPECT_EQ(TestFiles::filesBelow(scratch.path()), before) << output.toStdString();
    }
    EXPECT_EQ(contentOf(scratch.path(), QStringLiteral("notes.txt")), QByteArray("not a folder"));
    EXPECT_EQ(contentOf(otherFolder, QStringLiteral("holiday.jpg")), QByteArray("a picture"));
}

} // namespace
