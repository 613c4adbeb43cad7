// The parameter page with the test model: the rows and the default toggles a
// load gives it, assignments by clicking grid rows, the ON/OFF spin boxes and
// the test switch, the id/name switch and the value caption's number format.

#include "page_test_case.h"

#include <tarvik/qml/pelora_items.h>

#include <QJSValue>
#include <QLocale>
#include <QQuickItem>
#include <QtTest>

#include <cmath>

using namespace PagesTest;
using Pelora::Tarvik::Framework::Qml::PeloraParameter;

namespace {

// A parameter as the pages read it, for ids the test model does not have.
class ParameterStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(float min MEMBER min CONSTANT)
    Q_PROPERTY(float max MEMBER max CONSTANT)
    Q_PROPERTY(float defaultValue MEMBER defaultValue CONSTANT)
    Q_PROPERTY(float value MEMBER value CONSTANT)

public:
    // The name starts as the id and the value as the default. Inside each pair of parentheses the
    // parameter hides the member of the same name, so id(id) copies the argument.
    ParameterStandIn(const QString& id, float min, float max, float defaultValue, QObject* parent = nullptr)
        : QObject(parent)
        , id(id)
        , name(id)
        , min(min)
        , max(max)
        , defaultValue(defaultValue)
        , value(defaultValue)
    {
    }

    QString id;
    QString name;
    float min;
    float max;
    float defaultValue;
    float value;
};

// As with the motion keys, a key's number is its position plus one: Z is 1, V is 4, Shift+Z is 5
// and Shift+V is 8.
const QStringList keyNames{"Z", "X", "C", "V", "Shift+Z", "Shift+X", "Shift+C", "Shift+V"};
const QString grid = QStringLiteral("parameterGrid");

QObject* key(const PageFixture& fixture, const QString& name)
{
    return fixture.item("toggleKey_" + name);
}

// The preview's button for the same toggle. It can be live while the page's key is unregistered,
// as the default toggles are.
QObject* partner(const PageFixture& fixture, const QString& name)
{
    return fixture.previewButton("previewToggle_" + name);
}

QString text(const PageFixture& fixture, const QString& objectName)
{
    return fixture.item(objectName)->property("text").toString();
}

// The row comes back as a JavaScript object, from which callers read properties such as paramId
// and paramIndex.
QJSValue rowAt(const PageFixture& fixture, int row)
{
    QObject* list = fixture.page()->property("parameterList").value<QObject*>();
    QJSValue values;
    QMetaObject::invokeMethod(list, "get", Q_RETURN_ARG(QJSValue, values), Q_ARG(int, row));
    return values;
}

QStringList rowIds(const PageFixture& fixture)
{
    QObject* list = fixture.page()->property("parameterList").value<QObject*>();
    QStringList ids;
    for (int row = 0; row < list->property("count").toInt(); ++row)
        ids << rowAt(fixture, row).property(QStringLiteral("paramId")).toString();
    return ids;
}

// Ids stand in grid order, so the position found is also the row to click; ParamHairFront is row 2
// after loading. An id that is not offered gives -1.
int rowOf(const PageFixture& fixture, const QString& id)
{
    return rowIds(fixture).indexOf(id);
}

// Returns the scene's own object, or null if the model has no parameter with this id, so tests can
// compare it by pointer and watch its value.
PeloraParameter* parameterOf(const PageFixture& fixture, const QString& id)
{
    for (auto* parameter : fixture.scene.parameters()) {
        if (parameter->id() == id)
            return parameter;
    }
    return nullptr;
}

// Reads the text the cell displays, not the list's data, so it also shows the effect of the
// id/name switch.
QString cellText(const PageFixture& fixture, int row)
{
    return fixture.cell(grid, row)->findChild<QQuickItem*>(QStringLiteral("cellText"))->property("text").toString();
}

// Makes `keyName` the target key and gives it the row of parameter `id`.
void assign(const PageFixture& fixture, const QString& keyName, const QString& id)
{
    // The key has to be clicked first: a row click goes to whichever key is the target at that
    // moment.
    fixture.click(fixture.item("toggleKey_" + keyName));
    fixture.clickCell(grid, rowOf(fixture, id));
}

