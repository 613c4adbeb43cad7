#pragma once

// The program's command line: vantor [--help] [--version] [MODEL.model3.json].

#include <QString>
#include <QStringList>

#include <optional>

namespace Vantor {

struct CommandLine
{
    enum class Request { OpenWindow, ShowHelp, ShowVersion, Refuse };
    Request request = Request::OpenWindow;
    // The model to open at start, made absolute; empty when none is named.
    QString modelPath;
    // The help or the version line for standard output, or the refusal for standard error.
    QString text;
};

// `arguments` as QCoreApplication::arguments() gives them, the program first; a relative
// model path is resolved against `currentFolder`. Needs the application object (the help
// names the program as it was started) and the application name and version.
CommandLine readCommandLine(const QStringList& arguments, const QString& currentFolder);

// Whether `arguments` may hold options of Qt's own (-platform, -style, ...), which only
// the GUI application takes off the command line.
bool mayHoldQtOptions(const QStringList& arguments);

// Prints what the command line asks for when that is not the window, and gives the exit
// status; nothing when the window is to open.
std::optional<int> answerWithoutWindow(const CommandLine& commandLine);

} // namespace Vantor
