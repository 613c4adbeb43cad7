#include "tarvik/qml/qml_guard.h"

#include "tarvik/framework/framework_log.h"

#include <QDebug>
#include <QString>

namespace Pelora::Tarvik::Framework::Qml {

void warnOf(const std::exception& failure)
{
    // Framework texts carry paths in the local 8-bit encoding.
    qCWarning(frameworkLog).noquote() << QString::fromLocal8Bit(failure.what());
}

} // namespace Pelora::Tarvik::Framework::Qml