void clickSpinButton(const PageFixture& fixture, const QString& spinBox, const QString& button)
{
    // The buttons go by the same object names in both spin boxes, so the search starts from the
    // spin box and not from the page.
    fixture.click(fixture.item(spinBox)->findChild<QQuickItem*>(button));
}

// OFF comes before ON: toggleLine("ParamHairFront", "0", "0.9", 1) gives "set_special_pose_param
// testmodel 'ParamHairFront' 0 0.9 1". The model name has to match the one
// PageFixture::toggleLines() passes to the manager.
QString toggleLine(const QString& id, const QString& off, const QString& on, int keyNumber)
{
    return QStringLiteral("set_special_pose_param testmodel '%1' %2 %3 %4").arg(id, off, on).arg(keyNumber);
}

} // namespace

class ParameterPageTest : public PageTestCase
{
    Q_OBJECT

public:
    ParameterPageTest()
        : PageTestCase(QStringLiteral("ParameterPage.qml"), &PageFixture::fillParameterPage)
    {
    }

private slots:
    // Slots ending in _data supply the rows for the slot they are named after; each row runs on a
    // freshly loaded page.
    void loadingOffersTheToggleableParameters();
    void toggleKeysStayInsideThePanel();
    void defaultTogglesReachOnlyThePreview_data();
    void defaultTogglesReachOnlyThePreview();
    void clickingARowAssignsTheTargetKey_data();
    void clickingARowAssignsTheTargetKey();
    void rowZeroRemovesOnlyTheTargetToggle();
    void onOffValuesWriteThrough_data();
    void onOffValuesWriteThrough();
    void choosingAKeyShowsItsOwnToggle();
    void testSwitchTriesTheToggle();
    void idNameSwitch_data();
    void idNameSwitch();
    void valueCaptionUsesTheLocale_data();
    void valueCaptionUsesTheLocale();
};

// Checks the state that fillParameterPage() leaves: which parameters are offered, what the spin
// boxes hold, and that default toggles are live on the preview without being written or shown as
// assigned.
void ParameterPageTest::loadingOffersTheToggleableParameters()
{
    PageFixture& fixture = page();

    // Face tracking's parameters are left out; ParamArmLA is not ParamArmL.
    QCOMPARE(rowIds(fixture), (QStringList{"(なし)", "ParamCheek", "ParamHairFront", "ParamHairSide", "ParamAngry",
                                           "ParamArmLA", "ParamArmLB"}));
    QCOMPARE(rowAt(fixture, 0).property(QStringLiteral("paramIndex")).toInt(), -1);
    for (int row = 1; row < rowIds(fixture).size(); ++row) {
        // paramIndex counts in the scene's full list, not in the grid. The two differ as soon as a
        // parameter is left out, so the id is looked up through it.
        const int index = rowAt(fixture, row).property(QStringLiteral("paramIndex")).toInt();
        QCOMPARE(fixture.scene.parameters()[index]->id(), rowIds(fixture)[row]);
    }
    // The spin boxes start from the scene's first parameter, ParamAngleX (-30 to
    // 30, default 0).
    QCOMPARE(fixture.item("onSpinBox")->property("realFrom").toDouble(), -30.0);
    QCOMPARE(fixture.item("onSpinBox")->property("realTo").toDouble(), 30.0);
    // presetValues puts ON at the maximum, 30, and OFF at the default, 0.
    QCOMPARE(fixture.item("onSpinBox")->property("realValue").toDouble(), 30.0);
    QCOMPARE(fixture.item("offSpinBox")->property("realFrom").toDouble(), -30.0);
    QCOMPARE(fixture.item("offSpinBox")->property("realValue").toDouble(), 0.0);
    QCOMPARE(fixture.toggleLines(), QStringList());

    // ParamCheek is FaceRig's own toggle on Z: live on the preview, unassigned on
    // the page.
    QObject* cheek = parameterOf(fixture, QStringLiteral("ParamCheek"));
    QObject* zPartner = partner(fixture, QStringLiteral("Z"));
    QCOMPARE(zPartner->property("parameter").value<QObject*>(), cheek);
    QVERIFY(zPartner->property("enabled").toBool());
    QVERIFY(!key(fixture, QStringLiteral("Z"))->property("registered").toBool());
    QVERIFY(!fixture.page()->property("anyRegistered").toBool());
    // Emits the button's clicked signal directly, without a mouse event.
    QMetaObject::invokeMethod(zPartner, "clicked");
    // Polled, because the new value need not be there as soon as the call returns.
    QTRY_COMPARE(parameterOf(fixture, QStringLiteral("ParamCheek"))->value(), 1.0f);
}

