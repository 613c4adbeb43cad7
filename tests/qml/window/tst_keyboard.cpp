// The window driven from the keyboard alone: Tab through the controls of the page
// shown, Space and Enter on them, and what assistive tools learn about each control.

#include "window_fixture.h"

#include <QAccessible>
#include <QFileDialog>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using WindowTest::activate;
using WindowTest::click;
using WindowTest::read;
using WindowTest::shownFileDialog;
using WindowTest::WindowFixture;

namespace {

// The control that has the keyboard focus, named as the window names it: the
// nearest item with a name, from the focused item up (a spin box's text field
// belongs to its box).
QString focusedControl(QQuickWindow* window)
{
    for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem()) {
        const QString name = item->objectName();
        if (!name.isEmpty() && name != QLatin1String("spinText"))
            return name;
    }
    // Reached when nothing has the focus or no item above it has a name; a Tab list then shows an
    // empty entry at that place.
    return QString();
}

// The controls that `count` presses of Tab lead to, in order.
QStringList tabThrough(QQuickWindow* window, int count)
{
    // Each press comes before its reading, so the control focused at the start is not listed until
    // a round returns to it. At start, six presses give the tab, two buttons, two message buttons
    // and the tab again.
    QStringList reached;
    for (int press = 0; press < count; ++press) {
        QTest::keyClick(window, Qt::Key_Tab);
        reached << focusedControl(window);
    }
    return reached;
}

// Presses Tab until `objectName` has the focus; false when a whole round misses it.
bool tabTo(QQuickWindow* window, const QString& objectName)
{
    // The focus is read before each press, so a control that already has it costs no key. The
    // longest round expected below is 23 controls, so 60 presses go round more than twice.
    for (int press = 0; press < 60; ++press) {
        if (focusedControl(window) == objectName)
            return true;
        QTest::keyClick(window, Qt::Key_Tab);
    }
    return false;
}

// Only direct children count, so the mark of a control nested deeper is not taken for this one's.
// A control without a mark counts as not marked.
bool focusMarkShown(QQuickItem* control)
{
    auto* mark = control->findChild<QQuickItem*>(QStringLiteral("focusMark"), Qt::FindDirectChildrenOnly);
    return mark && mark->isVisible();
}

// The window with FaceRig found and the test model open, on the tab `tabButton`.
void openModelOnTab(WindowFixture& fixture, const QString& tabButton)
{
    // Choosing the folder leaves facerigPopup open, so it is closed before the model is opened and
    // before the first key is sent.
    fixture.call("chooseFacerigFolder", {fixture.makeFacerig()});
    QMetaObject::invokeMethod(fixture.object("facerigPopup"), "close");
    fixture.openModel();
    activate(fixture);
    // The click also gives the tab the focus, which makes it the place the following presses of
    // Tab start from. With an empty name the window stays on the model page.
    if (!tabButton.isEmpty())
        click(fixture, tabButton);
}

// The order is the order of Tab and of the pages: the expected lists below cut it with mid(), and
// the details tab at position 3 shows page 3.
const QStringList allTabs{"modelTabButton", "motionTabButton", "parameterTabButton", "detailsTabButton"};
// The test model's four motions sit on Q to R, so these are the motion keys of the preview that
// Tab can reach.
const QStringList assignedMotionKeys{"previewMotion_Q", "previewMotion_W", "previewMotion_E", "previewMotion_R"};
// The message strip comes last: its list and, while it shows a message, its dismissal.
const QStringList messageButtons{"messageHistoryButton", "messageDismiss"};

} // namespace

// Every test function builds a fixture of its own, so focus, open dialogs and assignments from one
// row must not be relied on in the next. The _data functions feed the test of the same name.
class KeyboardTest : public WindowTest::WindowTestCase
{
    Q_OBJECT

private slots:
    void tabFollowsTheShownPage_data();
    void tabFollowsTheShownPage();
    void focusMarkShowsWhereTheKeyboardIs();
    void tabsShowTheirPage_data();
    void tabsShowTheirPage();
    void activationKeysOpenTheModelDialog_data();
    void activationKeysOpenTheModelDialog();
    void motionKeysFromTheKeyboard_data();
    void motionKeysFromTheKeyboard();
    void fullScreenPreviewFromTheKeyboard();
    void controlsHaveAccessibleNamesAndRoles_data();
    void controlsHaveAccessibleNamesAndRoles();
};

