#include "tarvik/framework/failure_warning.h"

#include "tarvik/framework/exception.h"

#include <QDebug>

namespace Pelora::Tarvik::Framework {
namespace {

// Framework texts carry paths in the local 8-bit encoding.
QString fromFrameworkText(const char* text)
{
    return QString::fromLocal8Bit(text);
}

} // namespace

void warnOf(const QLoggingCategory& category, const std::exception& failure)
{
    qCWarning(category).noquote() << fromFrameworkText(failure.what());
}

QString warnOfLoadFailure(const QLoggingCategory& category, const QString& path, const std::exception& failure)
{
    const QString reason = fromFrameworkText(describeFailure(failure).c_str());
    qCWarning(category).noquote() << QStringLiteral("The model %1 could not be loaded: %2").arg(path, reason);
    return reason;
}

} // namespace Pelora::Tarvik::Framework