// mapToScene() includes scaling and other transforms, so the check uses the edge as drawn, where
// width() alone would not. The last key has to end at least 16 pixels before the right edge; 600
// is the width PageFixture gives the page.
void ParameterPageTest::toggleKeysStayInsideThePanel()
{
    PageFixture& fixture = page();
    QQuickItem* first = fixture.item("toggleKey_Z");
    QQuickItem* last = fixture.item("toggleKey_Shift+V");
    const QQuickItem* page = first->parentItem()->parentItem();
    const double panelRight = page->mapToScene(QPointF(600, 0)).x();
    QVERIFY2(last->mapToScene(QPointF(last->width(), 0)).x() <= panelRight - 16,
             qPrintable(QString::number(last->mapToScene(QPointF(last->width(), 0)).x())));
    // The keys are still hit where they are drawn.
    fixture.click(last);
    QVERIFY(last->property("checked").toBool());
    QVERIFY(!first->property("checked").toBool());
}

// Each default parameter belongs to a fixed key: ParamCheek to Z, ParamTear to X, ParamRage to C
// and ParamHairFluffy to V. The second row passes them in another order with ParamAngleX between
// them, so matching by position would fail.
void ParameterPageTest::defaultTogglesReachOnlyThePreview_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("expected"); // the default id of each key, "" for none

    QTest::newRow("all four") << QStringList{"ParamCheek", "ParamTear", "ParamRage", "ParamHairFluffy"}
                              << QStringList{"ParamCheek", "ParamTear", "ParamRage", "ParamHairFluffy", "", "", "", ""};
    QTest::newRow("two, in another order") << QStringList{"ParamHairFluffy", "ParamAngleX", "ParamCheek"}
                                           << QStringList{"ParamCheek", "", "", "ParamHairFluffy", "", "", "", ""};
    QTest::newRow("none") << QStringList{"ParamAngry", "ParamBreath"} << QStringList{"", "", "", "", "", "", "", ""};
}

void ParameterPageTest::defaultTogglesReachOnlyThePreview()
{
    QFETCH(QStringList, ids);
    QFETCH(QStringList, expected);

    PageFixture& fixture = page();
    // Assignments from before are reset on the page; the manager is the window's
    // to clear.
    assign(fixture, QStringLiteral("X"), QStringLiteral("ParamAngry"));
    assign(fixture, QStringLiteral("Shift+Z"), QStringLiteral("ParamHairSide"));
    // Holds the two assignments just made. The call under test must leave them in the manager
    // although the page's keys are reset.
    const QStringList linesBefore = fixture.toggleLines();
    QObject owner;
    QVariantList parameters;
    for (const QString& id : ids)
        parameters << QVariant::fromValue<QObject*>(new ParameterStandIn(id, 0, 1, 0, &owner));

    // Wrapped in a QVariant so that the list arrives as a single argument, as in
    // fillParameterPage().
    fixture.call("setDefaultParameter", {QVariant(parameters)});

    for (int keyNumber = 1; keyNumber <= keyNames.size(); ++keyNumber) {
        const QString name = keyNames[keyNumber - 1];
        QCOMPARE(key(fixture, name)->property("registered").toBool(), false);
        QCOMPARE(key(fixture, name)->property("index").toInt(), 0);
        QObject* button = partner(fixture, name);
        const QString id = expected[keyNumber - 1];
        QCOMPARE(button->property("enabled").toBool(), !id.isEmpty());
        auto* parameter = button->property("parameter").value<QObject*>();
        // A key without a default has a null parameter, which is read as an empty id to match the
        // "" in the table.
        QCOMPARE(parameter ? parameter->property("id").toString() : QString(), id);
        QCOMPARE(button->property("defaultParameter").value<QObject*>(), parameter);
        // ON 1 and OFF 0 are expected on each partner, with or without a default parameter.
        QCOMPARE(button->property("onValue").toDouble(), 1.0);
        QCOMPARE(button->property("offValue").toDouble(), 0.0);
    }
    QCOMPARE(fixture.item(grid)->property("currentIndex").toInt(), 0);
    QVERIFY(!fixture.item("testSwitch")->isEnabled());
    QCOMPARE(fixture.toggleLines(), linesBefore);
}

