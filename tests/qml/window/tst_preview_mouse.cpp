// The preview's mouse in the window as a user meets it: a drag carries the model with
// the pointer, pixel for pixel, however the events fall into frames, and each wheel
// notch zooms by one step; on the details page the position controls follow.

#include "window_fixture.h"

#include "quad_model.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <cmath>

using WindowTest::click;
using WindowTest::read;
using WindowTest::WindowFixture;

namespace {

// The model is painted with this colour and the silhouette scan looks for it, so both sides of
// every measurement share one value.
const QColor squareColour(200, 40, 60);

// A still model: one square, clear of the view's edges.
RenderTest::Quad square()
{
    RenderTest::Quad result;
    result.id = "Square";
    result.area = QRectF(-0.25, -0.25, 0.5, 0.5);
    result.colour = squareColour;
    return result;
}

// The box of the square's pixels within `area` of a frame.
QRect silhouette(const QImage& frame, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = frame.pixelColor(x, y);
            if (qAbs(pixel.red() - squareColour.red()) < 24 && qAbs(pixel.green() - squareColour.green()) < 24
                && qAbs(pixel.blue() - squareColour.blue()) < 24)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// QRect's right and bottom are inclusive: a box 5 wide starting at 10 prints 10 to 14.
QString describe(const QRect& box)
{
    return QStringLiteral("(%1, %2) to (%3, %4)").arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom());
}

// `button` is the one that caused the event, `held` those down after it: a move passes no button
// but keeps the held one, a release the reverse. sendEvent delivers synchronously, so the handlers
// have run on return.
void sendMouse(QQuickWindow* window, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// A delta of 120 is one notch of an ordinary wheel. The pixel delta stays null, so only the angle
// carries the turn.
void sendWheel(QQuickWindow* window, QPoint at, int angleDelta)
{
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
}

double roundedToHundredths(double value)
{
    return std::round(value * 100) / 100;
}

// The square model opened in the window, shown on the details page where the view is 16:9.
struct SquareOnTheDetailsPage
{
    // Only steps through the set-up; each test must check shown() first, because a failed QVERIFY
    // in here would return from the constructor alone and let the test run on.
    SquareOnTheDetailsPage()
    {
        fixture.call("setModel", {folder.settingsPath()});
        QMetaObject::invokeMethod(fixture.object("modelPopup"), "close");
        click(fixture, "detailsTabButton");
        fixture.settle(4);
    }

    bool shown() const { return read(fixture.object("peloraViewer"), "state").toString() == QStringLiteral("extra"); }
    QQuickWindow* window() const { return fixture.quickWindow(); }
    QQuickItem* view() const { return fixture.item("sceneView"); }
    QRect viewRect() const
    {
        // Rounded outwards to whole pixels, then cut to the window so that the scan never reads
        // beyond the grabbed frame.
        return view()->mapRectToScene(view()->boundingRect()).toAlignedRect() & QRect(QPoint(), window()->size());
    }
    // The square's box in the frame the window shows now.
    QRect silhouette() const { return ::silhouette(window()->grabWindow(), viewRect()); }

    // Declared before the fixture, so it is built first and destroyed last: the folder outlasts
    // the window that loads its model.
    RenderTest::QuadModelFolder folder{{square()}};
    WindowFixture fixture;
};

} // namespace

class PreviewMouseTest : public WindowTest::WindowTestCase
{
    Q_OBJECT

private slots:
    void dragCarriesTheModelWithThePointer_data();
    void dragCarriesTheModelWithThePointer();
    void wheelNotchesZoomByOneStep();
};

void PreviewMouseTest::dragCarriesTheModelWithThePointer_data()
{
    QTest::addColumn<QPoint>("displacement");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("framePerStep");

    QTest::newRow("40 pixels, a step a frame") << QPoint(40, 24) << 8 << true;
    // Without settling between moves, all eight reach the window back to back, and none of the
    // distance may be lost.
    QTest::newRow("40 pixels, all in one frame") << QPoint(40, 24) << 8 << false;
    QTest::newRow("a 10-pixel flick up and left") << QPoint(-10, -10) << 1 << true;
}

void PreviewMouseTest::dragCarriesTheModelWithThePointer()
{
    QFETCH(QPoint, displacement);
    QFETCH(int, steps);
    QFETCH(bool, framePerStep);

    const SquareOnTheDetailsPage page;
    QVERIFY(page.shown());
    const WindowFixture& fixture = page.fixture;
    QQuickWindow* window = page.window();
    QObject* scene = fixture.object("pelora");
    const double cameraX = read(scene, "cameraX").toDouble();
    const double cameraY = read(scene, "cameraY").toDouble();
    const QRect before = page.silhouette();
    // The 40-pixel margin covers the largest displacement in the table. A square clipped at the
    // view's edge would change size and spoil the comparison below.
    QVERIFY2(before.width() > 20 && page.viewRect().contains(before.adjusted(-40, -40, 40, 40)),
             qPrintable(describe(before)));

    const QPoint from = page.viewRect().center();
    sendMouse(window, QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton);
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing keeps the points whole: (40, 24) in 8 steps advances by (5,
        // 3), and the last step lands exactly on the full displacement.
        sendMouse(window, QEvent::MouseMove, from + displacement * step / steps, Qt::NoButton, Qt::MiddleButton);
        if (framePerStep)
            fixture.settle(1);
    }
    sendMouse(window, QEvent::MouseButtonRelease, from + displacement, Qt::MiddleButton, Qt::NoButton);
    fixture.settle(3);

    const QRect after = page.silhouette();
    const QPoint moved = after.center() - before.center();
    // QRect centres are whole pixels, hence the one pixel of slack; the equal size shows that the
    // drag moved the model without zooming it.
    QVERIFY2((moved - displacement).manhattanLength() <= 1 && after.size() == before.size(),
             qPrintable(QStringLiteral("%1 became %2").arg(describe(before), describe(after))));
    // The offsets count half view heights.
    const double viewHeight = page.view()->height();
    // In a view 360 high, 40 pixels right adds 80 / 360, about 0.222. Y is subtracted because
    // window coordinates grow downwards. Comparing as floats gives QCOMPARE a wider tolerance than
    // doubles would.
    QCOMPARE(read(scene, "cameraX").toFloat(), float(cameraX + 2 * displacement.x() / viewHeight));
    QCOMPARE(read(scene, "cameraY").toFloat(), float(cameraY - 2 * displacement.y() / viewHeight));
    // The X control counts half view widths: in a 16:9 view a cameraX of 16/9 reads as 1. Y needs
    // no such scaling, and both controls hold two decimals.
    QCOMPARE(read(fixture.object("positionX"), "realValue").toDouble(),
             roundedToHundredths(read(scene, "cameraX").toDouble() * 9 / 16));
    QCOMPARE(read(fixture.object("positionY"), "realValue").toDouble(),
             roundedToHundredths(read(scene, "cameraY").toDouble()));
}

void PreviewMouseTest::wheelNotchesZoomByOneStep()
{
    const SquareOnTheDetailsPage page;
    QVERIFY(page.shown());
    const QPoint centre = page.viewRect().center();
    QObject* zoomControl = page.fixture.object("zoom");

    // From zoom 2: in by 1.25 a notch, then back out; the square grows and shrinks with it.
    const QList<double> zooms{1.6, 1.28, 1.02, 1.28, 1.6, 2.0};
    const QList<int> turns{120, 120, 120, -120, -120, -120};
    const int startWidth = page.silhouette().width();
    for (int notch = 0; notch < turns.size(); ++notch) {
        sendWheel(page.window(), centre, turns[notch]);
        // Read straight after the event with no frame between, so the control has to follow the
        // wheel at once.
        QCOMPARE(read(zoomControl, "realValue").toDouble(), zooms[notch]);
    }
    page.fixture.settle(3);
    // Three notches in and three out must cancel exactly, or rounding has crept into the zoom.
    QCOMPARE(page.silhouette().width(), startWidth);

    sendWheel(page.window(), centre, 120);
    page.fixture.settle(3);
    const int zoomedWidth = page.silhouette().width();
    // The square's edges fall on whole pixels, hence the slack: from 90 wide, 112.5 is expected
    // and 111 to 114 pass.
    QVERIFY2(qAbs(zoomedWidth - startWidth * 1.25) <= 2,
             qPrintable(QStringLiteral("%1 pixels wide, then %2").arg(startWidth).arg(zoomedWidth)));
}

QTEST_MAIN(PreviewMouseTest)

#include "tst_preview_mouse.moc"
