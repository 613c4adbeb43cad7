// Reading model pictures on the GUI thread: a typical 2048 x 2048 texture, the
// refusal of a tiny file whose header declares 20000 x 20000 (it must cost no more
// than reading the header), and a settings file naming one texture 64 times (it must
// cost one decoding, not 64).

#include "hostile_files.h"
#include "test_files.h"

#include <benchmark/benchmark.h>
#include <tarvik/picture/picture_reader.h>
#include <tarvik/qt3d/model_textures.h>
#include <tarvik/qt3d/transparent_texture.h>

#include <Qt3DCore/QEntity>
#include <Qt3DRender/QAbstractTexture>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace PictureBench {
namespace {

const QTemporaryDir& folder()
{
    static const QTemporaryDir temporary;
    return temporary;
}

// A texture with some structure, so that its PNG does not shrink to nothing.
QString typicalTexture()
{
    static const QString path = [] {
        QImage picture(2048, 2048, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        for (int i = 0; i < 64; ++i)
            painter.fillRect(QRect((i * 97) % 1900, (i * 61) % 1900, 40 + i * 2, 30 + i),
                             QColor::fromHsv(i * 5, 200, 220));
        painter.end();
        const QString file = folder().filePath(QStringLiteral("texture.png"));
        picture.save(file);
        return file;
    }();
    return path;
}

// A tiny PNG whose header declares 20000 x 20000: refused before its data is read.
QString hugeHeader()
{
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("huge.png"));
        TestFiles::writeFile(file, HostileFiles::pngDeclaring(QSize(20000, 20000)));
        return file;
    }();
    return path;
}

void readTypicalTexture(benchmark::State& state)
{
    const QString path = typicalTexture();
    for (auto _ : state)
        benchmark::DoNotOptimize(Pelora::Tarvik::Framework::readPicture(path));
}

void refuseHugeHeader(benchmark::State& state)
{
    const QString path = hugeHeader();
    for (auto _ : state)
        benchmark::DoNotOptimize(Pelora::Tarvik::Framework::readPicture(path));
}

void oneTextureNamed64Times(benchmark::State& state)
{
    QStringList paths;
    for (int i = 0; i < 64; ++i)
        paths << typicalTexture();
    for (auto _ : state) {
        Qt3DCore::QEntity group;
        const auto textures = Pelora::Tarvik::Framework::Qt3D::loadModelTextures(paths, &group, [&group] {
            auto* standIn = Pelora::Tarvik::Framework::Qt3D::createTransparentTexture();
            standIn->setParent(&group);
            return standIn;
        });
        benchmark::DoNotOptimize(textures);
    }
}

BENCHMARK(readTypicalTexture)->Unit(benchmark::kMillisecond);
BENCHMARK(refuseHugeHeader)->Unit(benchmark::kMicrosecond);
BENCHMARK(oneTextureNamed64Times)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace PictureBench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
