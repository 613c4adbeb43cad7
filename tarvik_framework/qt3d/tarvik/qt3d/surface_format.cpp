#include "tarvik/qt3d/surface_format.h"

#include "tarvik/qt3d/renderer_log.h"

#include <QDebug>

namespace Pelora::Tarvik::Framework::Qt3D {

std::optional<QSurfaceFormat> replacementSurfaceFormat(const QSurfaceFormat& platformDefault)
{
    const int major = platformDefault.majorVersion();
    const int minor = platformDefault.minorVersion();
    // The major version decides first: 4.0 passes despite its minor 0, while 3.1 does not.
    const bool atLeast32 = major >= 4 || (major == 3 && minor >= 2);
    if (atLeast32)
        return std::nullopt;

    QSurfaceFormat format;
    format.setVersion(3, 2);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setSamples(4);
    format.setStencilBufferSize(8);
    return format;
}

void setupSurfaceFormat()
{
    if (const auto format = replacementSurfaceFormat(QSurfaceFormat::defaultFormat())) {
        QSurfaceFormat::setDefaultFormat(*format);
        qCDebug(rendererLog).noquote() << QStringLiteral("Auto setup OpenGL surface.");
    }
}

} // namespace Pelora::Tarvik::Framework::Qt3D
