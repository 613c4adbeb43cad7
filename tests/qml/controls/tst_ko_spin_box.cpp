// The decimal spin box: stepping by the user, typed values, what it shows for values
// set by the screens, and which changes it reports.

#include "qml_document.h"

#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Range, step and size shared by most tests here. At 120 wide its longest number does not fit in
// the full font size, which numberClearOfTheButtons relies on.
const QVariantMap percentRange{{"realFrom", -100}, {"realTo", 100}, {"realStep", 0.01}, {"width", 120}, {"height", 30}};

// Works on a copy, so the shared properties stay without a value.
QVariantMap percentBox(double realValue)
{
    QVariantMap properties = percentRange;
    properties.insert("realValue", realValue);
    return properties;
}

// The text the user sees. It can differ from realValue, which is kept unrounded and unclamped when
// a screen sets it.
QString shownText(const QObject* spinBox)
{
    return spinBox->property("contentItem").value<QObject*>()->property("text").toString();
}

double realValue(const QObject* spinBox)
{
    return spinBox->property("realValue").toDouble();
}

// The four ways a user can move the value by one step.
enum class UserStep { ClickMinus, ClickPlus, KeyDown, KeyUp };

} // namespace

// Needed for a test column of this type. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(UserStep)

class KoSpinBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after every row, even a failed one, so the German locale of one row
    // cannot reach the next.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void userSteps_data();
    void userSteps();
    void typedValue_data();
    void typedValue();
    void programmaticValue_data();
    void programmaticValue();
    void valueSetBeforeItsRange();
    void numberClearOfTheButtons_data();
    void numberClearOfTheButtons();
};

void KoSpinBoxTest::initTestCase()
{
    QmlTest::prepareProgramTypes();
    // Cleanup runs after a test, not before it, so the first test would otherwise see the locale
    // of the machine.
    cleanup();
}

void KoSpinBoxTest::userSteps_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<UserStep>("step");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("text");
    // How many times valueModified is expected: 1 for a change by the user, 0 when the value
    // stays.
    QTest::addColumn<int>("reported");

    QTest::newRow("minus from zero") << 0.0 << UserStep::ClickMinus << -0.01 << "-0.01" << 1;
    QTest::newRow("plus from zero") << 0.0 << UserStep::ClickPlus << 0.01 << "0.01" << 1;
    QTest::newRow("minus reaches the minimum") << -99.99 << UserStep::ClickMinus << -100.0 << "-100.00" << 1;
    // At a limit the step changes nothing, so nothing may be reported. The row before it reaches
    // the same limit by a real change, -99.99 - 0.01, and reports once.
    QTest::newRow("minus at the minimum") << -100.0 << UserStep::ClickMinus << -100.0 << "-100.00" << 0;
    QTest::newRow("plus at the maximum") << 100.0 << UserStep::ClickPlus << 100.0 << "100.00" << 0;
    QTest::newRow("down key") << 12.5 << UserStep::KeyDown << 12.49 << "12.49" << 1;
    QTest::newRow("up key") << 12.5 << UserStep::KeyUp << 12.51 << "12.51" << 1;
}

void KoSpinBoxTest::userSteps()
{
    QFETCH(double, start);
    QFETCH(UserStep, step);
    QFETCH(double, expected);
    QFETCH(QString, text);
    QFETCH(int, reported);

    QmlTest::Document doc("KoSpinBox.qml", percentBox(start));
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QQuickItem* spinBox = doc.item();
    // Connected after the document is built, so setting the start value is not counted.
    QSignalSpy modified(spinBox, SIGNAL(valueModified()));

    switch (step) {
    case UserStep::ClickMinus:
    case UserStep::ClickPlus: {
        const QQuickItem* button = doc.findItem(step == UserStep::ClickMinus ? "minusButton" : "plusButton");
        QVERIFY(button);
        QTest::mouseClick(doc.window(), Qt::LeftButton, Qt::NoModifier, QmlTest::centreOf(button));
        break;
    }
    case UserStep::KeyDown:
    case UserStep::KeyUp:
        // The keys need the focus first. Called without a reason it does not count as keyboard
        // focus, so the box is expected to give it up after the step.
        spinBox->forceActiveFocus();
        QVERIFY(spinBox->hasActiveFocus());
        QTest::keyClick(doc.window(), step == UserStep::KeyDown ? Qt::Key_Down : Qt::Key_Up);
        break;
    }

    // QCOMPARE allows a tiny relative difference between doubles, so 12.5 - 0.01 need not equal
    // 12.49 to the last bit.
    QCOMPARE(realValue(spinBox), expected);
    QCOMPARE(shownText(spinBox), text);
    QCOMPARE(modified.count(), reported);
    // Holds for the buttons and the keys alike: once a step is done the box no longer takes the
    // keyboard.
    QVERIFY(!spinBox->hasActiveFocus());
}

