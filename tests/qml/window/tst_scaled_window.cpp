// The window at a screen scale that leaves less room than its layout needs: the
// minimum size gives way to the screen, and the pages scroll.

#include "window_fixture.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

using WindowTest::click;
using WindowTest::read;
using WindowTest::WindowFixture;

namespace {

const QSize layoutSize(1024, 768);

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class ScaledWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void minimumGivesWayToTheScreen();
    void tabScrollsThePageToTheFocusedControl();
};

void ScaledWindowTest::initTestCase()
{
    QmlTest::prepareProgramTypes();
    WindowTest::installLogRecorder();
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    if (available.width() >= layoutSize.width() && available.height() >= layoutSize.height())
        QSKIP("this display has room for the whole layout even at this scale");
}

void ScaledWindowTest::minimumGivesWayToTheScreen()
{
    WindowFixture fixture;
    QQuickWindow* window = fixture.quickWindow();
    fixture.settle(1);
    const QRect available = window->screen()->availableGeometry();
    QCOMPARE(window->minimumSize(), layoutSize.boundedTo(available.size()));
    QVERIFY(available.contains(window->geometry()));

    // The pages keep the size of the layout and scroll inside what is left.
    QQuickItem* pageScroll = fixture.item("pageScroll");
    const QSize missing = (layoutSize - window->size()).expandedTo(QSize(0, 0));
    QCOMPARE(read(pageScroll, "contentHeight").toReal(), pageScroll->height() + missing.height());
    QCOMPARE(read(pageScroll, "contentWidth").toReal(), pageScroll->width() + missing.width());
    QVERIFY(fixture.item("pageScrollBar")->isVisible());
}

// The register button at the bottom of the details page lies below the window's
// edge until Tab reaches it; the preview beside the position panel scrolls with it.
void ScaledWindowTest::tabScrollsThePageToTheFocusedControl()
{
    WindowFixture fixture;
    fixture.call("chooseFacerigFolder", {fixture.makeFacerig()});
    QMetaObject::invokeMethod(fixture.object("facerigPopup"), "close");
    fixture.openModel();
    QQuickWindow* window = fixture.quickWindow();
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    click(fixture, "detailsTabButton");

    QQuickItem* pageScroll = fixture.item("pageScroll");
    QQuickItem* registerButton = fixture.item("registerButton");
    const QRectF view = sceneRect(pageScroll);
    QVERIFY(!view.contains(sceneRect(registerButton)));

    for (int press = 0; press < 20 && !registerButton->hasActiveFocus(); ++press)
        QTest::keyClick(window, Qt::Key_Tab);
    QVERIFY(registerButton->hasActiveFocus());
    QVERIFY(read(pageScroll, "contentY").toReal() > 0);
    QVERIFY2(view.contains(sceneRect(registerButton)), "the focused button is in sight");
    QCOMPARE(sceneRect(fixture.item("peloraViewer")).top(), sceneRect(fixture.item("positionPanel")).top());
}

int main(int argc, char** argv)
{
    // Read once, when the application starts: the scale of a 1920 × 1080 screen at 150 %.
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    ScaledWindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaled_window.moc"
