/*
 * Detects that the process has no display and replaces it with xvfb-run running the same command.
 * The variable set before the exec is inherited by the new process, where needsVirtualDisplay
 * finds it and answers false, which prevents an endless chain of restarts.
 */
#include "virtual_display.h"

#include <QByteArray>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Snapshot {
namespace {

// Set in the restarted process, so that it never restarts again.
constexpr char restartedVariable[] = "VANTOR_SNAPSHOT_VIRTUAL_DISPLAY";

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool needsVirtualDisplay()
{
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet(restartedVariable))
        return false;
    // Another platform chosen on purpose (for example offscreen) is left alone.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return !platform || !*platform || std::strcmp(platform, "xcb") == 0;
}

QString restartUnderVirtualDisplay(int argc, char* argv[], QSize pictureSize)
{
    // An 800x2000 picture gives "-screen 0 1280x2000x24". The command keeps a pointer into this
    // array, so it must live until execvp.
    const QByteArray screen = QByteArray("-screen 0 ") + QByteArray::number(std::max(pictureSize.width(), 1280)) + 'x'
                              + QByteArray::number(std::max(pictureSize.height(), 1024)) + "x24";
    std::vector<char*> command{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                               const_cast<char*>(screen.constData())};
    for (int i = 0; i < argc; ++i)
        command.push_back(argv[i]);
    // execvp finds the end of the arguments by this null.
    command.push_back(nullptr);
    setenv(restartedVariable, "1", 1);
    // On success this does not return, so the lines below run only after a failure, with errno
    // set.
    execvp(command[0], command.data());
    return QStringLiteral("there is no display and xvfb-run cannot start one: %1")
        .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace Snapshot
