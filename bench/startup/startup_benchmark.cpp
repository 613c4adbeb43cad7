// Process start to first drawn frame: vantor-snapshot on the typical and the large
// model (until its picture is written) against the empty-scene program (until it
// ends, right after its first frame). Each iteration starts the program once; the
// snapshot rows state their ratio to the empty scene's median, measured in the same
// run. Run it pinned to one core (taskset -c N): the programs started inherit it.

#include "startup_model_folder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

constexpr int baselineRuns = 5;

const QString& framePicture()
{
    static const QTemporaryDir output;
    static const QString picture = QDir(output.path()).filePath(QStringLiteral("frame.png"));
    if (!output.isValid())
        qFatal("cannot make a temporary folder");
    return picture;
}

// Seconds from the start of `program` to the moment `picture` appears (or to its end
// when `picture` is empty): the snapshot's teardown is not start-up. Stops the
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
    return double(shownNs) / 1e9;
}

double emptySceneOnce()
{
    return runOnce(QStringLiteral(VANTOR_EMPTY_SCENE), {}, QString());
}

double emptySceneMedian()
{
    static const double median = [] {
        std::vector<double> times;
        for (int run = 0; run < baselineRuns; ++run)
            times.push_back(emptySceneOnce());
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }();
    return median;
}

void emptyScene(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(emptySceneOnce());
}

void snapshot(benchmark::State& state, ModelGenerator::Preset preset)
{
    const QString settings = StartupBench::startupModelSettings(preset);
    const double baseline = emptySceneMedian();
    double total = 0;
    for (auto _ : state) {
        const double seconds =
            runOnce(QStringLiteral(VANTOR_SNAPSHOT),
                    {QStringLiteral("--size"), QStringLiteral("1280x720"), settings, framePicture()}, framePicture());
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["x_empty_scene"] = total / double(state.iterations()) / baseline;
}

BENCHMARK(emptyScene)->Name("start-up/empty scene")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(snapshot, typical, ModelGenerator::Preset::Typical)
    ->Name("start-up/vantor-snapshot, typical model")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(snapshot, large, ModelGenerator::Preset::Large)
    ->Name("start-up/vantor-snapshot, large model")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    const QCoreApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