void KeyboardTest::tabFollowsTheShownPage_data()
{
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<QString>("tabButton");   // clicked with the mouse first; empty: the start
    QTest::addColumn<QStringList>("reached"); // one round of Tab, back to the first control

    // No tab is clicked here, so the first press enters the window at its first control. The other
    // three tabs are missing from the round because they are disabled without a model.
    QTest::newRow("model page, at start") << false << QString()
                                          << QStringList{"modelTabButton", "facerigFolderButton", "modelDropZone"}
                                                 + messageButtons + QStringList{"modelTabButton"};
    QTest::newRow("model page, a model open") << true << QString()
                                              << allTabs + QStringList{"facerigFolderButton", "modelDropZone"}
                                                     + messageButtons + QStringList{"modelTabButton"};
    // The round starts after the clicked tab and has to end on it. Here that is 10 controls of the
    // tabs and the page, 4 motion keys, 1 toggle, 2 message buttons and then the model and motion
    // tabs: 19 presses.
    QTest::newRow("motion page") << true << "motionTabButton"
                                 << QStringList{"parameterTabButton", "detailsTabButton", "motionKey_Q", "motionKey_W",
                                                "motionKey_E",        "motionKey_R",      "motionKey_T", "motionKey_Y",
                                                "motionGrid",         "motionDropZone"}
                                        + assignedMotionKeys + QStringList{"previewToggle_Z"} + messageButtons
                                        + allTabs.mid(0, 2);
    // All eight toggle keys of the page can be reached, assigned or not, while the preview offers
    // only Z. With the three tabs that close it the round takes 23 presses.
    QTest::newRow("parameter page") << true << "parameterTabButton"
                                    << QStringList{"detailsTabButton",  "toggleKey_Z",       "toggleKey_X",
                                                   "toggleKey_C",       "toggleKey_V",       "toggleKey_Shift+Z",
                                                   "toggleKey_Shift+X", "toggleKey_Shift+C", "toggleKey_Shift+V",
                                                   "idNameSwitch",      "parameterGrid",     "offSpinBox",
                                                   "onSpinBox"}
                                           + assignedMotionKeys + QStringList{"previewToggle_Z"} + messageButtons
                                           + allTabs.mid(0, 3);
    // No preview keys are expected on this page, in contrast to the motion and parameter pages.
    // The details tab is the last of allTabs, so the whole list closes the round.
    QTest::newRow("details page")
        << true << "detailsTabButton"
        << QStringList{"resetPositionButton", "positionX",    "positionY",       "resetZoomButton", "zoom",
                       "nameField",           "iconDropZone", "descriptionArea", "registerButton",  "fullScreenButton",
                       "gridButton"}
               + messageButtons + allTabs;
}

// Disabled tabs and the preview's unassigned keys are passed over, and so is every
// control of the hidden pages and of the preview hidden behind page 0.
void KeyboardTest::tabFollowsTheShownPage()
{
    QFETCH(bool, withModel);
    QFETCH(QString, tabButton);
    QFETCH(QStringList, reached);
    WindowFixture fixture;
    if (withModel)
        openModelOnTab(fixture, tabButton);
    else
        activate(fixture);
    // The number of presses comes from the expected list, so one control too many or too few
    // shifts the names and fails the comparison.
    QCOMPARE(tabThrough(fixture.quickWindow(), reached.size()), reached);
}

// The mark shows where Tab put the focus, not where the mouse clicked.
void KeyboardTest::focusMarkShowsWhereTheKeyboardIs()
{
    WindowFixture fixture;
    openModelOnTab(fixture, "motionTabButton");
    QQuickWindow* window = fixture.quickWindow();
    QQuickItem* motionTab = fixture.item("motionTabButton");
    // The clicked tab has the focus but no mark. Without this check the later ones could pass with
    // a mark that is simply always on.
    QCOMPARE(focusedControl(window), QString("motionTabButton"));
    QVERIFY(!focusMarkShown(motionTab));

    QTest::keyClick(window, Qt::Key_Tab);
    QVERIFY(focusMarkShown(fixture.item("parameterTabButton")));
    // Going back puts the focus on the very tab that was clicked before; now that the keyboard
    // brought it there, the mark has to appear, and the one on the neighbour has to go.
    QTest::keyClick(window, Qt::Key_Backtab);
    QVERIFY(focusMarkShown(motionTab));
    QVERIFY(!focusMarkShown(fixture.item("parameterTabButton")));
}