void KoSpinBoxTest::typedValue_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("reported");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("in range") << english << "42.5" << 42.5 << "42.50" << 1;
    // A typed number outside the range is pulled to the nearest limit and still reported, as 7
    // became 100.
    QTest::newRow("above the range") << english << "150" << 100.0 << "100.00" << 1;
    QTest::newRow("below the range") << english << "-250.75" << -100.0 << "-100.00" << 1;
    // The comma has to work both ways: it is read as the decimal mark when typed and used again in
    // the shown text.
    QTest::newRow("decimal comma") << german << "-1,5" << -1.5 << "-1,50" << 1;
    // A lone minus sign is no number, so the 7 comes back in the box and nothing is reported.
    QTest::newRow("unfinished number keeps the value") << english << "-" << 7.0 << "7.00" << 0;
    QTest::newRow("no text keeps the value") << english << "" << 7.0 << "7.00" << 0;
}

void KoSpinBoxTest::typedValue()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(double, expected);
    QFETCH(QString, text);
    QFETCH(int, reported);

    // Set before the document is created, so that the box is built under the row's locale.
    QLocale::setDefault(locale);
    QmlTest::Document doc("KoSpinBox.qml", percentBox(7));
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QQuickItem* spinBox = doc.item();
    QSignalSpy modified(spinBox, SIGNAL(valueModified()));

    QTest::mouseClick(doc.window(), Qt::LeftButton, Qt::NoModifier, QmlTest::centreOf(spinBox));
    // The click may take a moment to move the focus; keys sent before that would not reach the
    // box.
    QTRY_VERIFY(spinBox->hasActiveFocus());
    // Select everything and delete it, so that the typed characters replace the old number and do
    // not join it.
    QTest::keyClick(doc.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(doc.window(), Qt::Key_Backspace);
    // One key for each character, so the box's input check sees every half-typed state. All
    // characters in the table fit Latin-1.
    for (const QChar character : typed)
        QTest::keyClick(doc.window(), character.toLatin1());
    // Return ends the editing; the limits and the report are checked after it.
    QTest::keyClick(doc.window(), Qt::Key_Return);

    QCOMPARE(realValue(spinBox), expected);
    QCOMPARE(shownText(spinBox), text);
    QCOMPARE(modified.count(), reported);
    // The focus is checked for accepted numbers; for input that was turned down this test leaves
    // it open.
    if (reported)
        QVERIFY(!spinBox->hasActiveFocus());
}

void KoSpinBoxTest::programmaticValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("the minimum") << -100.0 << "-100.00";
    // The text is rounded to two decimals, with 0.125 going up to 0.13, but realValue must still
    // be 0.125 afterwards.
    QTest::newRow("rounded for the box only") << 0.125 << "0.13";
    QTest::newRow("negative, rounded") << -3.14159 << "-3.14";
    // The box shows its limit 100.00 while realValue stays 250, so showing a value never changes
    // what the screen has set.
    QTest::newRow("shown clamped") << 250.0 << "100.00";
}

void KoSpinBoxTest::programmaticValue()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QmlTest::Document doc("KoSpinBox.qml", percentBox(1));
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QQuickItem* spinBox = doc.item();
    QSignalSpy modified(spinBox, SIGNAL(valueModified()));

    // Written as a screen would write it, with no user involved, which is why no valueModified is
    // expected below.
    spinBox->setProperty("realValue", value);

    QCOMPARE(shownText(spinBox), text);
    QCOMPARE(realValue(spinBox), value);
    QCOMPARE(modified.count(), 0);
}

