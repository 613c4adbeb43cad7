// The looks and the plain behaviour of the kit of controls: sizes of the key buttons,
// the switch, the tab button's colours, the pill button's fill, the marks and the
// click-or-drop zone, each shown in a real window.

#include "qml_document.h"
#include "message_log.h"

#include <QFontMetricsF>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {

namespace Theme {
// The expected colours are spelled out here instead of being read from the controls, so a changed
// colour in a control fails the tests.
const QColor tarvik("#ff778f");
const QColor tarvikPress("#de4368");
const QColor disabled("#9baab7");
const QColor check("#90ee90");
const QColor tabHover("#565759");
const QColor warn("#ffb94d");
} // namespace Theme

// The colour of the window pixel under the pixel (x, y) of `item`.
QColor colourAt(const QQuickItem* item, int x, int y)
{
    // The item has to be in a window already, as the picture is taken from there.
    QQuickWindow* window = item->window();
    const QImage picture = window->grabWindow();
    // The scene position is in logical pixels while the grabbed picture is in device pixels. At a
    // ratio of 2 the scene point (12, 15) is the picture's pixel (24, 30).
    const QPoint pixel = (item->mapToScene(QPointF(x, y)) * window->devicePixelRatio()).toPoint();
    return picture.pixelColor(pixel);
}

// Equal up to the blending of anti-aliased edges.
void compareColours(const QColor& actual, const QColor& expected, const char* where)
{
    // Per channel. Wide enough for blended edges, yet it keeps the theme colours apart: tarvik and
    // tarvikPress differ by 33 in red alone.
    const int tolerance = 12;
    const bool close = qAbs(actual.red() - expected.red()) <= tolerance
                       && qAbs(actual.green() - expected.green()) <= tolerance
                       && qAbs(actual.blue() - expected.blue()) <= tolerance;
    // On failure this returns from the helper, not from the test that called it. The failure is
    // recorded and the caller goes on, so a test may report several wrong spots in one run.
    QVERIFY2(close, qPrintable(QStringLiteral("%1: %2 instead of %3").arg(where, actual.name(), expected.name())));
}

// A property that does not exist gives an invalid colour, which differs from the valid colours the
// tests expect.
QColor colourProperty(const QObject* object, const char* name)
{
    return object->property(name).value<QColor>();
}

// Gives null when the property is missing or holds no item, so the name has to be right before the
// result is used.
QQuickItem* itemProperty(const QObject* object, const char* name)
{
    return object->property(name).value<QQuickItem*>();
}

} // namespace

// The tests check a control in two ways: by reading its properties, where exact values matter, and
// by reading pixels of the window, where it matters what is really painted.
class KoControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTest::prepareProgramTypes(); }
    void keyButtonSize_data();
    void keyButtonSize();
    void switchFace_data();
    void switchFace();
    void tabColours_data();
    void tabColours();
    void registeredDisabledTabLooks();
    void tabContentIsCentred();
    void roundButtonFill_data();
    void roundButtonFill();
    void markPixels_data();
    void markPixels();
    void galleryShowsWithoutWarnings();
    void dropZoneClick();
    void dropZoneForwardsDrags_data();
    void dropZoneForwardsDrags();
};

void KoControlsTest::keyButtonSize_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("square");

    const QString baseButton("KoBaseButton.qml");
    const QString hotKeyButton("KoHotKeyButton.qml");
    // Two kinds of button with two heights, 25 and 30; for both a single letter makes a square and
    // a longer text makes the button wider.
    QTest::newRow("one letter is a square") << baseButton << "Q" << 25 << true;
    QTest::newRow("a longer text widens it") << baseButton << "Shift+Z" << 25 << false;
    QTest::newRow("the motion key keeps the size") << QString("MotionButton.qml") << "W" << 25 << true;
    QTest::newRow("the toggle key keeps the size") << QString("ParameterSwitchButton.qml") << "Shift+V" << 25 << false;
    QTest::newRow("hot key, one letter") << hotKeyButton << "Q" << 30 << true;
    QTest::newRow("hot key, longer text") << hotKeyButton << "Shift + Z" << 30 << false;
}

void KoControlsTest::keyButtonSize()
{
    QFETCH(QString, document);
    QFETCH(QString, text);
    QFETCH(int, height);
    QFETCH(bool, square);

    QmlTest::Document doc(document, {{"text", text}});
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QQuickItem* button = doc.item();

    QCOMPARE(button->height(), qreal(height));
    if (square) {
        // One letter is narrower than the button is high, so the height sets the width.
        QCOMPARE(button->width(), qreal(height));
    } else {
        const QFont font = button->property("font").value<QFont>();
        // Measured in the button's own font, so the check holds whatever font the machine
        // supplies. A text 40 wide should give a button 60 wide.
        const qreal expected = QFontMetricsF(font).horizontalAdvance(text) + 20;
        // One pixel of slack covers rounding in the text metrics and the layout.
        QVERIFY2(qAbs(button->width() - expected) <= 1,
                 qPrintable(QStringLiteral("width %1, text width + 20 is %2").arg(button->width()).arg(expected)));
    }
}

