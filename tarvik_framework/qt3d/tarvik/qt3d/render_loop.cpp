/*
 * Sets QSG_RENDER_LOOP to "basic" when the variable is unset or empty.
 */
#include "tarvik/qt3d/render_loop.h"

#include <QByteArray>
#include <QtGlobal>

namespace Pelora::Tarvik::Framework::Qt3D {

void setupRenderLoop()
{
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", QByteArrayLiteral("basic"));
}

} // namespace Pelora::Tarvik::Framework::Qt3D
