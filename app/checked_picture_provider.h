#pragma once

// Pictures for the window's views, read through the checked picture reading: a named
// pipe, an oversized or an undecodable file gives no picture (the view then shows its
// error state) instead of hanging the window or filling the memory.
// A view asks for "image://picture/" followed by the percent-encoded local path.

#include <QQuickImageProvider>

class QQmlEngine;

namespace Vantor {

inline const QString checkedPictureProviderId = QStringLiteral("picture");

class CheckedPictureProvider : public QQuickImageProvider
{
public:
    CheckedPictureProvider();

    // `id` is the percent-encoded path; the picture is scaled down to fit `requestedSize`.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// Installs the provider under checkedPictureProviderId; the engine owns it.
void addCheckedPictureProvider(QQmlEngine& engine);

} // namespace Vantor
