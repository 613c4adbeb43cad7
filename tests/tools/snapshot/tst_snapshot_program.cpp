// vantor-snapshot as a user runs it: a picture of the requested size showing the
// model, parameters and camera that change it, and failures that write nothing.

#include "hostile_files.h"
#include "model_folder_fixture.h"
#include "test_files.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Starts the built vantor-snapshot as a child process and judges it from outside: by exit code, by
// both output streams and by the picture it leaves. runSnapshot makes every start and returns a
// Run, which the test slots check before they open the picture. The slots share one temporary
// folder, so file names matter between them. Tests that need an altered model work on a
// ModelFolderCopy.
struct Run
{
    // Stays -1 when the program could not be started or did not finish in time, so a check for 0
    // fails without a separate flag.
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
};

// The environment can be replaced so that a test can take the display variables away from the
// child without touching its own process.
Run runSnapshot(const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SNAPSHOT_PROGRAM), arguments);
    Run run;
    // Two minutes at most. On a timeout the early return destroys process, which kills the child,
    // so a hanging program cannot outlive its test.
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitCode();
    run.standardOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

const QString testModel = QStringLiteral(TEST_MODEL_SETTINGS);

// How many pixels differ between two pictures of the same size.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Each comparison gives 0 or 1, so the sum is the number of differing pixels. The pixel
        // values include alpha, so a change in transparency counts as well.
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

} // namespace

class SnapshotProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void writesThePicture();
    void startsItsOwnDisplayWhenThereIsNone();
    // QtTest pairs slots by name: the one ending in _data fills the table, then the slot without
    // the ending runs once for each row.
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void parameterAndCameraChangeIt();
    void failuresWriteNothing_data();
    void failuresWriteNothing();
    void unusableTextureStillGivesAPicture_data();
    void unusableTextureStillGivesAPicture();

private:
    // One folder for all slots, removed with the test object. plain.png is written by two tests,
    // the later one replacing the earlier, while failed.png must never be written by any of them.
    QTemporaryDir m_folder;
};

void SnapshotProgramTest::writesThePicture()
{
    const QString out = m_folder.filePath(QStringLiteral("plain.png"));
    const Run run = runSnapshot({QStringLiteral("--size"), QStringLiteral("320x180"), testModel, out});
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.standardOutput, QString()); // the libraries' start-up lines stay out of the way
    QCOMPARE(run.exitCode, 0);
    const QImage picture(out);
    // An unreadable or absent file gives a null image of size 0 x 0, so this also proves that the
    // picture can be decoded.
    QCOMPARE(picture.size(), QSize(320, 180));
    // White around the model, something else in the middle.
    QCOMPARE(QColor(picture.pixel(2, 2)), QColor(255, 255, 255));
    // Column 160 is the middle of the 320 columns, and row 60 lies somewhat above the middle row
    // 90.
    QVERIFY(QColor(picture.pixel(160, 60)) != QColor(255, 255, 255));
}

void SnapshotProgramTest::startsItsOwnDisplayWhenThereIsNone()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only these two are taken away. A QT_QPA_PLATFORM set by the surroundings still reaches the
    // child here, unlike in answersWithoutDisplay.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const QString out = m_folder.filePath(QStringLiteral("headless.png"));
    const Run run = runSnapshot({QStringLiteral("--size"), QStringLiteral("160x90"), testModel, out}, environment);
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QImage(out).size(), QSize(160, 90));
}

void SnapshotProgramTest::answersWithoutDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("lines"); // parts of standard output, in order
    QTest::newRow("--version") << "--version" << QStringList{"vantor-snapshot 1.1.0\n"};
    QTest::newRow("--help") << "--help"
                            << QStringList{"[options] MODEL.model3.json OUT.png",
                                           "-v, --version",
                                           "--size <WxH>",
                                           "--camera <X,Y,ZOOM>",
                                           "--param <ID=VALUE>",
                                           "--frames <N>"};
}

void SnapshotProgramTest::answersWithoutDisplay()
{
    QFETCH(QString, option);
    QFETCH(QStringList, lines);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    const Run run = runSnapshot({option}, environment);
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);
    int from = 0;
    for (const QString& line : lines) {
        // The search goes on from the last hit, so the parts must appear in the listed order. A
        // miss gives -1, and the check below leaves the test before that could be used as a start.
        from = run.standardOutput.indexOf(line, from);
        QVERIFY2(from >= 0, qPrintable(line + " in " + run.standardOutput));
    }
}

