// The program's command line: what each form asks for, the model path it names, and
// the refusals, each with the help hint.

#include "application.h"
#include "command_line.h"

#include <QtTest>

using Vantor::CommandLine;

// Checks how a command line turns into a request, a model path and a text, and whether arguments
// may hold options meant for Qt itself. The two _data slots fill tables, and QtTest runs the slot
// of the matching name once per row. The table stores each Request in a QVariant-based column, so
// the enum has to be declared as a metatype before a test uses it. Program path and working folder
// are passed in as plain values, so the results don't depend on where the test is started.
Q_DECLARE_METATYPE(CommandLine::Request)

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test function, so the setup holds for all rows.
    void initTestCase() { Vantor::setupProgramNames(); }
    void requests_data();
    void requests();
    void helpNamesEveryForm();
    void qtOptions_data();
    void qtOptions();
};

void CommandLineTest::requests_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Request>("request");
    QTest::addColumn<QString>("modelPath");
    QTest::addColumn<QString>("text"); // the whole text, or a part of a refusal

    using Request = CommandLine::Request;
    QTest::newRow("nothing") << QStringList{} << Request::OpenWindow << ""
                             << "";
    QTest::newRow("absolute model") << QStringList{"/models/cat/cat.model3.json"} << Request::OpenWindow
                                    << "/models/cat/cat.model3.json"
                                    << "";
    QTest::newRow("relative model") << QStringList{"cat/cat.model3.json"} << Request::OpenWindow
                                    << "/work/here/cat/cat.model3.json"
                                    << "";
    // The ".." is resolved in the result: /work/here/../cat.model3.json becomes
    // /work/cat.model3.json.
    QTest::newRow("model above the folder")
        << QStringList{"../cat.model3.json"} << Request::OpenWindow << "/work/cat.model3.json"
        << "";
    // The URL is turned into a local path, so %20 has to come back as a space.
    QTest::newRow("file URL") << QStringList{"file:///models/my%20cat/cat.model3.json"} << Request::OpenWindow
                              << "/models/my cat/cat.model3.json"
                              << "";
    // "cat:" has the form of a URL scheme, yet the argument must stay a file name relative to the
    // folder.
    QTest::newRow("name with a colon") << QStringList{"cat:1.model3.json"} << Request::OpenWindow
                                       << "/work/here/cat:1.model3.json"
                                       << "";
    // After "--" a leading dash belongs to the file name and starts no option.
    QTest::newRow("model after --") << QStringList{"--", "-odd.model3.json"} << Request::OpenWindow
                                    << "/work/here/-odd.model3.json"
                                    << "";
    QTest::newRow("--version") << QStringList{"--version"} << Request::ShowVersion << ""
                               << "Vantor 1.1.0\n";
    QTest::newRow("-v") << QStringList{"-v"} << Request::ShowVersion << ""
                        << "Vantor 1.1.0\n";
    // The version request wins over the model, and modelPath stays empty.
    QTest::newRow("version beside a model") << QStringList{"cat.model3.json", "--version"} << Request::ShowVersion << ""
                                            << "Vantor 1.1.0\n";
    // Help wins over the unknown option, which alone would be refused as in the next row.
    QTest::newRow("help before a wrong option") << QStringList{"--help", "--colour"} << Request::ShowHelp << ""
                                                << "--version";
    QTest::newRow("unknown option") << QStringList{"--colour"} << Request::Refuse << ""
                                    << "vantor: Unknown option 'colour'.\n詳しくは「vantor --help」で確認できます。\n";
    // A single dash with several letters counts as one long name, hence 'colour' and not 'c'.
    QTest::newRow("unknown single-dash option") << QStringList{"-colour", "cat.model3.json"} << Request::Refuse << ""
                                                << "Unknown option 'colour'.";
    // The surplus value is ignored, not refused.
    QTest::newRow("value for --version") << QStringList{"--version=2"} << Request::ShowVersion << ""
                                         << "Vantor 1.1.0\n";
    QTest::newRow("two models") << QStringList{"a.model3.json", "b.model3.json"} << Request::Refuse << ""
                                << "vantor: モデルファイルは1つだけ指定できます。\n詳しくは";
}

void CommandLineTest::requests()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Request, request);
    QFETCH(QString, modelPath);
    QFETCH(QString, text);
    const CommandLine commandLine =
        Vantor::readCommandLine(QStringList{"/usr/bin/vantor"} + arguments, QStringLiteral("/work/here"));
    QCOMPARE(commandLine.request, request);
    QCOMPARE(commandLine.modelPath, modelPath);
    switch (request) {
    case CommandLine::Request::OpenWindow:
    case CommandLine::Request::ShowVersion: QCOMPARE(commandLine.text, text); break;
    case CommandLine::Request::ShowHelp:
    case CommandLine::Request::Refuse:
        // Help and refusals are matched by a part; the second argument prints the whole text on a
        // mismatch.
        QVERIFY2(commandLine.text.contains(text), qPrintable(commandLine.text));
        QVERIFY(commandLine.text.endsWith(QLatin1Char('\n')));
        break;
    }
}

void CommandLineTest::helpNamesEveryForm()
{
    const QString help = Vantor::readCommandLine({"/usr/bin/vantor", "-h"}, QStringLiteral("/")).text;
    // The last part is not ASCII, so the literals are decoded as UTF-8 before the search.
    for (const char* part : {"Usage: ", "[options] [MODEL.model3.json]", "-h, --help", "-v, --version", "MODEL",
                             "バージョンを表示します。"})
        QVERIFY2(help.contains(QString::fromUtf8(part)), part);
}

void CommandLineTest::qtOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("mayHold");
    QTest::newRow("none") << QStringList{"--colour", "cat.model3.json"} << false;
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen", "--colour"} << true;
    QTest::newRow("--style=") << QStringList{"--style=fusion"} << true;
    QTest::newRow("-reverse") << QStringList{"cat.model3.json", "-reverse"} << true;
    // Without a leading dash the word is a model path, even though it spells an option's name.
    QTest::newRow("a model named like one") << QStringList{"platform"} << false;
    QTest::newRow("after --") << QStringList{"--", "-platform"} << false;
}

void CommandLineTest::qtOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, mayHold);
    QCOMPARE(Vantor::mayHoldQtOptions(QStringList{"vantor"} + arguments), mayHold);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
