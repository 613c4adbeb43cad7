// Registering, opening the registration again and registering once more, as a user
// does it in the window: the hotkeys of a model folder's cc_<model>.cfg come back on
// the pages, an earlier registration in FaceRig is replaced only when the user says
// so, and each model opened starts on the keys Q and Z.

#include "window_fixture.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using TestSupport::readFile;
using TestSupport::treeOf;
using TestSupport::writeFile;
using WindowTest::activate;
using WindowTest::answer;
using WindowTest::click;
using WindowTest::loggedLines;
using WindowTest::read;
using WindowTest::WindowFixture;

namespace {

// The order counts. A cfg line's closing number is the key's place in this list, from 1: 1 is Q, 2
// is W, 6 is Y.
const QStringList motionKeys{"Q", "W", "E", "R", "T", "Y"};
// Numbered on their own from 1 in the cfg, so 1 is Z, 2 is X and 8 is Shift+V.
const QStringList toggleKeys{"Z", "X", "C", "V", "Shift+Z", "Shift+X", "Shift+C", "Shift+V"};

// Depth first through the visual children: a child is compared before its own subtree is entered,
// and the first match wins. `item` itself is not compared and must not be null; nullptr means that
// nothing below it has the name.
QQuickItem* descendant(QQuickItem* item, const QString& objectName)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = descendant(child, objectName))
            return found;
    }
    return nullptr;
}

// An item of one page (both hotkey pages have a "keyCaption").
QQuickItem* onPage(const WindowFixture& fixture, const QString& page, const QString& objectName)
{
    return descendant(fixture.item(page), objectName);
}

// Takes an item rather than a name, for cells and buttons that are reached through their parent. A
// failed QVERIFY marks the test as failed but returns from this helper alone, so the caller's next
// steps still run.
void clickItem(QQuickItem* target)
{
    QVERIFY(target && target->isVisible() && target->isEnabled());
    QTest::mouseClick(target->window(), Qt::LeftButton, Qt::NoModifier, QmlTest::centreOf(target));
}

// The key is clicked first because a row is assigned to the key selected at that moment. Rows
// count from 0.
void chooseRow(WindowFixture& fixture, const QString& key, const QString& grid, int row)
{
    click(fixture, key);
    clickItem(QmlTest::gridCell(fixture.item(grid), row));
}

// Unlike the fixture's own openModel(), this takes any settings file, such as that of a registered
// copy. The pop-up that loading brings up is closed so that the test can go on with the window.
void openModel(const WindowFixture& fixture, const QString& settingsFile)
{
    fixture.call("setModel", {settingsFile});
    QMetaObject::invokeMethod(fixture.object("modelPopup"), "close");
}

// Gives the window a FaceRig folder made by the fixture, which the tests need before they register
// anything, and closes the pop-up about it.
void useFacerig(const WindowFixture& fixture)
{
    fixture.call("chooseFacerigFolder", {fixture.makeFacerig()});
    QMetaObject::invokeMethod(fixture.object("facerigPopup"), "close");
}

// The keys of one page that carry an assignment.
QStringList registeredKeys(const WindowFixture& fixture, const QString& prefix, const QStringList& keys)
{
    // Filled in the order of `keys`, so the result can be compared directly with a list such as
    // motionKeys.
    QStringList registered;
    for (const QString& key : keys) {
        if (read(fixture.object(prefix + key), "registered").toBool())
            registered << key;
    }
    return registered;
}

// Every file below `folder` with its bytes.
QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString& entry : treeOf(folder)) {
        // treeOf() marks folders with a trailing slash; they have no bytes to read. An empty
        // folder therefore leaves no trace in the map.
        if (!entry.endsWith('/'))
            contents.insert(entry, readFile(folder + "/" + entry));
    }
    return contents;
}

} // namespace

// Each test builds a WindowFixture of its own, so no model, FaceRig folder or hotkey passes from
// one test or data row to the next.
class RegistrationRoundTripTest : public WindowTest::WindowTestCase
{
    Q_OBJECT

private slots:
    void registeringAgainWritesWhatWasRegistered();
    void restoredHotkeysShowOnThePages();
    void replacingAnEarlierRegistration_data();
    void replacingAnEarlierRegistration();
    void eachModelStartsOnQAndZ();
};