void KoControlsTest::switchFace_data()
{
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("knobOnTheRight");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("outline");

    QTest::newRow("off") << QVariantMap() << 0 << "OFF" << false << Theme::disabled << Theme::disabled;
    QTest::newRow("clicked on") << QVariantMap() << 1 << "ON" << true << Theme::tarvik << Theme::tarvik;
    // The second click has to bring back every part of the first face: text, knob and both
    // colours.
    QTest::newRow("clicked on and off") << QVariantMap() << 2 << "OFF" << false << Theme::disabled << Theme::disabled;
    QTest::newRow("own texts, on") << QVariantMap{{"text", "切"}, {"checkedText", "入"}, {"checked", true}} << 0 << "入"
                                   << true << Theme::tarvik << Theme::tarvik;
    // White on a white page, so only its outline shows it.
    QTest::newRow("disabled is white, outlined")
        << QVariantMap{{"enabled", false}} << 0 << "OFF" << false << QColor("white") << Theme::disabled;
    // Being disabled changes the colours and nothing else: the text still says ON and the knob
    // stays on the right, so the state can still be read.
    QTest::newRow("disabled while on") << QVariantMap{{"enabled", false}, {"checked", true}} << 0 << "ON" << true
                                       << QColor("white") << Theme::disabled;
    // The knob follows the height: at 40 it is 30 high and wide, with 5 left above and below.
    QTest::newRow("taller switch") << QVariantMap{{"height", 40}, {"checked", true}} << 0 << "ON" << true
                                   << Theme::tarvik << Theme::tarvik;
}

void KoControlsTest::switchFace()
{
    QFETCH(QVariantMap, properties);
    QFETCH(int, clicks);
    QFETCH(QString, shownText);
    QFETCH(bool, knobOnTheRight);
    QFETCH(QColor, fill);
    QFETCH(QColor, outline);

    QmlTest::Document doc("KoSwitch.qml", properties);
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QQuickItem* koSwitch = doc.item();
    // The clicks go through the window like a user's, and each one toggles the switch; the rows
    // with 0 clicks show the face the properties give by themselves.
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(doc.window(), Qt::LeftButton, Qt::NoModifier, QmlTest::centreOf(koSwitch));

    QCOMPARE(itemProperty(koSwitch, "contentItem")->property("text").toString(), shownText);
    const QQuickItem* knob = doc.findItem("switchKnob");
    QVERIFY(knob);
    // A margin of 5 on each side, hence 10 less than the switch. The checks below pin the knob as
    // a square that sits 5 from the top and from its end.
    QCOMPARE(knob->height(), koSwitch->height() - 10);
    QCOMPARE(knob->width(), knob->height());
    QCOMPARE(knob->y(), 5.0);
    // Read straight after the clicks with no waiting, so the knob has to be at its place at once;
    // an animated move would fail here.
    QCOMPARE(knob->x(), knobOnTheRight ? koSwitch->width() - 5 - knob->width() : 5.0);
    // Between the text and the knob's two places.
    compareColours(colourAt(koSwitch, int(koSwitch->width() / 2), 3), fill, "fill");
    // The outline is read 1 pixel below the top edge and the fill 3 pixels below it, so the
    // outline must cover the first row and end before the other.
    compareColours(colourAt(koSwitch, int(koSwitch->width() / 2), 1), outline, "outline");
}

void KoControlsTest::tabColours_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("circle");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("text");

    // Transparent has an alpha of 0. Comparing the property keeps that, where a pixel would show
    // whatever lies behind the circle.
    const QColor none("transparent");
    const QColor white("white");
    QTest::newRow("plain") << false << false << true << none << white << white;
    QTest::newRow("current") << false << true << true << none << Theme::tabHover << Theme::tabHover;
    QTest::newRow("done") << true << false << true << Theme::check << Theme::check << white;
    // Both states apply at once: done decides the circle and its border, current decides the text.
    QTest::newRow("done and current") << true << true << true << Theme::check << Theme::check << Theme::tabHover;
    // Disabled greys the border and the text but leaves the green inside the circle, so a finished
    // step can still be recognised.
    QTest::newRow("done but disabled") << true << false << false << Theme::check << Theme::disabled << Theme::disabled;
    // Checked as well as disabled, to pin that disabled wins over current for the border and the
    // text.
    QTest::newRow("disabled") << false << true << false << none << Theme::disabled << Theme::disabled;
}