// A new toggle takes the parameter's maximum as ON and its default as OFF. The three cases differ
// in how the test switch starts: off at the default 0, on because an override raised the value,
// and on because the default already is the maximum.
void ParameterPageTest::clickingARowAssignsTheTargetKey_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<int>("keyNumber");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("raisedToMaximum"); // by an override before the click
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("off");
    QTest::addColumn<QString>("valueCaption");
    QTest::addColumn<bool>("switchChecked"); // the current value equals the maximum
    QTest::addColumn<QString>("line");

    // The range is -1 to 1 with default 0, so the line has OFF 0 and ON 1; the minimum appears
    // only in the caption and the spin boxes.
    QTest::newRow("Z gets ParamHairFront")
        << "Z" << 1 << "ParamHairFront" << false << -1.0 << 1.0 << 0.0 << "[ -1 , 1 ]  ( default 0 )" << false
        << toggleLine("ParamHairFront", "0", "1", 1);
    QTest::newRow("Shift+X gets ParamAngry at its maximum")
        << "Shift+X" << 6 << "ParamAngry" << true << 0.0 << 1.0 << 0.0 << "[ 0 , 1 ]  ( default 0 )" << true
        << toggleLine("ParamAngry", "0", "1", 6);
    // Default and maximum are both 1, so OFF and ON are written alike and the switch is on from
    // the start.
    QTest::newRow("V gets ParamArmLA, default at its maximum")
        << "V" << 4 << "ParamArmLA" << false << 0.0 << 1.0 << 1.0 << "[ 0 , 1 ]  ( default 1 )" << true
        << toggleLine("ParamArmLA", "1", "1", 4);
}

void ParameterPageTest::clickingARowAssignsTheTargetKey()
{
    QFETCH(QString, keyName);
    QFETCH(int, keyNumber);
    QFETCH(QString, id);
    QFETCH(bool, raisedToMaximum);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, off);
    QFETCH(QString, valueCaption);
    QFETCH(bool, switchChecked);
    QFETCH(QString, line);

    PageFixture& fixture = page();
    PeloraParameter* parameter = parameterOf(fixture, id);
    if (raisedToMaximum) {
        // The value must have arrived before the row is clicked, since the switch's expected state
        // depends on it.
        fixture.scene.setParameterValue(id, parameter->max());
        QTRY_COMPARE(parameter->value(), parameter->max());
    }

    fixture.click(fixture.item("toggleKey_" + keyName));
    // replace() works in place, so it is given a copy and `keyName` stays usable below. "Shift+X"
    // is shown as "【 Shift + X 】".
    QCOMPARE(text(fixture, "keyCaption"), "【 " + QString(keyName).replace("+", " + ") + " 】");
    const int row = rowOf(fixture, id);
    fixture.clickCell(grid, row);

    QCOMPARE(fixture.toggleLines(), QStringList{line});
    QObject* keyButton = key(fixture, keyName);
    QVERIFY(keyButton->property("registered").toBool());
    QCOMPARE(keyButton->property("keyNumber").toInt(), keyNumber);
    QCOMPARE(keyButton->property("index").toInt(), row);
    QCOMPARE(fixture.item(grid)->property("currentIndex").toInt(), row);
    // Both spin boxes take the parameter's whole range; only their values differ.
    for (const char* spinBox : {"onSpinBox", "offSpinBox"}) {
        QCOMPARE(fixture.item(spinBox)->property("realFrom").toDouble(), min);
        QCOMPARE(fixture.item(spinBox)->property("realTo").toDouble(), max);
    }
    QCOMPARE(fixture.item("onSpinBox")->property("realValue").toDouble(), max);
    QCOMPARE(fixture.item("offSpinBox")->property("realValue").toDouble(), off);
    QCOMPARE(text(fixture, "idCaption"), "【 " + id + " 】");
    QCOMPARE(text(fixture, "valueCaption"), valueCaption);
    QVERIFY(fixture.item("testSwitch")->isEnabled());
    QCOMPARE(fixture.item("testSwitch")->property("checked").toBool(), switchChecked);

    QObject* button = partner(fixture, keyName);
    QVERIFY(button->property("enabled").toBool());
    QCOMPARE(button->property("parameter").value<QObject*>(), parameter);
    QCOMPARE(button->property("onValue").toDouble(), max);
    QCOMPARE(button->property("offValue").toDouble(), off);
    QVERIFY(fixture.page()->property("anyRegistered").toBool());
}