// Registers a model with every hotkey set, opens the registered copy and registers that again.
// Both cfg files must come out byte for byte the same, which shows that reading them loses nothing
// that writing them put in.
void RegistrationRoundTripTest::registeringAgainWritesWhatWasRegistered()
{
    WindowFixture fixture;
    // A name on two lines and a description with apostrophes, as an earlier session left them.
    writeFile(fixture.modelFolder() + "/cc_names_testmodel.cfg",
              "set_friendly_name testmodel 'Line one<br>Line two'\n"
              "set_avatar_skin_description testmodel default 'It's Bob's <br>'best' model'\n");
    useFacerig(fixture);
    fixture.openModel();
    activate(fixture);

    // Every motion key, W given another motion where it stands, and every toggle key.
    click(fixture, "motionTabButton");
    // T, Y and W are chosen by hand, yet six motion lines are expected below: Q, W, E and R must
    // already carry a motion once the model is open.
    chooseRow(fixture, "motionKey_T", "motionGrid", 2);
    chooseRow(fixture, "motionKey_Y", "motionGrid", 4);
    chooseRow(fixture, "motionKey_W", "motionGrid", 3);
    click(fixture, "parameterTabButton");
    // Eight keys share rows 1 to 6: Z gets row 1, Shift+X row 6, then Shift+C row 1 and Shift+V
    // row 2 again. One parameter thus sits on two keys, which must survive as well.
    for (int i = 0; i < toggleKeys.size(); ++i)
        chooseRow(fixture, "toggleKey_" + toggleKeys[i], "parameterGrid", 1 + i % 6);
    // The spin boxes act on the key chosen last, Shift+V, and bring its values to 0.9 for on and
    // 0.1 for off.
    clickItem(descendant(fixture.item("onSpinBox"), "minusButton"));
    clickItem(descendant(fixture.item("offSpinBox"), "plusButton"));
    click(fixture, "detailsTabButton");
    // Moves the view away from the untouched position, so that the camera line checked below has
    // to differ from 0 0 2.
    clickItem(descendant(fixture.item("positionX"), "plusButton"));
    clickItem(descendant(fixture.item("zoom"), "minusButton"));
    QTest::keyClick(fixture.quickWindow(), Qt::Key_R, Qt::ControlModifier);

    const QString registered = fixture.facerigModelFolder() + "/testmodel";
    const QByteArray config = readFile(registered + "/cc_testmodel.cfg");
    const QByteArray names = readFile(registered + "/cc_names_testmodel.cfg");
    QCOMPARE(config.count("set_special_action_anim"), 6);
    QCOMPARE(config.count("set_special_pose_param"), 8);
    // Row 2 on Shift+V after the two spin box clicks: the off value 0.1 comes first, then the on
    // value 0.9, then the key's number 8.
    QVERIFY2(config.contains("set_special_pose_param testmodel 'ParamHairFront' 0.1 0.9 8\n"), config.constData());
    QVERIFY2(!config.contains("set_cam_pos testmodel 0 0 2"), config.constData());
    // The inner apostrophes and the <br> must pass through unchanged, although an apostrophe also
    // delimits the text.
    QCOMPARE(names, QByteArray("set_friendly_name testmodel 'Line one<br>Line two'\n"
                               "set_avatar_skin_description testmodel default 'It's Bob's <br>'best' model'\n"));

    openModel(fixture, registered + "/testmodel.model3.json");
    QCOMPARE(registeredKeys(fixture, "motionKey_", motionKeys), motionKeys);
    QCOMPARE(registeredKeys(fixture, "toggleKey_", toggleKeys), toggleKeys);
    QVERIFY(read(fixture.object("motionTabButton"), "registered").toBool());
    QVERIFY(read(fixture.object("parameterTabButton"), "registered").toBool());
    // A hotkey that cannot be restored is logged with the cfg's name, so an empty result means
    // that none was dropped.
    QCOMPARE(loggedLines().filter("cc_testmodel.cfgの"), QStringList{});

    // The model is its own registration now: only the question about its cfg comes.
    QTest::keyClick(fixture.quickWindow(), Qt::Key_R, Qt::ControlModifier);
    // Checks that the pop-up exists before reading it; a misspelt name would otherwise not be told
    // apart from a hidden pop-up.
    QVERIFY(fixture.object("replacePopup") && !read(fixture.object("replacePopup"), "visible").toBool());
    answer(fixture, "localConfigPopup", "localConfigPopupYes");
    QCOMPARE(readFile(registered + "/cc_testmodel.cfg"), config);
    QCOMPARE(readFile(registered + "/cc_names_testmodel.cfg"), names);
}

