#include "command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

namespace Vantor {
namespace {

constexpr int wrongCommandLineStatus = 2;

// The options Qt's GUI and widget applications and the X11 platform read themselves.
const QStringList qtOptionNames{
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
    QStringLiteral("reverse"),       QStringLiteral("session"),
    QStringLiteral("display"),       QStringLiteral("geometry"),
    QStringLiteral("name"),          QStringLiteral("title"),
    QStringLiteral("visual"),        QStringLiteral("style"),
    QStringLiteral("stylesheet"),    QStringLiteral("widgetcount"),
};

CommandLine refusal(const QStringList& arguments, const QString& problem)
{
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("vantor"))).fileName();
    CommandLine commandLine;
    commandLine.request = CommandLine::Request::Refuse;
    commandLine.text = QStringLiteral("%1: %2\n詳しくは「%1 --help」で確認できます。\n").arg(program, problem);
    return commandLine;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments, const QString& currentFolder)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -style); ours read the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("モデルを表示し、FaceRigのアバターとして登録します。"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この説明を表示します。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("バージョンを表示します。"));
    parser.addOption(help);
    parser.addOption(version);
    // The help's name column is as wide as the longest option: the argument's name stays short.
    parser.addPositionalArgument(QStringLiteral("MODEL"),
                                 QStringLiteral("起動時に読み込むモデルの.model3.jsonファイル（省略可）。"),
                                 QStringLiteral("[MODEL.model3.json]"));

    const bool understood = parser.parse(arguments);
    // An answer to a question comes before complaints about the rest of the line.
    CommandLine commandLine;
    if (parser.isSet(help)) {
        commandLine.request = CommandLine::Request::ShowHelp;
        commandLine.text = parser.helpText();
        return commandLine;
    }
    if (parser.isSet(version)) {
        commandLine.request = CommandLine::Request::ShowVersion;
        commandLine.text = QCoreApplication::applicationName() + QLatin1Char(' ')
                           + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return commandLine;
    }
    if (!understood)
        return refusal(arguments, parser.errorText());
    const QStringList models = parser.positionalArguments();
    if (models.size() > 1)
        return refusal(arguments, QStringLiteral("モデルファイルは1つだけ指定できます。"));
    if (models.isEmpty())
        return commandLine;
    // A file manager's "Open with" may hand over a file URL instead of a path.
    const QUrl url(models.first());
    const QString path = url.isLocalFile() ? url.toLocalFile() : models.first();
    commandLine.modelPath = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path));
    return commandLine;
}

bool mayHoldQtOptions(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            return false;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        // Qt takes -name and --name alike, and a value after "=" for some of them.
        const QString name =
            argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        if (qtOptionNames.contains(name))
            return true;
    }
    return false;
}

std::optional<int> answerWithoutWindow(const CommandLine& commandLine)
{
    switch (commandLine.request) {
    case CommandLine::Request::OpenWindow: return std::nullopt;
    case CommandLine::Request::ShowHelp:
    case CommandLine::Request::ShowVersion: QTextStream(stdout) << commandLine.text; return 0;
    case CommandLine::Request::Refuse: QTextStream(stderr) << commandLine.text; return wrongCommandLineStatus;
    }
    return std::nullopt;
}

} // namespace Vantor