void KeyboardTest::tabsShowTheirPage_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

void KeyboardTest::tabsShowTheirPage()
{
    QFETCH(int, key);
    WindowFixture fixture;
    openModelOnTab(fixture, QString());
    QQuickWindow* window = fixture.quickWindow();
    QVERIFY(tabTo(window, "detailsTabButton"));
    QTest::keyClick(window, Qt::Key(key));
    // The page, the preview state and both tabs are checked, since they have to change together:
    // choosing the details tab must also uncheck the model tab that was chosen at the start.
    QCOMPARE(read(fixture.object("pages"), "currentIndex").toInt(), 3);
    QCOMPARE(read(fixture.object("peloraViewer"), "state").toString(), QString("extra"));
    QVERIFY(read(fixture.object("detailsTabButton"), "checked").toBool());
    QVERIFY(!read(fixture.object("modelTabButton"), "checked").toBool());
}

void KeyboardTest::activationKeysOpenTheModelDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void KeyboardTest::activationKeysOpenTheModelDialog()
{
    QFETCH(int, key);
    WindowFixture fixture;
    activate(fixture);
    QQuickWindow* window = fixture.quickWindow();
    QVERIFY(tabTo(window, "modelDropZone"));
    QVERIFY(focusMarkShown(fixture.item("modelDropZone")));
    // Makes sure that reaching the zone with Tab opened nothing, so the dialog awaited below can
    // only come from the key.
    QVERIFY(!shownFileDialog());
    QTest::keyClick(window, Qt::Key(key));
    QTRY_VERIFY(shownFileDialog());
    QFileDialog* dialog = shownFileDialog();
    QCOMPARE(dialog->nameFilters(), QStringList{"Model3 Json (*.model3.json)"});
    // The dialog is dismissed and its end awaited, so that the next row does not find it still
    // open and take it for its own.
    dialog->reject();
    QTRY_VERIFY(!shownFileDialog());
}

void KeyboardTest::motionKeysFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

// Choosing the key T and then a grid row from the keyboard assigns that motion to T,
// as clicks would.
void KeyboardTest::motionKeysFromTheKeyboard()
{
    QFETCH(int, key);
    WindowFixture fixture;
    openModelOnTab(fixture, "motionTabButton");
    QQuickWindow* window = fixture.quickWindow();
    QObject* motions = fixture.object("motionMgr");
    // The model's own motions fill the first four keys, which leaves T free and makes the next
    // assignment number 4, counted from 0.
    QCOMPARE(fixture.call(motions, "countMotions").toInt(), 4);

    QVERIFY(tabTo(window, "motionKey_T"));
    QTest::keyClick(window, Qt::Key(key));
    QVERIFY(read(fixture.object("motionKey_T"), "checked").toBool());
    QVERIFY(!read(fixture.object("motionKey_Q"), "checked").toBool());
    QCOMPARE(read(fixture.object("keyCaption"), "text").toString(), QString("【 T 】"));

    // T has no motion: the keyboard starts on "(なし)"; one row down is the fourth row.
    QVERIFY(tabTo(window, "motionGrid"));
    // The grid has three columns: Down goes from cell 0 to cell 3, Right to 4 and Left back to 3.
    // The arrows only move the keyboard's place; currentIndex stays 0 until the activation key
    // chooses the cell.
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Left);
    QCOMPARE(read(fixture.object("motionGrid"), "currentIndex").toInt(), 0);
    QTest::keyClick(window, Qt::Key(key));

    QCOMPARE(read(fixture.object("motionGrid"), "currentIndex").toInt(), 3);
    QVERIFY(read(fixture.object("motionKey_T"), "registered").toBool());
    QCOMPARE(fixture.call(motions, "countMotions").toInt(), 5);
    // Assignment 4 is the new one. Keys count from 1, so T after Q, W, E and R is 5. Motions count
    // from 0 without the "(なし)" row, so grid row 3 is motion 2, idle_03.
    QCOMPARE(fixture.call(motions, "getMotionKey", {4}).toInt(), 5);
    QCOMPARE(fixture.call(motions, "getMotionIndex", {4}).toInt(), 2);
    QVERIFY(read(fixture.object("previewMotion_T"), "enabled").toBool());
    QCOMPARE(read(fixture.object("previewMotion_T"), "motionName").toString(), QString("idle_03"));
}