// Opens a model whose cfg was written by hand and follows each line to the page that shows it,
// including two lines that name things the model does not have.
void RegistrationRoundTripTest::restoredHotkeysShowOnThePages()
{
    WindowFixture fixture;
    // Motion numbers 1, 2 and 6 stand for Q, W and Y, toggle numbers 1 and 2 for Z and X. The
    // model has no motion 'gone' and no parameter 'ParamNone'.
    writeFile(fixture.modelFolder() + "/cc_testmodel.cfg",
              "\nset_special_action_anim testmodel 'tap_body' 1\n"
              "set_special_action_anim testmodel 'gone' 2\n"
              "set_special_action_anim testmodel 'idle_01' 6\n"
              "\nset_special_pose_param testmodel 'ParamHairFront' -0.5 0.75 1\n"
              "set_special_pose_param testmodel 'ParamNone' 0 1 2\n"
              "\nset_cam_pos testmodel 0 0 2\n");
    openModel(fixture, fixture.modelSettings());

    // W is missing because its motion is not in the model; the lines after it are still read. The
    // extra parentheses keep the preprocessor from splitting the list at its comma.
    QCOMPARE(registeredKeys(fixture, "motionKey_", motionKeys), (QStringList{"Q", "Y"}));
    QCOMPARE(read(fixture.object("motionGrid"), "currentIndex").toInt(), 4); // Q's tap_body
    QVERIFY(read(fixture.object("previewMotion_Y"), "enabled").toBool());
    QVERIFY(!read(fixture.object("previewMotion_W"), "enabled").toBool());
    QCOMPARE(read(fixture.object("previewMotion_Q"), "motionName").toString(), QString("tap_body"));

    // Z holds its toggle, shown as a click on its row shows it; X keeps FaceRig's own default.
    QCOMPARE(registeredKeys(fixture, "toggleKey_", toggleKeys), QStringList{"Z"});
    QCOMPARE(read(fixture.object("parameterGrid"), "currentIndex").toInt(), 2);
    QCOMPARE(read(onPage(fixture, "parameterPage", "idCaption"), "text").toString(), QString("【 ParamHairFront 】"));
    // The cfg line reads -0.5 0.75, off before on; swapped values would show up here.
    QCOMPARE(read(fixture.object("offSpinBox"), "realValue").toDouble(), -0.5);
    QCOMPARE(read(fixture.object("onSpinBox"), "realValue").toDouble(), 0.75);
    QVERIFY(read(fixture.object("testSwitch"), "enabled").toBool());
    QObject* zToggle = fixture.object("previewToggle_Z");
    // `parameter` is itself an object, so its id takes a second read.
    QCOMPARE(read(read(zToggle, "parameter").value<QObject*>(), "id").toString(), QString("ParamHairFront"));
    QCOMPARE(read(zToggle, "onValue").toDouble(), 0.75);
    QVERIFY(read(fixture.object("parameterTabButton"), "registered").toBool());

    // One warning for each dropped line, in the order of the file, naming the key that stays
    // without it.
    QCOMPARE(loggedLines().filter("cc_testmodel.cfgの"),
             (QStringList{"warn cc_testmodel.cfgのモーションgoneがモデルにないためWキーに登録しません。",
                          "warn cc_testmodel.cfgのパラメータParamNoneがモデルにないためXキーに登録しません。"}));
}

// Each row is a way to reach the same earlier registration, with the answer given to the question
// that must follow.
void RegistrationRoundTripTest::replacingAnEarlierRegistration_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("replace");
    QTest::newRow("menu entry, はい") << "menu" << true;
    QTest::newRow("menu entry, いいえ") << "menu" << false;
    QTest::newRow("register button, いいえ") << "button" << false;
    QTest::newRow("保存(S), はい") << "save" << true;
    QTest::newRow("保存(S) into another name made the model's, いいえ") << "save renamed" << false;
}

