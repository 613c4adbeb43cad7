// Fitting a stored window geometry onto the screens there are.

#include "window_geometry.h"

#include <QtTest>

#include <limits>

// Lets QList<QRect> be used as a column type in the test data.
Q_DECLARE_METATYPE(QList<QRect>)

class WindowGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void fitsOntoAScreen_data();
    void fitsOntoAScreen();
};

// The expected values follow from a minimum of 1024 by 768: the size is settled first, then the
// position is moved until the window lies inside the chosen screen.
void WindowGeometryTest::fitsOntoAScreen_data()
{
    QTest::addColumn<QRectF>("stored");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("fitted");
    const QList<QRect> fullHd{QRect(0, 0, 1920, 1040)};
    // A second screen to the right of the first, a little shorter.
    const QList<QRect> twoScreens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1000)};
    const double huge = std::numeric_limits<double>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("on the screen: kept") << QRectF(100, 50, 1100, 800) << fullHd << QRect(100, 50, 1100, 800);
    QTest::newRow("larger than the screen: shrunk onto it")
        << QRectF(0, 0, 32767, 32767) << fullHd << QRect(0, 0, 1920, 1040);
    // The position moves and the size stays: 1920 - 1100 = 820 and 1040 - 800 = 240.
    QTest::newRow("hanging over the right edge: moved in")
        << QRectF(1500, 600, 1100, 800) << fullHd << QRect(820, 240, 1100, 800);
    // Touches neither screen, so the first in the list is used.
    QTest::newRow("far off the screens: moved onto the primary")
        << QRectF(-50000, 90000, 1100, 800) << twoScreens << QRect(0, 240, 1100, 800);
    QTest::newRow("below the minimum: raised to it") << QRectF(10, 10, 20, 20) << fullHd << QRect(10, 10, 1024, 768);
    QTest::newRow("negative size: the minimum") << QRectF(10, 10, -500, -1) << fullHd << QRect(10, 10, 1024, 768);
    // Fits in width, as 2000 + 1100 is below 3200. The bottom edge at 1050 passes the screen's
    // 1000, so y drops from 100 to 50.
    QTest::newRow("mostly on the second screen: fitted there")
        << QRectF(2000, 100, 1100, 950) << twoScreens << QRect(2000, 50, 1100, 950);
    // The screen takes precedence over the minimum.
    QTest::newRow("screen smaller than the minimum: the whole screen")
        << QRectF(300, 300, 1100, 800) << QList<QRect>{QRect(0, 0, 800, 600)} << QRect(0, 0, 800, 600);
    QTest::newRow("screen lower than the minimum: as high as the screen")
        << QRectF(100, 50, 1100, 800) << QList<QRect>{QRect(0, 0, 1280, 720)} << QRect(100, 0, 1100, 720);
    // Adding position and size here would exceed the range of double, and the values do not fit an
    // int either.
    QTest::newRow("values at the ends of double: no overflow")
        << QRectF(huge, -huge, huge, huge) << fullHd << QRect(0, 0, 1920, 1040);
    QTest::newRow("not a number: taken as 0") << QRectF(nan, nan, nan, nan) << fullHd << QRect(0, 0, 1024, 768);
    // There is nothing to shrink onto or move into, so the width of 32767 and the position stay,
    // while the height rises from 20 to 768.
    QTest::newRow("no screen: only the minimum applies")
        << QRectF(5, 6, 32767, 20) << QList<QRect>{} << QRect(5, 6, 32767, 768);
}

void WindowGeometryTest::fitsOntoAScreen()
{
    QFETCH(QRectF, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, fitted);
    QCOMPARE(Vantor::fitWindowGeometry(stored, QSize(1024, 768), screens), fitted);
}

QTEST_APPLESS_MAIN(WindowGeometryTest)
#include "tst_window_geometry.moc"