// X is assigned before Z so that Z is the target when row 0 is clicked. X's toggle is there to
// show that the removal touches nothing else.
void ParameterPageTest::rowZeroRemovesOnlyTheTargetToggle()
{
    PageFixture& fixture = page();
    assign(fixture, QStringLiteral("X"), QStringLiteral("ParamHairSide"));
    assign(fixture, QStringLiteral("Z"), QStringLiteral("ParamAngry"));
    fixture.click(fixture.item("testSwitch"));
    PeloraParameter* angry = parameterOf(fixture, QStringLiteral("ParamAngry"));
    // Waits until the toggle has really raised the value to 1. Otherwise the later check for 0
    // could pass on the value from before.
    QTRY_COMPARE(angry->value(), 1.0f);

    fixture.clickCell(grid, 0);

    QCOMPARE(fixture.toggleLines(), QStringList{toggleLine("ParamHairSide", "0", "1", 2)});
    QVERIFY(fixture.log.lines.contains(QStringLiteral("info ParamAngryのZキー登録を削除しました。")));
    QVERIFY(!key(fixture, QStringLiteral("Z"))->property("registered").toBool());
    QVERIFY(key(fixture, QStringLiteral("X"))->property("registered").toBool());
    QVERIFY(!partner(fixture, QStringLiteral("Z"))->property("enabled").toBool());
    QVERIFY(partner(fixture, QStringLiteral("X"))->property("enabled").toBool());
    // The parameter goes back to the OFF value on the preview.
    QTRY_COMPARE(angry->value(), 0.0f);
    // With no toggle on the target key, the captions return to their placeholders.
    QCOMPARE(text(fixture, "valueCaption"), QStringLiteral("{min , max} (default)"));
    QCOMPARE(text(fixture, "idCaption"), QStringLiteral("【 ID 】"));
    QVERIFY(!fixture.item("testSwitch")->isEnabled());
}

// One click moves a value by 0.1. Starting from ON 1 and OFF 0, the cases give ON 0.9, OFF 0.1 and
// OFF -0.1; the last is possible because ParamHairFront goes down to -1.
void ParameterPageTest::onOffValuesWriteThrough_data()
{
    QTest::addColumn<QString>("targetKey");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line");     // Z's toggle afterwards
    QTest::addColumn<double>("partnerOn"); // the target key's partner afterwards
    QTest::addColumn<double>("partnerOff");

    QTest::newRow("ON down") << "Z"
                             << "onSpinBox"
                             << "minusButton" << toggleLine("ParamHairFront", "0", "0.9", 1) << 0.9 << 0.0;
    QTest::newRow("OFF up") << "Z"
                            << "offSpinBox"
                            << "plusButton" << toggleLine("ParamHairFront", "0.1", "1", 1) << 1.0 << 0.1;
    QTest::newRow("OFF down") << "Z"
                              << "offSpinBox"
                              << "minusButton" << toggleLine("ParamHairFront", "-0.1", "1", 1) << 1.0 << -0.1;
    // X has no toggle: its "(なし)" row is selected and nothing is written.
    QTest::newRow("key without a toggle") << "X"
                                          << "offSpinBox"
                                          << "plusButton" << toggleLine("ParamHairFront", "0", "1", 1) << 1.0 << 0.0;
}

