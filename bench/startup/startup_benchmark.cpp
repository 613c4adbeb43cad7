// Process start to first drawn frame: vantor-snapshot on the typical and the large
// model (until its picture is written) against the empty-scene program (until it
// ends, right after its first frame), each started 5 times in this run; prints the
// medians and the ratios. Run it pinned to one core (taskset -c N): the programs
// started inherit the pinning.

#include "startup_model_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int repetitions = 5;

// Milliseconds from the start of `program` to the moment `picture` appears (or to its
// end when `picture` is empty): the snapshot's teardown is not start-up. Stops the
// benchmark when the program fails.
double runOnce(const QString& program, const QStringList& arguments, const QString& picture)
{
    if (!picture.isEmpty())
        QFile::remove(picture);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    qint64 shownNs = -1;
    while (!process.waitForFinished(1)) {
        if (process.state() == QProcess::NotRunning || clock.elapsed() > 120000)
            break;
        if (shownNs < 0 && !picture.isEmpty() && QFile::exists(picture))
            shownNs = clock.nsecsElapsed();
    }
    if (shownNs < 0)
        shownNs = clock.nsecsElapsed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || (!picture.isEmpty() && !QFile::exists(picture)))
        qFatal("%s %s failed", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))));
    return double(shownNs) / 1e6;
}

double medianMs(const QString& program, const QStringList& arguments, const QString& picture = QString())
{
    std::vector<double> times;
    for (int run = 0; run < repetitions; ++run)
        times.push_back(runOnce(program, arguments, picture));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication app(argc, argv);
    const QTemporaryDir output;
    if (!output.isValid())
        qFatal("cannot make a temporary folder");
    const QString picture = QDir(output.path()).filePath(QStringLiteral("frame.png"));

    const double empty = medianMs(QStringLiteral(VANTOR_EMPTY_SCENE), {});
    std::printf("%-34s %9.0f ms\n", "empty scene, first frame", empty);
    for (const auto preset : {ModelGenerator::Preset::Typical, ModelGenerator::Preset::Large}) {
        const QString settings = StartupBench::startupModelSettings(preset);
        const double snapshot =
            medianMs(QStringLiteral(VANTOR_SNAPSHOT),
                     {QStringLiteral("--size"), QStringLiteral("1280x720"), settings, picture}, picture);
        std::printf("vantor-snapshot, %-17s %9.0f ms   %.2fx the empty scene\n", ModelGenerator::presetName(preset),
                    snapshot, snapshot / empty);
    }
    return 0;
}
