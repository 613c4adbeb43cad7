/*
 * Decides once, at start-up, how much smoothing the process can afford, and keeps the answer for
 * later readers. The setting is normalised first; only when it does not force a quality is a
 * temporary OpenGL context made to learn the renderer's name. The result reaches the windows
 * through the default surface format and the model textures through renderQuality().
 */
#include "tarvik/qt3d/render_quality.h"

#include "tarvik/qt3d/renderer_log.h"

#include <QDebug>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

RenderQuality chosenQuality = RenderQuality::Full;

} // namespace

// Matches a part of the name, because drivers report more text around it. An empty name matches
// nothing and so counts as hardware.
bool isSoftwareRenderer(const QString& rendererName)
{
    for (const char* software : {"llvmpipe", "softpipe", "swrast"}) {
        if (rendererName.contains(QLatin1String(software), ::Qt::CaseInsensitive))
            return true;
    }
    return false;
}

RenderQuality chooseRenderQuality(const QString& setting, const QString& rendererName)
{
    const QString choice = setting.trimmed().toLower();
    if (choice == QLatin1String("full"))
        return RenderQuality::Full;
    if (choice == QLatin1String("fast"))
        return RenderQuality::Fast;
    return isSoftwareRenderer(rendererName) ? RenderQuality::Fast : RenderQuality::Full;
}

// The name can be read only while a context is current, so a surface is made just for this. Every
// failure gives an empty name, which chooseRenderQuality() turns into Full unless the setting says
// otherwise.
QString probeRendererName()
{
    QOpenGLContext context;
    if (!context.create())
        return QString();
    QOffscreenSurface surface;
    // The surface takes the format the context really got, which may differ from the one
    // requested, so that the two are compatible.
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return QString();
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QString rendererName = QString::fromLatin1(name ? name : "");
    context.doneCurrent();
    return rendererName;
}

void setupRenderQuality(const QString& setting)
{
    const QString choice = setting.trimmed().toLower();
    // An unknown value is only reported; it then acts like "auto". An empty setting means the same
    // without a warning, and " FAST " is accepted as "fast".
    if (!choice.isEmpty() && choice != QLatin1String("auto") && choice != QLatin1String("full")
        && choice != QLatin1String("fast"))
        qCWarning(rendererLog).noquote() << QStringLiteral(
                                                "%1 is \"%2\", not auto, full or fast; choosing by the renderer.")
                                                .arg(QLatin1String(renderQualityKey), setting);
    // A forced choice needs no context.
    const bool forced = choice == QLatin1String("full") || choice == QLatin1String("fast");
    const QString rendererName = forced ? QString() : probeRendererName();
    chosenQuality = chooseRenderQuality(setting, rendererName);
    if (chosenQuality == RenderQuality::Fast) {
        // The default format is copied, changed and set back, so its other fields survive. It
        // affects only windows and contexts made afterwards. For Full it is left as it was.
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setSamples(0);
        QSurfaceFormat::setDefaultFormat(format);
    }
    qCDebug(rendererLog).noquote() << QStringLiteral("Renderer \"%1\": %2 quality.")
                                          .arg(rendererName, chosenQuality == RenderQuality::Fast
                                                                 ? QStringLiteral("fast")
                                                                 : QStringLiteral("full"));
}

RenderQuality renderQuality()
{
    return chosenQuality;
}

} // namespace Pelora::Tarvik::Framework::Qt3D
