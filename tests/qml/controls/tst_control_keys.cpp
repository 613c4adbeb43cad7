// The kit of controls from the keyboard: focused by Tab they show the focus mark, and
// Space, Return and Enter act on them as a click does.

#include "qml_document.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Looks among the direct children, so a mark inside a nested control does not count. A control
// without a mark reads as not shown; the rows that expect the mark catch that case.
bool focusMarkShown(QQuickItem* control)
{
    auto* mark = control->findChild<QQuickItem*>(QStringLiteral("focusMark"), Qt::FindDirectChildrenOnly);
    return mark && mark->isVisible();
}

} // namespace

// Each test slot takes its rows from the slot of the same name ending in _data and builds a new
// document for every row.
class ControlKeysTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the types are ready when the first document is loaded.
    void initTestCase() { QmlTest::prepareProgramTypes(); }
    void keysActAsAClick_data();
    void keysActAsAClick();
    void focusMarkOnlyForTheKeyboard_data();
    void focusMarkOnlyForTheKeyboard();
    void spinBoxKeepsTheFocusOfTheKeyboard_data();
    void spinBoxKeepsTheFocusOfTheKeyboard();
};

void ControlKeysTest::keysActAsAClick_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QVariantMap>("properties");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("checkedAfter"); // for checkable controls

    const QVariantMap unchecked{{"checked", false}};
    const QVariantMap checked{{"checked", true}};
    const QVariantMap zone{{"width", 200}, {"height", 150}};
    // The keys are cast because the column holds int: Qt Test matches the type of the streamed
    // value with the column, and a Qt::Key would not fit.
    QTest::newRow("key button, Return") << "KoBaseButton.qml" << QVariantMap() << int(Qt::Key_Return) << false;
    QTest::newRow("pill button, keypad Enter") << "KoRoundButton.qml" << QVariantMap() << int(Qt::Key_Enter) << false;
    QTest::newRow("pill button, Space") << "KoRoundButton.qml" << QVariantMap() << int(Qt::Key_Space) << false;
    QTest::newRow("switch off, Return: on") << "KoSwitch.qml" << unchecked << int(Qt::Key_Return) << true;
    QTest::newRow("switch on, Enter: off") << "KoSwitch.qml" << checked << int(Qt::Key_Enter) << false;
    QTest::newRow("hot key, Return: chosen") << "KoHotKeyButton.qml" << unchecked << int(Qt::Key_Return) << true;
    // Unlike the switch, a chosen hot key is not turned off by a second click, so checked stays
    // true here.
    QTest::newRow("chosen hot key, Return: stays") << "KoHotKeyButton.qml" << checked << int(Qt::Key_Return) << true;
    QTest::newRow("tab, Enter: chosen") << "KoRadioButton.qml" << unchecked << int(Qt::Key_Enter) << true;
    QTest::newRow("drop zone, Space") << "KoDropButton.qml" << zone << int(Qt::Key_Space) << false;
    QTest::newRow("drop zone, Return") << "KoDropButton.qml" << zone << int(Qt::Key_Return) << false;
    QTest::newRow("drop zone, keypad Enter") << "KoDropButton.qml" << zone << int(Qt::Key_Enter) << false;
}

void ControlKeysTest::keysActAsAClick()
{
    QFETCH(QString, document);
    QFETCH(QVariantMap, properties);
    QFETCH(int, key);
    QFETCH(bool, checkedAfter);

    QmlTest::Document doc(document, properties);
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QQuickItem* control = doc.item();
    // The signal is named by its text, since the control is handled as a plain QQuickItem, which
    // has no clicked member to point to.
    QSignalSpy clicked(control, SIGNAL(clicked()));
    control->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(control->hasActiveFocus());

    // The key goes to the window, which passes it to the item with active focus; without the focus
    // check above, a lost key would look like a dead control.
    QTest::keyClick(doc.window(), Qt::Key(key));
    // Exactly one click: the press and the release of the key may not both count.
    QCOMPARE(clicked.count(), 1);
    // For controls that are not checkable the column is not looked at, and the false in their rows
    // means nothing.
    if (control->property("checkable").toBool())
        QCOMPARE(control->property("checked").toBool(), checkedAfter);
}

void ControlKeysTest::focusMarkOnlyForTheKeyboard_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("shown");

    // Seven controls with two keyboard reasons give 14 rows; the two mouse rows below make it 16.
    for (const char* document : {"KoBaseButton.qml", "KoRoundButton.qml", "KoSwitch.qml", "KoHotKeyButton.qml",
                                 "KoRadioButton.qml", "KoDropButton.qml", "KoSpinBox.qml"}) {
        QTest::addRow("%s, by Tab", document) << document << int(Qt::TabFocusReason) << true;
        QTest::addRow("%s, by Backtab", document) << document << int(Qt::BacktabFocusReason) << true;
    }
    // A click focuses a button without marking it; a field shows where typing goes.
    QTest::newRow("button, by the mouse") << "KoRoundButton.qml" << int(Qt::MouseFocusReason) << false;
    QTest::newRow("spin box, by the mouse") << "KoSpinBox.qml" << int(Qt::MouseFocusReason) << true;
}

void ControlKeysTest::focusMarkOnlyForTheKeyboard()
{
    QFETCH(QString, document);
    QFETCH(int, reason);
    QFETCH(bool, shown);

    QmlTest::Document doc(document);
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QQuickItem* control = doc.item();
    // Without this check a mark that is always visible would pass the rows that expect it.
    QVERIFY(!focusMarkShown(control));
    control->forceActiveFocus(Qt::FocusReason(reason));
    QCOMPARE(focusMarkShown(control), shown);
    // Losing the focus has to hide the mark whatever reason brought the focus, also in the row
    // where it was never shown.
    control->setFocus(false);
    QVERIFY(!focusMarkShown(control));
}

void ControlKeysTest::spinBoxKeepsTheFocusOfTheKeyboard_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("keepsFocus");
    QTest::newRow("reached by Tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("clicked into") << int(Qt::MouseFocusReason) << false;
}

// Arrow keys change the value either way; only the keyboard's own focus stays, so
// that the next Tab goes on from the box.
void ControlKeysTest::spinBoxKeepsTheFocusOfTheKeyboard()
{
    QFETCH(int, reason);
    QFETCH(bool, keepsFocus);

    // One step up from 5 gives 6, well inside the range, so no limit gets in the way of the step.
    QmlTest::Document doc("KoSpinBox.qml", {{"realFrom", 0}, {"realTo", 10}, {"realStep", 1}, {"realValue", 5}});
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    QQuickItem* spinBox = doc.item();
    spinBox->forceActiveFocus(Qt::FocusReason(reason));
    QTest::keyClick(doc.window(), Qt::Key_Up);
    // The same result is expected in both rows: how the focus came decides whether it stays, not
    // whether the key works.
    QCOMPARE(spinBox->property("realValue").toDouble(), 6.0);
    QCOMPARE(spinBox->hasActiveFocus(), keepsFocus);
}

// The class is declared in this source file, so the moc output has to be included after it for the
// program to link.
QTEST_MAIN(ControlKeysTest)

#include "tst_control_keys.moc"