void ParameterPageTest::onOffValuesWriteThrough()
{
    QFETCH(QString, targetKey);
    QFETCH(QString, spinBox);
    QFETCH(QString, button);
    QFETCH(QString, line);
    QFETCH(double, partnerOn);
    QFETCH(double, partnerOff);

    PageFixture& fixture = page();
    assign(fixture, QStringLiteral("Z"), QStringLiteral("ParamHairFront"));
    // For the "Z" rows this clicks the key that is already the target; for "X" it moves the target
    // to a key without a toggle, and Z's line must then stay unchanged.
    fixture.click(fixture.item("toggleKey_" + targetKey));

    clickSpinButton(fixture, spinBox, button);

    QCOMPARE(fixture.toggleLines(), QStringList{line});
    QObject* target = partner(fixture, targetKey);
    QCOMPARE(target->property("onValue").toDouble(), partnerOn);
    // Two cases expect 0, where QCOMPARE's relative comparison of doubles would reject even a tiny
    // rounding error, so an absolute tolerance is used.
    QVERIFY(std::abs(target->property("offValue").toDouble() - partnerOff) < 1e-9);
}

// Z's ON value is changed to 0.9 before X gets its toggle. Coming back to Z must bring back this
// edited value and not the maximum, 1.
void ParameterPageTest::choosingAKeyShowsItsOwnToggle()
{
    PageFixture& fixture = page();
    assign(fixture, QStringLiteral("Z"), QStringLiteral("ParamHairFront"));
    clickSpinButton(fixture, QStringLiteral("onSpinBox"), QStringLiteral("minusButton"));
    assign(fixture, QStringLiteral("X"), QStringLiteral("ParamAngry"));

    fixture.click(fixture.item("toggleKey_Z"));

    QCOMPARE(fixture.item(grid)->property("currentIndex").toInt(), rowOf(fixture, QStringLiteral("ParamHairFront")));
    // -1 tells the two parameters apart: ParamAngry, just shown for X, starts at 0.
    QCOMPARE(fixture.item("onSpinBox")->property("realFrom").toDouble(), -1.0);
    QVERIFY(std::abs(fixture.item("onSpinBox")->property("realValue").toDouble() - 0.9) < 1e-9);
    QCOMPARE(fixture.item("offSpinBox")->property("realValue").toDouble(), 0.0);
    QCOMPARE(text(fixture, "idCaption"), QStringLiteral("【 ParamHairFront 】"));
    QCOMPARE(text(fixture, "valueCaption"), QStringLiteral("[ -1 , 1 ]  ( default 0 )"));
    QVERIFY(fixture.item("testSwitch")->isEnabled());

    // Editing now changes Z's toggle only.
    clickSpinButton(fixture, QStringLiteral("offSpinBox"), QStringLiteral("plusButton"));
    // Z has both of its edits, ON 0.9 and OFF 0.1, while X keeps the 0 and 1 it was given on
    // assignment.
    QCOMPARE(fixture.toggleLines(),
             (QStringList{toggleLine("ParamHairFront", "0.1", "0.9", 1), toggleLine("ParamAngry", "0", "1", 2)}));

    // A key without a toggle shows none.
    fixture.click(fixture.item("toggleKey_C"));
    QCOMPARE(fixture.item(grid)->property("currentIndex").toInt(), 0);
    QCOMPARE(text(fixture, "valueCaption"), QStringLiteral("{min , max} (default)"));
    QVERIFY(!fixture.item("testSwitch")->isEnabled());
}