void KeyboardTest::fullScreenPreviewFromTheKeyboard()
{
    WindowFixture fixture;
    openModelOnTab(fixture, "detailsTabButton");
    QQuickWindow* window = fixture.quickWindow();
    QObject* preview = fixture.object("peloraViewer");
    QVERIFY(tabTo(window, "fullScreenButton"));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(read(preview, "state").toString(), QString("full"));

    // What the preview covers is out of reach; the position panel came along into it.
    const QStringList inReach =
        QStringList{"gridButton", "resetPositionButton", "positionX", "positionY", "resetZoomButton", "zoom"}
        + messageButtons + QStringList{"fullScreenButton", "gridButton"};
    // The focus is still on the full-screen button, so the round starts with the grid button. Nine
    // controls make a full round; the tenth press shows that it closes on the grid button again.
    QCOMPARE(tabThrough(window, inReach.size()), inReach);
    QVERIFY(tabTo(window, "fullScreenButton"));
    // Return opened the full screen and Space ends it, so both keys are tried on the same button.
    // The state goes back to the one of the details page, and the tabs can be used again.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(read(preview, "state").toString(), QString("extra"));
    QVERIFY(read(fixture.object("detailsTabButton"), "enabled").toBool());
}

void KeyboardTest::controlsHaveAccessibleNamesAndRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    // The tabs report the radio button role, in line with tabsShowTheirPage, where choosing one
    // unchecks another.
    QTest::newRow("KoRadioButton (tab)") << "modelTabButton" << int(QAccessible::RadioButton) << "モデル選択";
    QTest::newRow("KoRoundButton") << "facerigFolderButton" << int(QAccessible::Button) << "FaceRigフォルダ登録";
    QTest::newRow("KoDropButton, named by its text")
        << "modelDropZone" << int(QAccessible::Button) << "ここをクリックするか、model3.jsonをドロップして読み込む";
    QTest::newRow("KoDropButton, named by its label")
        << "iconDropZone" << int(QAccessible::Button) << "モデルのアイコン";
    QTest::newRow("KoHotKeyButton") << "motionKey_W" << int(QAccessible::RadioButton) << "W";
    QTest::newRow("HotKeyGrid") << "motionGrid" << int(QAccessible::List) << "モーション一覧";
    // The row's name is the text it shows, here the entry that stands for no motion at the head of
    // the list.
    QTest::newRow("HotKeyGrid row") << "cell_0" << int(QAccessible::ListItem) << "(なし)";
    QTest::newRow("MotionButton") << "previewMotion_Q" << int(QAccessible::Button) << "Q";
    QTest::newRow("ParameterSwitchButton") << "previewToggle_Shift+Z" << int(QAccessible::Button) << "Shift+Z";
    QTest::newRow("KoSpinBox") << "offSpinBox" << int(QAccessible::SpinBox) << "OFF";
    QTest::newRow("KoSwitch") << "testSwitch" << int(QAccessible::CheckBox) << "ON/OFFを試す";
    QTest::newRow("reset button") << "resetZoomButton" << int(QAccessible::Button) << "モデルのズーム設定をリセット";
    QTest::newRow("name field") << "nameField" << int(QAccessible::EditableText) << "モデルの名前";
    QTest::newRow("description") << "descriptionArea" << int(QAccessible::EditableText) << "説明を設定";
    QTest::newRow("full-screen button") << "fullScreenButton" << int(QAccessible::CheckBox) << "全画面表示";
    QTest::newRow("grid button") << "gridButton" << int(QAccessible::CheckBox) << "中心線を表示";
    QTest::newRow("message strip") << "messageBar" << int(QAccessible::StatusBar) << "メッセージ";
    QTest::newRow("message list button") << "messageHistoryButton" << int(QAccessible::Button) << "メッセージ履歴";
    QTest::newRow("message dismissal") << "messageDismiss" << int(QAccessible::Button) << "メッセージを閉じる";
}

void KeyboardTest::controlsHaveAccessibleNamesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    WindowFixture fixture;
    // A model is opened but no tab is clicked, so the controls of the other pages have to give
    // their role and name while their page is hidden.
    fixture.openModel();
    QQuickItem* item = fixture.item(control);
    QVERIFY2(item, qPrintable(control));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// Supplies main(), which creates the application object and runs the private slots. The .moc file
// is included because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(KeyboardTest)

#include "tst_keyboard.moc"