// A screen may give the value first and the range after it, as when a parameter with a
// wider range is chosen; the value must not stay clamped to the old range.
void KoSpinBoxTest::valueSetBeforeItsRange()
{
    // Built without properties, so the box starts with its default range and step.
    QmlTest::Document doc("KoSpinBox.qml");
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QQuickItem* spinBox = doc.item();

    spinBox->setProperty("realValue", 30);
    spinBox->setProperty("realFrom", -30);
    spinBox->setProperty("realTo", 30);

    QCOMPARE(shownText(spinBox), QStringLiteral("30.00"));
    // The inner value counts in hundredths: 30.00 is 3000. It has to be worked out again from
    // realValue when the range changes, and not from an earlier clamped number.
    QCOMPARE(spinBox->property("value").toInt(), 3000);
}

void KoSpinBoxTest::numberClearOfTheButtons_data()
{
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<bool>("fullSize"); // the number in the box's own font

    QTest::newRow("position at its minimum") << percentBox(-100) << false;
    QTest::newRow("position at its maximum") << percentBox(100) << false;
    // A short number, yet still in the smaller font: the size goes by the longest number of the
    // range, here -100.00, so it does not jump while the value changes.
    QTest::newRow("position in the middle") << percentBox(0) << false;
    QVariantMap zoom{{"realFrom", 0.1},  {"realTo", 100}, {"realStep", 0.01},
                     {"realValue", 100}, {"width", 120},  {"height", 30}};
    QTest::newRow("zoom at its maximum") << zoom << false;
    // The longest number of this range is short, so it fits between the buttons at full size.
    QVariantMap toggle{{"realFrom", 0}, {"realTo", 1}, {"realValue", 1}, {"width", 120}, {"height", 30}};
    QTest::newRow("short numbers keep their size") << toggle << true;
    QVariantMap wide = percentBox(-100);
    // The same range and value as the first row, with 80 more pixels, enough to keep the full
    // size.
    wide.insert("width", 200);
    QTest::newRow("a wide box keeps the size") << wide << true;
}

// Every number of the range, its longest one too, lies between the minus and the plus
// button, and in one size whatever the value.
void KoSpinBoxTest::numberClearOfTheButtons()
{
    QFETCH(QVariantMap, properties);
    QFETCH(bool, fullSize);

    QmlTest::Document doc("KoSpinBox.qml", properties);
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QQuickItem* spinBox = doc.item();
    auto* number = spinBox->property("contentItem").value<QQuickItem*>();
    auto* minus = doc.findItem("minusButton");
    auto* plus = doc.findItem("plusButton");
    QVERIFY(number && minus && plus);

    // The width of the text as drawn. The number is centred in its item, so half of the free width
    // lies left of it: an item at 30, 60 wide, with a text of 40 puts the text from 40 to 80.
    const qreal textWidth = number->property("contentWidth").toReal();
    const qreal left = number->x() + (number->width() - textWidth) / 2;
    // Touching a button is allowed, overlapping is not. The message gives the measured edges, as a
    // bare failure would not tell which side is too tight.
    QVERIFY2(left >= minus->x() + minus->width() && left + textWidth <= plus->x(),
             qPrintable(QStringLiteral("%1 from %2 to %3, buttons end at %4 and begin at %5")
                            .arg(shownText(spinBox))
                            .arg(left)
                            .arg(left + textWidth)
                            .arg(minus->x() + minus->width())
                            .arg(plus->x())));
    const int shownSize = number->property("font").value<QFont>().pixelSize();
    // Compared with the box's own font: equal when the row expects the full size, different when
    // the number had to shrink.
    QCOMPARE(shownSize == spinBox->property("font").value<QFont>().pixelSize(), fullSize);
    // 0.5 lies inside the range of every row and is a different value from each start, so only the
    // value changes here and the size must not.
    spinBox->setProperty("realValue", 0.5);
    QCOMPARE(number->property("font").value<QFont>().pixelSize(), shownSize);
}

// As in the other tests of the kit, the moc output of the class above has to follow in this same
// source file.
QTEST_MAIN(KoSpinBoxTest)
#include "tst_ko_spin_box.moc"