// Whatever the route, the question must come before anything is written. はい replaces the model's
// files, and いいえ leaves the folder as it was.
void RegistrationRoundTripTest::replacingAnEarlierRegistration()
{
    QFETCH(QString, route);
    QFETCH(bool, replace);
    WindowFixture fixture;
    useFacerig(fixture);
    const QString earlier = fixture.facerigModelFolder() + "/testmodel";
    writeFile(earlier + "/testmodel.moc3", "an earlier model");
    writeFile(earlier + "/cc_testmodel.cfg", "\nset_cam_pos testmodel 1 2 3\n");
    writeFile(earlier + "/cc_names_testmodel.cfg", "set_friendly_name testmodel 'Earlier'\n");
    // Not a file of the model or its registration, so even a replacement has to leave it alone.
    writeFile(earlier + "/notes.txt", "kept in any case");
    // Taken before the model is opened, so that any write up to the answer shows as a difference.
    const QMap<QString, QByteArray> before = contentsOf(earlier);
    fixture.openModel();
    activate(fixture);

    if (route == "menu") {
        QTest::keyClick(fixture.quickWindow(), Qt::Key_R, Qt::ControlModifier);
    } else if (route == "button") {
        click(fixture, "detailsTabButton");
        click(fixture, "registerButton");
    } else if (route == "save") {
        fixture.call("exportTo", {earlier});
    } else {
        // The folder name avatar differs from the model's. Agreeing to the model's name turns the
        // target into testmodel, where the earlier registration lies, and so leads to the same
        // question.
        fixture.call("exportTo", {fixture.facerigModelFolder() + "/avatar"});
        answer(fixture, "modelNamePopup", "modelNamePopupYes");
    }

    QCOMPARE(read(fixture.object("replacePopupMessage"), "text").toString(),
             earlier + "には既にモデルが登録されています。置き換えますか？");
    QCOMPARE(read(fixture.object("replacePopup"), "title").toString(), QString("登録済みのモデルがあります"));
    // While the question is still open, not a byte may have changed.
    QCOMPARE(contentsOf(earlier), before);
    answer(fixture, "replacePopup", replace ? "replacePopupYes" : "replacePopupNo");

    if (replace) {
        QCOMPARE(readFile(earlier + "/testmodel.moc3"), readFile(fixture.modelFolder() + "/testmodel.moc3"));
        // The earlier cfg began with its camera line; the new one begins with the motion that Q
        // carries after opening, number 1.
        QVERIFY(
            readFile(earlier + "/cc_testmodel.cfg").startsWith("\nset_special_action_anim testmodel 'idle_01' 1\n"));
        QCOMPARE(readFile(earlier + "/notes.txt"), QByteArray("kept in any case"));
    } else {
        QCOMPARE(contentsOf(earlier), before);
        // contentsOf() looks at files inside the earlier folder. The tree above it also shows that
        // no other folder, such as avatar, was left behind.
        QCOMPARE(treeOf(fixture.facerigModelFolder()),
                 (QStringList{"testmodel/", "testmodel/cc_names_testmodel.cfg", "testmodel/cc_testmodel.cfg",
                              "testmodel/notes.txt", "testmodel/testmodel.moc3"}));
    }
    // The earlier folder holds a cfg too, but the answer already given covers it: a second
    // question must not follow.
    QVERIFY(fixture.object("localConfigPopup") && !read(fixture.object("localConfigPopup"), "visible").toBool());
}

// Leaves the first model with R and V selected, then opens another. Selection, captions and grids
// must all go back to Q and Z.
void RegistrationRoundTripTest::eachModelStartsOnQAndZ()
{
    WindowFixture fixture;
    fixture.openModel();
    activate(fixture);
    click(fixture, "motionTabButton");
    click(fixture, "motionKey_R");
    click(fixture, "parameterTabButton");
    chooseRow(fixture, "toggleKey_V", "parameterGrid", 3);

    openModel(fixture, fixture.copyDemoModel("models/vantorchan"));

    QVERIFY(read(fixture.object("motionKey_Q"), "checked").toBool());
    QVERIFY(!read(fixture.object("motionKey_R"), "checked").toBool());
    QCOMPARE(read(onPage(fixture, "motionPage", "keyCaption"), "text").toString(), QString("【 Q 】"));
    QCOMPARE(read(fixture.object("motionGrid"), "currentIndex").toInt(), 1); // Q's idle_01
    QVERIFY(read(fixture.object("toggleKey_Z"), "checked").toBool());
    QVERIFY(!read(fixture.object("toggleKey_V"), "checked").toBool());
    QCOMPARE(read(onPage(fixture, "parameterPage", "keyCaption"), "text").toString(), QString("【 Z 】"));
    // Z has no toggle in the new model, so the grid stands on its first row rather than on row 3
    // chosen for V before.
    QCOMPARE(read(fixture.object("parameterGrid"), "currentIndex").toInt(), 0);

    // A row chosen now goes to Z, not to the V of the model before.
    click(fixture, "parameterTabButton");
    // The cell is clicked directly, since chooseRow() would select a key first and hide which one
    // was current.
    clickItem(QmlTest::gridCell(fixture.item("parameterGrid"), 1));
    // Z alone also shows that V's toggle went with the model before.
    QCOMPARE(registeredKeys(fixture, "toggleKey_", toggleKeys), QStringList{"Z"});
}

QTEST_MAIN(RegistrationRoundTripTest)
#include "tst_registration_round_trip.moc"
