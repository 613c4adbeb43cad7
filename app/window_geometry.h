#pragma once

// Where the main window opens: the geometry a previous session stored, moved and
// shrunk so that the whole window lies on one of the screens there are now. A stored
// size the display cannot take (a hand-edited settings file, a screen since removed)
// must never reach the windowing system, which aborts on sizes it cannot create.

#include <QList>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace Vantor {

// `stored` fitted onto the screen it overlaps most (else the first of `screens`):
// its size at most the screen's and at least `minimum` as far as the screen takes it,
// its position so that it lies on that screen wherever the size allows. `screens` are
// available areas, the primary screen first; with none, `stored` comes back only
// raised to `minimum`. Stored values that are not finite count as 0; huge ones are
// cut to a range no display reaches before any integer arithmetic.
QRect fitWindowGeometry(const QRectF& stored, const QSize& minimum, const QList<QRect>& screens);

} // namespace Vantor

// The fitting for the window's scripts, against the screens of this session.
class WindowGeometry : public QObject
{
    Q_OBJECT
public:
    explicit WindowGeometry(QObject* parent = nullptr);

    Q_INVOKABLE QRect fit(const QRectF& stored, const QSize& minimum) const;
};
