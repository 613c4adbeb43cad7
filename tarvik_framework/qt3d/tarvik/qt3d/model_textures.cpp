#include "tarvik/qt3d/model_textures.h"

#include "tarvik/framework/model_problems.h"
#include "tarvik/picture/picture_reader.h"
#include "tarvik/qt3d/decoded_texture_image.h"
#include "tarvik/qt3d/render_quality.h"

#include <Qt3DRender/QTexture>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <utility>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

// Mipmapped and clamped at the edges; anisotropic filtering only where it is cheap.
Qt3DRender::QTexture2D* modelTexture(QImage picture)
{
    auto* texture = new Qt3DRender::QTexture2D;
    texture->setGenerateMipMaps(true);
    texture->setSamples(8);
    texture->setMagnificationFilter(Qt3DRender::QAbstractTexture::Linear);
    texture->setMinificationFilter(Qt3DRender::QAbstractTexture::LinearMipMapLinear);
    Qt3DRender::QTextureWrapMode* wrap = texture->wrapMode();
    wrap->setX(Qt3DRender::QTextureWrapMode::ClampToEdge);
    wrap->setY(Qt3DRender::QTextureWrapMode::ClampToEdge);
    wrap->setZ(Qt3DRender::QTextureWrapMode::ClampToEdge);
    // The quality is read when the texture is made, so setupRenderQuality() must have run before a
    // model is loaded. A maximum of 1 turns anisotropic filtering off.
    texture->setMaximumAnisotropy(renderQuality() == RenderQuality::Full ? 16.0f : 1.0f);
    texture->addTextureImage(new DecodedTextureImage(std::move(picture)));
    return texture;
}

// The same text for every name of one file: "a.png", "./a.png" and a link to it.
QString fileIdentity(const QString& path)
{
    // The canonical path is empty for a file that does not exist. The cleaned absolute path then
    // takes its place, so a missing file listed as "x.png" and "./x.png" still counts as one.
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

// The path and the reason are filled in by one call, so a "%3" within the path is not mistaken for
// the place of the reason.
void warnOfUnusableTexture(int index, const QString& path, const QString& reason)
{
    qCWarning(Framework::modelProblems).noquote()
        << QStringLiteral("Texture %1 \"%2\" is not used: %3. Its drawables are drawn transparent.")
               .arg(index)
               .arg(path, reason);
}

} // namespace

QList<QPointer<Qt3DRender::QAbstractTexture>> loadModelTextures(
    const QStringList& paths, Qt3DCore::QNode* group, const std::function<Qt3DRender::QAbstractTexture*()>& standIn)
{
    QList<QPointer<Qt3DRender::QAbstractTexture>> textures;
    QHash<QString, Qt3DRender::QAbstractTexture*> byFile;
    for (const QString& path : paths) {
        const int index = textures.size();
        const QString identity = fileIdentity(path);
        // For "a.png", "b.png" and "./a.png" the third path finds the texture of the first, so
        // entries 0 and 2 are the same object, named after index 0.
        Qt3DRender::QAbstractTexture* texture = byFile.value(identity);
        if (!texture) {
            PictureReading reading = readPicture(path);
            if (reading.problem == PictureProblem::None) {
                texture = modelTexture(std::move(reading.image));
                texture->setObjectName(QStringLiteral("Texture_%0").arg(index));
                texture->setParent(group);
            } else {
                warnOfUnusableTexture(index, path, reading.reason);
                texture = standIn();
            }
            // Stored for failures as well, so a bad file listed twice is read and reported once,
            // under its first index.
            byFile.insert(identity, texture);
        }
        textures.append(texture);
    }
    return textures;
}

} // namespace Pelora::Tarvik::Framework::Qt3D
