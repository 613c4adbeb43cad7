// The built program started as a user or a script starts it: --help, --version and a
// wrong command line answer with no display and no window; a model named on the command
// line opens with the messages of an open from the model dialog.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each data row starts the built program as a separate process and judges it by its exit code and
// printed text. The two table-driven tests differ in how a run ends: answersWithoutDisplay()
// expects the process to finish by itself, while opensTheNamedModel() reads until the expected log
// lines have come and then stops it. Both use inOrder(), which tolerates other output between the
// expected parts. The program and the model are given by macros that have to be string literals.
const QString program = QStringLiteral(VANTOR_PROGRAM);
const QString testModel = QStringLiteral(TEST_MODEL_SETTINGS);

// Everything else is inherited, and the environment of the test itself stays as it is.
// QT_QPA_PLATFORM has to go too: a value such as offscreen would let the program start a GUI
// without a display and hide what the test looks for.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Whether `lines` appear in `output` in this order.
bool inOrder(const QString& output, const QStringList& lines)
{
    // An empty list is found in any output, so a caller that wants "nothing printed" has to check
    // that separately.
    int from = 0;
    for (const QString& line : lines) {
        from = output.indexOf(line, from);
        if (from < 0)
            return false;
        // Searching on behind the match makes a repeated line count twice: for "a b a" and the
        // lines "a", "a", the matches are at 0 and 4, while "a b" fails at the second.
        from += line.size();
    }
    return true;
}

} // namespace

class ProgramCommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void opensTheNamedModel_data();
    void opensTheNamedModel();

private:
    // Has to outlive the data functions, because rows of opensTheNamedModel() carry paths into it.
    // It is removed with the test object.
    QTemporaryDir m_folder;
};

void ProgramCommandLineTest::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("standardOutput"); // parts of it, in order; empty: nothing
    QTest::addColumn<QStringList>("standardError");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringList{"Vantor 1.1.0\n"} << QStringList{};
    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << QStringList{"[options] [MODEL.model3.json]", "-h, --help", "-v, --version"}
                            << QStringList{};
    // A valid model beside the unknown option must not lead to an open: the exit code is still 2.
    QTest::newRow("wrong option") << QStringList{"--colour", testModel} << 2 << QStringList{}
                                  << QStringList{"vantor: Unknown option 'colour'.\n", "vantor --help"};
    QTest::newRow("two models") << QStringList{testModel, testModel} << 2 << QStringList{}
                                << QStringList{"モデルファイルは1つだけ指定できます。", "vantor --help"};
    // Qt's own options are still Qt's: this one gives a platform without a display.
    QTest::newRow("wrong option after -platform") << QStringList{"-platform", "offscreen", "--colour"} << 2
                                                  << QStringList{} << QStringList{"vantor: Unknown option 'colour'.\n"};
}

void ProgramCommandLineTest::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, standardOutput);
    QFETCH(QStringList, standardError);
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(program, arguments);
    // A program that opened a window instead of answering would run into this limit.
    QVERIFY(process.waitForFinished(30000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    // inOrder() accepts anything for an empty list, hence the separate comparison.
    if (standardOutput.isEmpty())
        QCOMPARE(output, QString());
    QVERIFY2(inOrder(output, standardOutput), qPrintable(output));
    // Only successful rows demand a silent error channel; the others may print more than the
    // listed parts.
    if (exitCode == 0)
        QCOMPARE(errors, QString());
    QVERIFY2(inOrder(errors, standardError), qPrintable(errors));
    // The window's first line would say the version.
    QVERIFY2(!errors.contains(QStringLiteral("info バージョン")), qPrintable(errors));
}

void ProgramCommandLineTest::opensTheNamedModel_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("workingFolder");
    QTest::addColumn<QStringList>("lines"); // the window's log lines, in order

    const QString modelFolder = QFileInfo(testModel).absolutePath();
    const QString loaded = QStringLiteral("info testmodelを読み込みました。");
    QTest::newRow("absolute path") << QStringList{testModel} << m_folder.path()
                                   << QStringList{"info " + testModel + "を読み込みます。", loaded};
    // The expected line holds the full path, so the argument has to be resolved against the
    // working folder of the process.
    QTest::newRow("relative path") << QStringList{"testmodel.model3.json"} << modelFolder
                                   << QStringList{"info " + testModel + "を読み込みます。", loaded};
    QTest::newRow("missing file") << QStringList{"gone.model3.json"} << m_folder.path()
                                  << QStringList{"info " + m_folder.filePath("gone.model3.json") + "を読み込みます。",
                                                 "error モデルファイルが存在しません。"};
    // Neither gone.model3.json nor notes.txt is ever created, so the different messages of these
    // two rows come from the names alone.
    QTest::newRow("not a model file") << QStringList{"notes.txt"} << m_folder.path()
                                      << QStringList{"error モデルが見つかりませんでした。"};
    const QString broken = m_folder.filePath("broken.model3.json");
    QFile file(broken);
    // The object is cut off before its value. The file is flushed and closed when this function
    // returns, which is before the first row starts the program.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{ \"Version\": ") > 0);
    QTest::newRow("broken file") << QStringList{broken} << m_folder.path()
                                 << QStringList{"info " + broken + "を読み込みます。",
                                                "error " + broken + "を読み込めませんでした。"};
}

void ProgramCommandLineTest::opensTheNamedModel()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, workingFolder);
    QFETCH(QStringList, lines);
    // Settings of its own for each start: nothing of one row reaches the next.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The display variables stay, since this run needs its window. The two XDG folders are set as
    // well because inherited values would take precedence over HOME.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    // One channel keeps log lines in a single text, whichever stream they were written to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    QVERIFY(process.waitForStarted());
    QString output;
    QElapsedTimer waited;
    waited.start();
    // Stops when all lines have come, when the program has ended, or after about a minute. The
    // whole output is searched again each time, so a line may arrive in pieces.
    while (!inOrder(output, lines) && process.state() == QProcess::Running && waited.elapsed() < 60000) {
        process.waitForReadyRead(1000);
        output += QString::fromUtf8(process.readAll());
    }
    // Has to be read before terminate(): afterwards a program that ended too early could not be
    // told from one stopped here.
    const bool stillRunning = process.state() == QProcess::Running;
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    // Collects the process after kill(). The checks follow only now, so a failed one leaves no
    // program running.
    process.waitForFinished();
    QVERIFY2(stillRunning, qPrintable(output));
    QVERIFY2(inOrder(output, lines), qPrintable(output));
}

// The test itself needs no display this way; only the programs it starts for opensTheNamedModel()
// do.
QTEST_GUILESS_MAIN(ProgramCommandLineTest)
#include "tst_program_command_line.moc"
