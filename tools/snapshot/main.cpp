// vantor-snapshot [--size WxH] [--camera X,Y,ZOOM] [--param ID=VALUE]... [--frames N]
//                 MODEL.model3.json OUT.png
// vantor-snapshot --help | --version
// Renders the model as the program shows it and writes the picture. Any failure
// gives one line on standard error, a non-zero exit and no picture.

#include "snapshot.h"
#include "snapshot_options.h"
#include "virtual_display.h"

#include <tarvik/qt3d/render_loop.h>
#include <tarvik/qt3d/render_quality.h>
#include <tarvik/qt3d/surface_format.h>

#include <QGuiApplication>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>

namespace {

int fail(const QString& problem, int status)
{
    QTextStream(stderr) << "vantor-snapshot: " << problem << "\n";
    return status;
}

// The tool speaks for itself; the libraries' diagnostics would only clutter its one line.
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

// The model libraries announce their start on standard output, which the tool does not
// otherwise use: a script that runs it sees only the picture and the error line.
void silenceStandardOutput()
{
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (nowhere >= 0) {
        ::dup2(nowhere, STDOUT_FILENO);
        ::close(nowhere);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Snapshot::ParsedOptions parsed = Snapshot::parseOptions(arguments);
    if (parsed.helpRequested) {
        const QCoreApplication withoutDisplay(argc, argv);
        QTextStream(stdout) << Snapshot::helpText();
        return 0;
    }
    if (parsed.versionRequested) {
        QTextStream(stdout) << Snapshot::versionText();
        return 0;
    }
    if (!parsed.options)
        return fail(parsed.problem, 2);
    const Snapshot::Options& options = *parsed.options;

    if (Snapshot::needsVirtualDisplay())
        return fail(Snapshot::restartUnderVirtualDisplay(argc, argv, options.size), 1);

    qInstallMessageHandler(quietMessages);
    silenceStandardOutput();
    Pelora::Tarvik::Framework::Qt3D::setupSurfaceFormat();
    Pelora::Tarvik::Framework::Qt3D::setupRenderLoop();
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    Pelora::Tarvik::Framework::Qt3D::setupRenderQuality(QStringLiteral("auto"));
    const QString problem = Snapshot::takeSnapshot(options);
    if (!problem.isEmpty())
        return fail(problem, 1);
    return 0;
}
