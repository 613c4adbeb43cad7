#pragma once

// The command line of vantor-snapshot:
//   vantor-snapshot [--size WxH] [--camera X,Y,ZOOM] [--param ID=VALUE]... [--frames N]
//                   MODEL.model3.json OUT.png
// Each option also takes its value as --option=value; --help and --version answer alone.

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace Snapshot {

struct ParameterOverride
{
    QString id;
    float value = 0;
};

struct Options
{
    QSize size{1280, 720};
    // As the position and zoom controls of the details page give them.
    float cameraX = 0;
    float cameraY = 0;
    float zoom = 2;
    QVector<ParameterOverride> parameters;
    int frames = 1;
    QString model;
    QString output;
};

struct ParsedOptions
{
    std::optional<Options> options; // empty when the command line is wrong
    QString problem;                // why, in one line
    bool helpRequested = false;
    bool versionRequested = false;
};

// `arguments` without the program name.
ParsedOptions parseOptions(const QStringList& arguments);

// The description of every option. Needs the application object: it names the program
// as it was started.
QString helpText();
// "vantor-snapshot" and the build's version, on one line.
QString versionText();

} // namespace Snapshot