void SnapshotProgramTest::parameterAndCameraChangeIt()
{
    // Without its motions the model stands still, so only the options change the picture.
    TarvikTest::ModelFolderCopy still;
    // Puts an empty Motions object in place and moves the old groups under a key called Unused.
    // That way one text replacement keeps the JSON valid without finding the closing brace.
    still.replace("testmodel.model3.json", "\"Motions\": {", "\"Motions\": {}, \"Unused\": {");
    const QString model = QString::fromStdString(still.settings().string());
    const QStringList size{QStringLiteral("--size"), QStringLiteral("320x180")};
    auto picture = [&](const QStringList& options, const char* name) {
        const QString out = m_folder.filePath(QString::fromLatin1(name));
        const Run run = runSnapshot(size + options + QStringList{model, out});
        // The checking macros return from the function they stand in, so the lambda reports
        // failure as a null image instead, which the test checks for afterwards.
        return run.exitCode == 0 ? QImage(out) : QImage();
    };
    const QImage plain = picture({}, "plain.png");
    // Three frames instead of the default one. With nothing moving, the picture must come out the
    // same pixel for pixel.
    const QImage again = picture({QStringLiteral("--frames"), QStringLiteral("3")}, "again.png");
    const QImage blush = picture({QStringLiteral("--param"), QStringLiteral("ParamCheek=1")}, "blush.png");
    const QImage moved = picture({QStringLiteral("--camera"), QStringLiteral("0.25,0,4")}, "moved.png");
    // Has to come before the comparisons: a null image has no rows, so differingPixels would
    // return 0 and two failed runs would pass as equal pictures.
    QVERIFY(!plain.isNull() && !again.isNull() && !blush.isNull() && !moved.isNull());
    QCOMPARE(differingPixels(plain, again), 0);
    QVERIFY(differingPixels(plain, blush) > 0);
    // The camera moves sideways and the zoom goes from its default of 2 to 4, so more than 1000 of
    // the 320 x 180 = 57600 pixels must change. One parameter may change far fewer.
    QVERIFY(differingPixels(plain, moved) > 1000);
}

void SnapshotProgramTest::failuresWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    // The rows leave out the output name. The test appends it, so each command line is complete
    // and only the named mistake can make it fail.
    QTest::newRow("bad option") << QStringList{QStringLiteral("--size"), QStringLiteral("wide"), testModel}
                                << "--size wants";
    QTest::newRow("bad option, = form") << QStringList{QStringLiteral("--frames=0"), testModel} << "--frames wants";
    QTest::newRow("missing model") << QStringList{QStringLiteral("/nonexistent/none.model3.json")}
                                   << "cannot load /nonexistent/none.model3.json";
    QTest::newRow("unknown parameter") << QStringList{QStringLiteral("--param"), QStringLiteral("ParamNone=1"),
                                                      testModel}
                                       << "the model has no parameter ParamNone";
}

void SnapshotProgramTest::failuresWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const QString out = m_folder.filePath(QStringLiteral("failed.png"));
    const Run run = runSnapshot(arguments << out);
    // A program that never ran would pass this line with -1, but its empty standard error then
    // fails the next check.
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.standardError.startsWith(QStringLiteral("vantor-snapshot: ")), qPrintable(run.standardError));
    QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
    // One line end means one line of message, with nothing from the libraries around it.
    QCOMPARE(run.standardError.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFile::exists(out));
}

void SnapshotProgramTest::unusableTextureStillGivesAPicture_data()
{
    QTest::addColumn<bool>("pipe"); // else a PNG declaring 20000 x 20000
    QTest::newRow("named pipe") << true;
    QTest::newRow("header declares 20000 x 20000") << false;
}

void SnapshotProgramTest::unusableTextureStillGivesAPicture()
{
    // Qt3D's own loader opened a pipe on its render thread and the frame never came.
    QFETCH(bool, pipe);
    TarvikTest::ModelFolderCopy copy;
    const QString texture = QString::fromStdString(copy.file("testmodel.2048/texture_01.png").string());
    // The name must be free before the pipe or the new file takes its place.
    QVERIFY(QFile::remove(texture));
    // 20000 x 20000 is 400 million pixels, about 1.6 GB at four bytes each, which the program must
    // not need to get through.
    QVERIFY(pipe ? HostileFiles::makeNamedPipe(texture)
                 : TestFiles::writeFile(texture, HostileFiles::pngDeclaring(QSize(20000, 20000))));
    const QString out = m_folder.filePath(QStringLiteral("unusable.png"));
    // If the program waited on the pipe for ever, the time limit in runSnapshot would end it and
    // the exit code would be -1.
    const Run run = runSnapshot(
        {QStringLiteral("--size"), QStringLiteral("160x90"), QString::fromStdString(copy.settings().string()), out});
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QImage(out).size(), QSize(160, 90));
}

// This process gets no GUI application, so the tests themselves need no display. QImage and QColor
// work without one.
QTEST_GUILESS_MAIN(SnapshotProgramTest)
#include "tst_snapshot_program.moc"
