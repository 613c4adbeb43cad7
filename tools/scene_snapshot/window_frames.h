#pragma once

// Waiting for a Qt Quick window's frames and keeping its pictures.

#include <QImage>
#include <QString>

class QQuickWindow;

namespace SceneSnapshot {

// Lets `frames` more frames of `window` reach the screen (each wait gives up after a
// few seconds, so a stalled renderer cannot hang the caller).
void waitForFrames(QQuickWindow& window, int frames);

// Writes `picture` as a PNG, replacing `path` only once the whole file is written.
// Returns what went wrong, or an empty text.
QString savePng(const QImage& picture, const QString& path);

} // namespace SceneSnapshot