void KoControlsTest::tabColours()
{
    QFETCH(bool, registered);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(QColor, circle);
    QFETCH(QColor, border);
    QFETCH(QColor, text);

    QmlTest::Document doc(
        "KoRadioButton.qml",
        {{"text", "モデル選択"}, {"registered", registered}, {"checked", checked}, {"enabled", enabled}});
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    const QQuickItem* tabCircle = doc.findItem("tabCircle");
    QVERIFY(tabCircle);

    QCOMPARE(colourProperty(tabCircle, "color"), circle);
    // The border is an object of its own with the colour inside it, so it takes two steps to read.
    QCOMPARE(tabCircle->property("border").value<QObject*>()->property("color").value<QColor>(), border);
    QCOMPARE(colourProperty(itemProperty(doc.item(), "contentItem"), "color"), text);
    // The check glyph depends on registered alone; being current or disabled neither shows nor
    // hides it.
    QCOMPARE(doc.findItem("checkLongBar")->isVisible(), registered);
}

void KoControlsTest::registeredDisabledTabLooks()
{
    // The same state as the row "done but disabled" above, this time as painted, which also shows
    // that the glyph lies on top of the circle.
    QmlTest::Document doc("KoRadioButton.qml", {{"text", "詳細情報"}, {"registered", true}, {"enabled", false}});
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    const QQuickItem* tabCircle = doc.findItem("tabCircle");
    QVERIFY(tabCircle);

    // Three depths into the same circle: y = 1 hits its border, y = 3 the fill just inside it, and
    // (10, 9) a stroke of the glyph.
    compareColours(colourAt(tabCircle, 9, 1), Theme::disabled, "circle border");
    compareColours(colourAt(tabCircle, 9, 3), Theme::check, "circle inside");
    compareColours(colourAt(tabCircle, 10, 9), QColor("black"), "check glyph");
}

void KoControlsTest::tabContentIsCentred()
{
    // Larger than the circle and the text need, so there is free space to share out on both sides.
    QmlTest::Document doc("KoRadioButton.qml", {{"text", "モーション登録"}, {"width", 175}, {"height", 64}});
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    const QQuickItem* tab = doc.item();
    const QQuickItem* tabCircle = doc.findItem("tabCircle");
    const QQuickItem* label = itemProperty(tab, "contentItem");

    // The text starts 8 after the circle's right edge.
    QCOMPARE(label->x(), tabCircle->x() + tabCircle->width() + 8);
    // Taken from the implicit width, the width of the text itself, because the label may be wider
    // than what it shows.
    const qreal gapAfterText = tab->width() - (label->x() + label->implicitWidth());
    // Circle and text are centred as one group: with the circle at x = 20 the text has to end 20
    // before the right edge, at 155 of 175.
    QVERIFY2(qAbs(tabCircle->x() - gapAfterText) <= 1,
             qPrintable(QStringLiteral("gaps %1 and %2").arg(tabCircle->x()).arg(gapAfterText)));
    QCOMPARE(tabCircle->y() + tabCircle->height() / 2, tab->height() / 2);
}

void KoControlsTest::roundButtonFill_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("border");

    QTest::newRow("enabled") << true << false << Theme::tarvik << Theme::tarvik;
    QTest::newRow("pressed") << true << true << Theme::tarvikPress << Theme::tarvikPress;
    // The window behind is white, so a button without a fill of its own reads as white; the grey
    // border is what marks its shape.
    QTest::newRow("disabled shows the window") << false << false << QColor("white") << Theme::disabled;
}

void KoControlsTest::roundButtonFill()
{
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(QColor, fill);
    QFETCH(QColor, border);

    QmlTest::Document doc("KoRoundButton.qml", {{"text", "次へ"}, {"enabled", enabled}});
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QQuickItem* button = doc.item();
    // The size is not set above, so this is the button's own default. The pixels read below count
    // on it: x = 50 is the middle and y = 15 half the height.
    QCOMPARE(button->size(), QSizeF(100, 30));

    const QPoint centre = QmlTest::centreOf(button);
    // The button is held down while the colours are read, because the pressed look ends with the
    // release.
    if (pressed)
        QTest::mousePress(doc.window(), Qt::LeftButton, Qt::NoModifier, centre);
    // Left of the centred text, inside the rounded end; then the middle of the top edge.
    compareColours(colourAt(button, 12, 15), fill, "fill");
    // A failed colour check does not leave this test, so the release below is still sent.
    compareColours(colourAt(button, 50, 0), border, "border");
    if (pressed)
        QTest::mouseRelease(doc.window(), Qt::LeftButton, Qt::NoModifier, centre);
}

