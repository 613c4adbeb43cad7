/*
 * Makes a complete model folder on disk for a preset: a generated .moc3 file, two PNG textures and
 * the settings file that names them. The folder sits in the temporary directory under the preset's
 * name, so later runs find it again. The settings file is written last and checked first: a run
 * that stops before reaching it leaves a folder that the next call fills anew. A failed write ends
 * the process through qFatal.
 */
#include "startup_model_folder.h"

#include <moc3_writer/moc3_writer.h>

#include <QDir>
#include <QFile>
#include <QImage>

namespace StartupBench {
namespace {

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Smooth colour with a fine pattern over it, so that decoding costs what a painted
// texture costs rather than what a flat one does.
QImage texturePicture(int side, int seed)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // The mask keeps the pattern within 0 to 63, so its fourfold blue value stays at or
            // below 252. For x = 10, y = 3, seed = 1 it is 70 ^ 39 ^ 1 = 96, masked to 32.
            const int pattern = ((x * 7) ^ (y * 13) ^ seed) & 63;
            line[x] = qRgba((x * 255 / side + pattern) & 255, (y * 255 / side) & 255, (pattern * 4) & 255, 255);
        }
    }
    return picture;
}

QString writeFolder(ModelGenerator::Preset preset)
{
    const QString name = QString::fromLatin1(ModelGenerator::presetName(preset));
    const QDir root(QDir::temp().filePath(QStringLiteral("vantor-bench-startup-") + name));
    const QString settings = root.filePath(name + QStringLiteral(".model3.json"));
    // An existing folder is reused as it stands, so changed generator output shows only once the
    // folder is deleted.
    if (QFile::exists(settings))
        return settings;
    if (!root.mkpath(QStringLiteral(".")))
        qFatal("cannot make %s", qPrintable(root.path()));

    const Moc3Writer::FileBytes moc =
        Moc3Writer::writeMoc3(ModelGenerator::generateModel(ModelGenerator::presetParameters(preset)));
    const int side = preset == ModelGenerator::Preset::Large ? 4096 : 2048;
    QStringList textures;
    for (int index = 0; index < 2; ++index) {
        const QString texture = QStringLiteral("texture_%1.png").arg(index);
        if (!texturePicture(side, index).save(root.filePath(texture), "PNG"))
            qFatal("cannot write %s", qPrintable(texture));
        textures << QStringLiteral("\"%1\"").arg(texture);
    }
    const QString json = QStringLiteral("{\"Version\":3,\"FileReferences\":{\"Moc\":\"%1.moc3\",\"Textures\":[%2]}}")
                             .arg(name, textures.join(QLatin1Char(',')));
    if (!writeBytes(root.filePath(name + QStringLiteral(".moc3")),
                    QByteArray(reinterpret_cast<const char*>(moc.data()), int(moc.size())))
        || !writeBytes(settings, json.toUtf8()))
        qFatal("cannot write the model folder %s", qPrintable(root.path()));
    return settings;
}

} // namespace

QString startupModelSettings(ModelGenerator::Preset preset)
{
    return writeFolder(preset);
}

} // namespace StartupBench