// The switch writes the toggle's ON value, then its OFF value, to the parameter, and the preview
// partner's `toggled` must follow in both directions. The values are polled; the switch and the
// partner are not.
void ParameterPageTest::testSwitchTriesTheToggle()
{
    PageFixture& fixture = page();
    assign(fixture, QStringLiteral("C"), QStringLiteral("ParamAngry"));
    QQuickItem* testSwitch = fixture.item("testSwitch");
    PeloraParameter* angry = parameterOf(fixture, QStringLiteral("ParamAngry"));
    QObject* button = partner(fixture, QStringLiteral("C"));

    fixture.click(testSwitch);
    QVERIFY(testSwitch->property("checked").toBool());
    QTRY_COMPARE(angry->value(), 1.0f);
    QVERIFY(button->property("toggled").toBool());

    fixture.click(testSwitch);
    QVERIFY(!testSwitch->property("checked").toBool());
    QTRY_COMPARE(angry->value(), 0.0f);
    QVERIFY(!button->property("toggled").toBool());
}

// Two clicks must lead back to the ids, which a button that switches only one way would not do.
void ParameterPageTest::idNameSwitch_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("namesShown");

    QTest::newRow("at start: ids") << 0 << false;
    QTest::newRow("once: names") << 1 << true;
    QTest::newRow("twice: ids again") << 2 << false;
}

void ParameterPageTest::idNameSwitch()
{
    QFETCH(int, clicks);
    QFETCH(bool, namesShown);

    PageFixture& fixture = page();
    // An empty name has to fall back to the id in both views. The test only reads this row's text
    // and never assigns it, so the index 99 is just a filler.
    fixture.call("addParameterRow", {99, QStringLiteral("ParamUnnamed"), QString()});
    assign(fixture, QStringLiteral("Z"), QStringLiteral("ParamCheek"));

    for (int i = 0; i < clicks; ++i)
        fixture.click(fixture.item("idNameSwitch"));

    // The button's text offers the other view: "Name" while ids are shown, "ID" while names are.
    QCOMPARE(text(fixture, "idNameSwitch"), namesShown ? QStringLiteral("ID") : QStringLiteral("Name"));
    QCOMPARE(cellText(fixture, rowOf(fixture, QStringLiteral("ParamCheek"))),
             namesShown ? QStringLiteral("照れ") : QStringLiteral("ParamCheek"));
    QCOMPARE(cellText(fixture, rowOf(fixture, QStringLiteral("ParamUnnamed"))), QStringLiteral("ParamUnnamed"));
    QCOMPARE(text(fixture, "idCaption"),
             namesShown ? QStringLiteral("【 照れ 】") : QStringLiteral("【 ParamCheek 】"));
    // The toggle is written by id whatever is shown.
    QCOMPARE(fixture.toggleLines(), QStringList{toggleLine("ParamCheek", "0", "1", 1)});
}

// 1500 brings in the group separator and the fractions the decimal one; English and German use
// comma and point the opposite way round. All three numbers are exact as float, so no rounding
// digits show up in the caption.
void ParameterPageTest::valueCaptionUsesTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");

    QTest::newRow("English") << "en_US"
                             << "[ -0.5 , 1,500 ]  ( default 0.25 )";
    QTest::newRow("German") << "de_DE"
                            << "[ -0,5 , 1.500 ]  ( default 0,25 )";
}

void ParameterPageTest::valueCaptionUsesTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, caption);

    // A default-constructed QLocale copies the current default, which is put back below.
    const QLocale userLocale;
    QLocale::setDefault(QLocale(locale));
    PageFixture& fixture = page();
    ParameterStandIn parameter(QStringLiteral("ParamWide"), -0.5f, 1500, 0.25f);

    const QString shown = fixture.call("setParamViewValue", {QVariant::fromValue<QObject*>(&parameter)}).toString();

    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the locale changed for later tests.
    QLocale::setDefault(userLocale);
    QCOMPARE(shown, caption);
}

// The classes with Q_OBJECT are defined in this source file, so the moc output has to be included
// at its end.
QTEST_MAIN(ParameterPageTest)
#include "tst_parameter_page.moc"