void KoControlsTest::markPixels_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    // The positions count from the top left corner of the mark, not of the gallery, so moving a
    // mark about in the gallery changes nothing here.
    QTest::newRow("check mark circle") << "checkMark" << QPoint(9, 3) << Theme::check;
    QTest::newRow("check mark glyph") << "checkMark" << QPoint(10, 9) << QColor("black");
    QTest::newRow("warning triangle") << "warnMark" << QPoint(4, 16) << Theme::warn;
    QTest::newRow("warning bar") << "warnMark" << QPoint(9, 7) << QColor("black");
    QTest::newRow("warning dot") << "warnMark" << QPoint(9, 13) << QColor("black");
    // Two points on one line, near the start and near the end of the arrow, so both the shaft and
    // the tip have to be drawn.
    QTest::newRow("tab arrow shaft") << "barArrow" << QPoint(4, 5) << Theme::disabled;
    QTest::newRow("tab arrow tip") << "barArrow" << QPoint(15, 5) << Theme::disabled;
}

void KoControlsTest::markPixels()
{
    QFETCH(QString, mark);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);

    // The gallery has all three marks in it, and each is found by its name.
    QmlTest::Document doc("ControlsGallery.qml");
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    const QQuickItem* markItem = doc.findItem(mark);
    QVERIFY(markItem);
    compareColours(colourAt(markItem, pixel.x(), pixel.y()), colour, qPrintable(mark));
}

void KoControlsTest::galleryShowsWithoutWarnings()
{
    // Has to exist before the document is loaded, otherwise warnings given while loading would be
    // missed.
    const TestSupport::MessageLog recorder;
    QmlTest::Document doc("ControlsGallery.qml");
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    // Looked up as a QObject, because a Qt Quick popup is not an item and a search for items would
    // miss it.
    QObject* menu = doc.find<QObject>("openMenu");
    QVERIFY(menu);
    QMetaObject::invokeMethod(menu, "open");
    // Opened becomes true after any opening transition has ended, so it is waited for.
    QTRY_VERIFY(menu->property("opened").toBool());
    // Nothing reads the picture; taking it makes the window draw a frame with the open menu, so
    // that warnings from drawing are logged before the check.
    doc.window()->grabWindow();
    // Compared with an empty list, not just counted, so that a failure shows the text of a
    // warning.
    QCOMPARE(recorder.warnings(), QStringList());
}

void KoControlsTest::dropZoneClick()
{
    QmlTest::Document doc("KoDropButton.qml", {{"width", 200}, {"height", 150}});
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QSignalSpy clicked(doc.object(), SIGNAL(clicked()));

    QTest::mouseClick(doc.window(), Qt::LeftButton, Qt::NoModifier, QmlTest::centreOf(doc.item()));
    QCOMPARE(clicked.count(), 1);
}

void KoControlsTest::dropZoneForwardsDrags_data()
{
    QTest::addColumn<bool>("drop");

    QTest::newRow("drag leaves") << false;
    QTest::newRow("drag is dropped") << true;
}

void KoControlsTest::dropZoneForwardsDrags()
{
    QFETCH(bool, drop);

    QmlTest::Document doc("KoDropButton.qml", {{"width", 200}, {"height", 150}});
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    // The signatures have to match the text exactly, parameter included: these signals carry the
    // drag event as a QVariant.
    QSignalSpy entered(doc.object(), SIGNAL(entered(QVariant)));
    QSignalSpy exited(doc.object(), SIGNAL(exited(QVariant)));
    QSignalSpy dropped(doc.object(), SIGNAL(dropped(QVariant)));

    // The drag events keep a pointer to this data and do not own it, so it has to outlive every
    // event sent below.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/models/vantorchan/vantorchan.model3.json")});
    const QPoint centre = QmlTest::centreOf(doc.item());
    // The events are made by hand and sent to the window, which looks for the drop target under
    // the position; the centre of the zone makes sure it is found.
    QDragEnterEvent enter(centre, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(doc.window(), &enter);
    // A drag ends in one of two ways, by a drop or by leaving, and both need the enter before
    // them.
    if (drop) {
        QDropEvent dropEvent(centre, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(doc.window(), &dropEvent);
    } else {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(doc.window(), &leave);
    }

    QCOMPARE(entered.count(), 1);
    // A drop is not also an exit: enter and drop give 1, 0, 1 for entered, exited and dropped,
    // while enter and leave give 1, 1, 0.
    QCOMPARE(exited.count(), drop ? 0 : 1);
    QCOMPARE(dropped.count(), drop ? 1 : 0);
}

// The test shows real windows, so it needs the full application object that this macro sets up,
// along with the moc output included below it.
QTEST_MAIN(KoControlsTest)
#include "tst_ko_controls.moc"
