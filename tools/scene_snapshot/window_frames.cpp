/*
 * Blocks a caller on the window's frame signal and writes pictures through a temporary file,
 * reporting failure as text.
 */
#include "window_frames.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTimer>

namespace SceneSnapshot {
namespace {

// Long enough for a slow software renderer to swap one frame.
constexpr int frameTimeoutMs = 5000;

} // namespace

void waitForFrames(QQuickWindow& window, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Each frame gets its own loop. The timer has that loop as its context, so a leftover
        // timeout dies with it and cannot cut a later wait short.
        QEventLoop loop;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(frameTimeoutMs, &loop, &QEventLoop::quit);
        // Asks for a repaint, since a still window may swap no frame by itself.
        window.update();
        loop.exec();
    }
}

QString savePng(const QImage& picture, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return QString();
}

} // namespace SceneSnapshot
