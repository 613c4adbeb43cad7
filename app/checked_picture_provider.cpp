#include "checked_picture_provider.h"

#include "app_log.h"

#include <tarvik/picture/picture_reader.h>

#include <QDebug>
#include <QQmlEngine>
#include <QUrl>

namespace Vantor {

CheckedPictureProvider::CheckedPictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage CheckedPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());
    const Pelora::Tarvik::Framework::PictureReading reading = Pelora::Tarvik::Framework::readPicture(path);
    if (reading.problem != Pelora::Tarvik::Framework::PictureProblem::None) {
        qCWarning(appLog).noquote() << QStringLiteral("Picture \"%1\" is not shown: %2.").arg(path, reading.reason);
        return QImage();
    }
    // Reports the size of the picture as read, before any scaling.
    if (size)
        *size = reading.image.size();
    // The view keeps only what it shows, not a picture of up to 8192 x 8192.
    const bool largerThanAsked =
        requestedSize.width() > 0 && requestedSize.height() > 0
        && (reading.image.width() > requestedSize.width() || reading.image.height() > requestedSize.height());
    // Never enlarges: 8192 x 4096 asked for at 1024 x 1024 becomes 1024 x 512, while a request
    // with only one positive side gets the full picture.
    if (largerThanAsked)
        return reading.image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return reading.image;
}

void addCheckedPictureProvider(QQmlEngine& engine)
{
    engine.addImageProvider(checkedPictureProviderId, new CheckedPictureProvider);
}

} // namespace Vantor
