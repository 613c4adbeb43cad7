// The main window driven as a user drives it: through its functions, real clicks and
// keys, with a fake FaceRig folder and a copy of the test model.

#include "window_fixture.h"

#include "application.h"
#include "hostile_files.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QQmlProperty>
#include <QSettings>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

using TestSupport::readFile;
using TestSupport::treeOf;
using TestSupport::writeFile;
using WindowTest::click;
using WindowTest::loggedLines;
using WindowTest::read;
using WindowTest::WindowFixture;

namespace {

// The rows of a QML list model, one role each.
QStringList rows(QObject* listModel, const char* role)
{
    // An object that is not an item model gives an empty list, so a wrong property name shows up
    // as a failed comparison and not as a crash.
    QStringList result;
    auto* model = qobject_cast<QAbstractItemModel*>(listModel);
    if (!model)
        return result;
    // roleNames() maps numbers to names, so the role is looked up backwards; -1 stands for a name
    // the model does not have.
    const int roleId = model->roleNames().key(role, -1);
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->data(model->index(row, 0), roleId).toString();
    return result;
}

// Writes what an earlier registration left in the model folder: camera, names and icon.
void writeEarlierRegistration(const QString& folder)
{
    // Position 0.5 and -0.25 and zoom 3 differ from what a model without these files gets (0 and
    // 2), so a test can tell whether they were read. Several tests below depend on exactly these
    // numbers.
    writeFile(folder + "/cc_testmodel.cfg", "\nset_cam_pos testmodel 0.5 -0.25 3\n");
    writeFile(folder + "/cc_names_testmodel.cfg", "set_friendly_name testmodel 'Test Avatar'\n"
                                                  "set_avatar_skin_description testmodel default 'first<br>second'\n");
    // A real picture is written, since the icon view is expected to load it. A failed QVERIFY in
    // here leaves only this helper; the calling test runs on, already marked as failed.
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    QVERIFY(icon.save(folder + "/ico_testmodel.png"));
}

} // namespace

// Every test function starts a window of its own and finds the controls by object name. Functions
// of the window are called by name, and the outcome is read from properties, from the log, from
// the stored settings or from the files written.
class MainWindowTest : public WindowTest::WindowTestCase
{
    Q_OBJECT

private slots:
    void startsWithoutFacerig();
    void storedGeometryIsFittedOntoTheScreen_data();
    void storedGeometryIsFittedOntoTheScreen();
    void choosingTheFacerigFolder_data();
    void choosingTheFacerigFolder();
    void loadingAModelFillsEveryPage();
    void openingAModel_data();
    void openingAModel();
    void helpMenu();
    void refusedOrBrokenModelChangesNothing_data();
    void refusedOrBrokenModelChangesNothing();
    void secondModelReplacesTheFirst();
    void namedPipeAsEarlierIconIsNotShown();
    void addingMotions();
    void previewKeysTryTheAssignments();
    void cameraFollowsTheMouseOnlyOnTheDetailsPage();
    void zoomSnapsAndResetRestores();
    void resizingReappliesTheCamera();
    void registeringIntoFacerig_data();
    void registeringIntoFacerig();
    void registeringThroughALinkLeadingOutIsRefused();
    void existingCommandFileQuestion_data();
    void existingCommandFileQuestion();
    void exportFolderNameQuestion_data();
    void exportFolderNameQuestion();
};

void MainWindowTest::startsWithoutFacerig()
{
    WindowFixture fixture;
    // Comes first because everything after it needs the window; when the document did not load,
    // the message shows the QML errors.
    QVERIFY2(fixture.window(), qPrintable(fixture.document().errors()));
    QVERIFY(fixture.item("facerigMissingMark")->isVisible());
    QVERIFY(!fixture.item("facerigFoundMark")->isVisible());
    QCOMPARE(read(fixture.object("facerigStatus"), "text").toString(),
             QString("FaceRigのフォルダが見つかりませんでした。"));
    QCOMPARE(read(fixture.object("facerigDetail"), "text").toString(),
             QString("標準の保存先から変更されているためFaceRigのフォルダが見つかりませんでした。"));
    QVERIFY(loggedLines().contains("warn 標準の保存先から変更されているためFaceRigのフォルダが見つかりませんでした。"
                                   "<br/>フォルダ登録ボタンでFaceRigフォルダを選択してください。"));
    QVERIFY(loggedLines().contains("info バージョン: 1.1.0"));
    // Three of these entries wait for FaceRig and saveItem waits for a model. At this point
    // neither is there, so all four are off.
    for (const char* entry : {"registerItem", "runFacerigItem", "openFacerigDirItem", "saveItem"})
        QVERIFY2(!read(fixture.object(entry), "enabled").toBool(), entry);
    QVERIFY(read(fixture.object("openModelItem"), "enabled").toBool());
    QVERIFY(!read(fixture.object("previousModelButton"), "enabled").toBool());

    // With a model but no FaceRig, exporting becomes possible while registering stays off: the
    // first needs only the model, the second needs both.
    fixture.call("setModel", {fixture.modelSettings()});
    QVERIFY(read(fixture.object("saveItem"), "enabled").toBool());
    QVERIFY(!read(fixture.object("registerItem"), "enabled").toBool());
    QVERIFY(!read(fixture.object("registerButton"), "enabled").toBool());
    QVERIFY(!read(fixture.object("modelTabButton"), "registered").toBool());
}

// The rows cover a size no screen can hold, a position outside all screens, a size under the
// minimum and values that do not convert to numbers.
void MainWindowTest::storedGeometryIsFittedOntoTheScreen_data()
{
    QTest::addColumn<QVariantList>("stored"); // x, y, width, height as the settings file holds them
    QTest::newRow("larger than any screen") << QVariantList{0, 0, 32767, 32767};
    QTest::newRow("far off the screen") << QVariantList{-40000, 40000, 1100, 800};
    QTest::newRow("below the minimum") << QVariantList{10, 10, 1, 1};
    QTest::newRow("not numbers") << QVariantList{"left", "top", "wide", "high"};
}

void MainWindowTest::storedGeometryIsFittedOntoTheScreen()
{
    QFETCH(QVariantList, stored);
    // The values have to be stored before the window reads them at its start, so they are written
    // in the function handed to the fixture and not after it is built.
    WindowFixture fixture([&](WindowFixture&) {
        QSettings settings;
        const char* keys[] = {"x", "y", "width", "height"};
        for (int key = 0; key < 4; ++key)
            settings.setValue(keys[key], stored[key]);
    });
    QQuickWindow* window = fixture.quickWindow();
    QVERIFY(window);
    fixture.settle(1);
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(screen.contains(window->geometry()),
             qPrintable(
                 QString("%1,%2 %3x%4").arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height())));
    // The minimum is 1024 by 768, so the stored 1 by 1 has to grow while 32767 by 32767 has to
    // shrink. Together with the check before, this needs a screen whose free area is at least that
    // large.
    QVERIFY(window->width() >= 1024 && window->height() >= 768);
    // What is stored from now on is the fitted geometry.
    QTRY_COMPARE(QSettings().value("width").toInt(), window->width());
}

void MainWindowTest::choosingTheFacerigFolder_data()
{
    QTest::addColumn<bool>("real");
    QTest::newRow("the FaceRig folder") << true;
    QTest::newRow("some other folder") << false;
}

void MainWindowTest::choosingTheFacerigFolder()
{
    QFETCH(bool, real);
    WindowFixture fixture;
    const QString facerig = fixture.makeFacerig();
    const QString chosen = real ? facerig : fixture.path("home");
    // The model is opened first so that the register button depends on FaceRig alone: in the
    // failing row it stays off because of the folder and not for want of a model.
    fixture.call("setModel", {fixture.modelSettings()});
    fixture.call("chooseFacerigFolder", {chosen});

    QCOMPARE(fixture.item("facerigFoundMark")->isVisible(), real);
    QCOMPARE(fixture.item("facerigMissingMark")->isVisible(), !real);
    QCOMPARE(read(fixture.object("facerigStatus"), "text").toString(),
             real ? QString("FaceRigのフォルダが見つかりました。")
                  : QString("FaceRigのフォルダが見つかりませんでした。"));
    // The same message goes to two places with different line breaks: the page separates the
    // folder with a line feed, the log with a <br/>.
    if (real) {
        QCOMPARE(read(fixture.object("facerigDetail"), "text").toString(), "FaceRigの保存先は\n" + facerig);
        QVERIFY(loggedLines().contains("info FaceRigの保存先が見つかりました<br/>" + facerig));
    } else {
        QCOMPARE(read(fixture.object("facerigDetail"), "text").toString(),
                 "指定されたフォルダでFaceRigが見つかりませんでした。再度選び直してください。\n" + chosen);
        QVERIFY(loggedLines().contains(
            "warn 指定されたフォルダでFaceRigが見つかりませんでした。再度選び直してください。<br/>" + chosen));
    }
    for (const char* entry : {"registerItem", "runFacerigItem", "openFacerigDirItem"})
        QCOMPARE(read(fixture.object(entry), "enabled").toBool(), real);
    QCOMPARE(read(fixture.object("registerButton"), "enabled").toBool(), real);
    QCOMPARE(read(fixture.object("modelTabButton"), "registered").toBool(), real);

    // The popup opens for both outcomes and repeats the status text of the page; only the failure
    // offers to search again.
    QObject* popup = fixture.object("facerigPopup");
    QVERIFY(read(popup, "visible").toBool());
    QCOMPARE(read(fixture.object("faceRigPopupSearchAgain"), "visible").toBool(), !real);
    QCOMPARE(read(fixture.object("faceRigPopupMessage"), "text").toString(),
             read(fixture.object("facerigStatus"), "text").toString());
    QMetaObject::invokeMethod(popup, "close");
}

void MainWindowTest::loadingAModelFillsEveryPage()
{
    WindowFixture fixture;
    // The files have to lie in the model folder before setModel, because the values checked
    // further down are taken over when the model is loaded.
    writeEarlierRegistration(fixture.modelFolder());
    fixture.call("setModel", {fixture.modelSettings()});

    // Row 0 is the entry for no motion, so a row number in this list is one higher than the index
    // of its motion in motionMgr.
    QCOMPARE(rows(read(fixture.object("motionPage"), "motionList").value<QObject*>(), "motionName"),
             (QStringList{"(なし)", "idle_01", "idle_02", "idle_03", "tap_body"}));
    QObject* motions = fixture.object("motionMgr");
    QCOMPARE(fixture.call(motions, "countMotions").toInt(), 4);
    // Assignment i sits on key i + 1 and plays motion i: assignment 0 is key 1 (Q) with idle_01,
    // assignment 3 is key 4 (R) with tap_body.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(fixture.call(motions, "getMotionKey", {i}).toInt(), i + 1);
        QCOMPARE(fixture.call(motions, "getMotionIndex", {i}).toInt(), i);
    }
    for (const char* key : {"motionKey_Q", "motionKey_W", "motionKey_E", "motionKey_R"})
        QVERIFY2(read(fixture.object(key), "registered").toBool(), key);
    // Four motions leave the fifth key, T, empty: it is not marked as registered, and its preview
    // button cannot be used.
    QVERIFY(!read(fixture.object("motionKey_T"), "registered").toBool());
    QVERIFY(read(fixture.object("previewMotion_R"), "enabled").toBool());
    QVERIFY(!read(fixture.object("previewMotion_T"), "enabled").toBool());

    // The face-tracking parameters stay out; ParamCheek is FaceRig's own Z toggle.
    QObject* parameters = read(fixture.object("parameterPage"), "parameterList").value<QObject*>();
    QCOMPARE(rows(parameters, "paramId"), (QStringList{"(なし)", "ParamCheek", "ParamHairFront", "ParamHairSide",
                                                       "ParamAngry", "ParamArmLA", "ParamArmLB"}));
    QVERIFY(read(fixture.object("previewToggle_Z"), "enabled").toBool());
    QVERIFY(!read(fixture.object("toggleKey_Z"), "registered").toBool());
    // The Z preview works although no toggle has been assigned, so the manager has to report that
    // there is none.
    QVERIFY(!fixture.call(motions, "isExistParameter").toBool());

    // Camera, name, description and icon come back from the earlier registration.
    QCOMPARE(read(fixture.object("positionX"), "realValue").toDouble(), 0.5);
    QCOMPARE(read(fixture.object("positionY"), "realValue").toDouble(), -0.25);
    QCOMPARE(read(fixture.object("zoom"), "realValue").toDouble(), 3.0);
    QCOMPARE(read(fixture.object("nameField"), "text").toString(), QString("Test Avatar"));
    // The file holds the line break as <br>; the text area has to show it as a real line feed.
    QCOMPARE(read(fixture.object("descriptionArea"), "text").toString(), QString("first\nsecond"));
    QVERIFY(read(fixture.object("iconView"), "source").toUrl().toString().endsWith("ico_testmodel.png"));
    QTRY_COMPARE(read(fixture.object("iconView"), "status").toInt(), 1); // Image.Ready

    QVERIFY(read(fixture.object("motionTab"), "enabled").toBool());
    QVERIFY(read(fixture.object("detailsTab"), "enabled").toBool());
    QObject* popup = fixture.object("modelPopup");
    QVERIFY(read(popup, "visible").toBool());
    QCOMPARE(read(fixture.object("modelPopupMessage"), "text").toString(), QString("testmodelを読み込みました"));
    auto* next = fixture.object("modelPopupNext");
    // The signal is raised directly, without a mouse click. It has to close the popup and lead on
    // to page 1, the motion page, with its tab checked and the preview in its normal state.
    QMetaObject::invokeMethod(next, "clicked");
    QTRY_VERIFY(!read(popup, "visible").toBool());
    QCOMPARE(read(fixture.object("pages"), "currentIndex").toInt(), 1);
    QVERIFY(read(fixture.object("motionTabButton"), "checked").toBool());
    QCOMPARE(read(fixture.object("peloraViewer"), "state").toString(), QString("normal"));
}

// Both refused files belong to the model folder itself, so it is their kind that is turned down
// and not their place or a missing file.
void MainWindowTest::openingAModel_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("file"); // relative to the model folder
    QTest::addColumn<bool>("opens");
    QTest::newRow("dialog: a model") << "dialog"
                                     << "testmodel.model3.json" << true;
    QTest::newRow("dialog: some other file") << "dialog"
                                             << "testmodel.moc3" << false;
    QTest::newRow("drop: a model") << "drop"
                                   << "testmodel.model3.json" << true;
    QTest::newRow("drop: some other file") << "drop"
                                           << "testmodel.physics3.json" << false;
    QTest::newRow("the previous model") << "previous"
                                        << "testmodel.model3.json" << true;
}

void MainWindowTest::openingAModel()
{
    QFETCH(QString, way);
    QFETCH(QString, file);
    QFETCH(bool, opens);
    // The previous-model button is off when no path is stored, so the path has to be in the
    // settings before the window starts. The other ways leave the settings alone.
    WindowFixture fixture([&](WindowFixture& sandbox) {
        if (way == "previous")
            QSettings().setValue("ModelPath", sandbox.modelFolder() + "/" + file);
    });
    const QString path = fixture.modelFolder() + "/" + file;
    if (way == "dialog") {
        fixture.call("openModelFile", {path});
    } else if (way == "drop") {
        QQuickItem* zone = fixture.item("modelDropZone");
        // The zone decides on the drag before anything is dropped: it takes the model and turns
        // pink, or refuses and stays white. Both ways of ending the drag have to bring white back,
        // or the zone would look active for good.
        QCOMPARE(QmlTest::dragEnter(zone, {QUrl::fromLocalFile(path)}), opens);
        QCOMPARE(zone->property("color").value<QColor>(), opens ? QColor("#e9d5d8") : QColor(Qt::white));
        if (opens)
            QmlTest::drop(zone, {QUrl::fromLocalFile(path)});
        else
            QmlTest::dragLeave(zone);
        QCOMPARE(zone->property("color").value<QColor>(), QColor(Qt::white));
    } else {
        click(fixture, "previousModelButton");
    }

    // An empty src means that the scene still has no model, which is what a refused file has to
    // leave behind.
    QCOMPARE(read(fixture.object("pelora"), "src").toString(), opens ? path : QString());
    QCOMPARE(read(fixture.object("motionTab"), "enabled").toBool(), opens);
    const QString expected = way == "previous" ? "info 前回の" + path + "を読み込みます。"
                             : opens           ? "info " + path + "を読み込みます。"
                                               : "error モデルが見つかりませんでした。";
    // A refused drag ends without a drop, so no file is handed over and there is no message to
    // look for.
    if (way != "drop" || opens)
        QVERIFY2(loggedLines().contains(expected), qPrintable(loggedLines().join('\n')));
}

void MainWindowTest::helpMenu()
{
    WindowFixture fixture;
    // Has to exist before the entries are triggered, since it collects the addresses they open.
    TestSupport::OpenedUrls opened;
    for (const char* entry : {"manualItem", "tarvikHomeItem", "peloraHomeItem"})
        QMetaObject::invokeMethod(fixture.object(entry), "trigger");
    QCOMPARE(opened.urls.size(), 3);
    QCOMPARE(opened.urls[0], Vantor::manualUrl());
    QCOMPARE(opened.urls[1], Vantor::manualAboutUrl());
    // The build puts the manual beside the program, where these addresses lead.
    QVERIFY(QFileInfo::exists(VANTOR_MANUAL_FILE));
    // Both home entries lead to the same page of the manual, so the third address has to equal the
    // second.
    QCOMPARE(opened.urls[2], opened.urls[1]);

    QObject* version = fixture.object("versionPopup");
    WindowTest::activate(fixture);
    QMetaObject::invokeMethod(fixture.object("versionItem"), "trigger");
    // Waits for opened and not just visible: a popup is visible from the start of its opening
    // transition but opened only at the end, and Escape should meet a finished popup.
    QTRY_VERIFY(read(version, "opened").toBool());
    QTest::keyClick(fixture.quickWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!read(version, "visible").toBool());
}

void MainWindowTest::refusedOrBrokenModelChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("breakMoc");
    QTest::addColumn<QString>("expectedLog");
    QTest::newRow("Japanese base name") << "テスト" << false
                                        << "error モデル名に日本語が含まれているため読み込めません。";
    QTest::newRow("empty name (.model3.json)") << "" << false << "error モデル名が空のため読み込めません。";
    // The name becomes part of the lines in the command file. With the line feed in it, the rest
    // would stand there as a set_cam_pos command of its own.
    QTest::newRow("line feed in the name")
        << "evil\nset_cam_pos testmodel 9 9 9" << false
        << "error モデル名に使えない文字(制御文字・アポストロフィ・\\)が含まれているため読み込めません。";
    // Motion names and texts stand between apostrophes in the command file, so one inside the name
    // would end such a text too early.
    QTest::newRow("apostrophe in the name")
        << "it's" << false
        << "error モデル名に使えない文字(制御文字・アポストロフィ・\\)が含まれているため読み込めません。";
    // The wording of this failure is left open: the test looks for lines containing the text, so
    // any error line satisfies it.
    QTest::newRow("corrupt moc3") << "broken" << true << "error ";
}

void MainWindowTest::refusedOrBrokenModelChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, breakMoc);
    QFETCH(QString, expectedLog);
    WindowFixture fixture;
    fixture.call("setModel", {fixture.modelSettings()});
    const QString other = fixture.copyModel("models/other", name);
    // The name of this copy is acceptable; only the overwritten moc3 makes it fail, so the refusal
    // comes from the content of the model and not from the check of its name.
    if (breakMoc)
        writeFile(QFileInfo(other).path() + "/testmodel.moc3", "not a model");
    QObject* scene = fixture.object("pelora");
    const QString shown = read(scene, "src").toString();
    // Cleared after the first model is open, so that an error found below must come from the
    // second one.
    loggedLines().clear();

    fixture.call("setModel", {other});
    QCOMPARE(read(scene, "src").toString(), shown);
    QVERIFY(!loggedLines().filter(expectedLog).isEmpty());
    // Five rows are the "(なし)" entry and the four motions of the first model. Scene, list, model
    // name and assignments are all checked because a refusal halfway could leave them telling of
    // different models.
    QCOMPARE(rows(read(fixture.object("motionPage"), "motionList").value<QObject*>(), "motionName").size(), 5);
    QCOMPARE(fixture.call(fixture.object("modelDir"), "modelName").toString(), QString("testmodel"));
    QCOMPARE(fixture.call(fixture.object("motionMgr"), "countMotions").toInt(), 4);
}

void MainWindowTest::namedPipeAsEarlierIconIsNotShown()
{
    // A stranger's folder may hold anything under the icon's name; opening a pipe would wait for good.
    WindowFixture fixture;
    QVERIFY(HostileFiles::makeNamedPipe(fixture.modelFolder() + "/ico_testmodel.png"));
    // Has to be announced before the model is opened. The test also fails when this warning does
    // not come, so the line checks the refusal as well as keeping the output quiet.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("ico_testmodel\\.png\" is not shown: it is missing or not a regular file"));
    fixture.openModel();

    QTRY_COMPARE(read(fixture.object("iconView"), "status").toInt(), 3); // Image.Error
    // The view's own report of the refused picture is expected here, not a broken document.
    const QStringList errors = WindowTest::takeScriptErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains("QML Image: Failed to get image from provider"), qPrintable(errors[0]));

    click(fixture, "detailsTabButton");
    // The problem mark is looked at only after the details page is shown, because an item on a
    // hidden page does not count as visible. The name field shows that the rest of the model was
    // loaded despite the icon.
    QTRY_VERIFY(read(fixture.object("iconProblem"), "visible").toBool());
    QCOMPARE(read(fixture.object("nameField"), "text").toString(), QString("testmodel"));
}

void MainWindowTest::secondModelReplacesTheFirst()
{
    WindowFixture fixture;
    writeEarlierRegistration(fixture.modelFolder());
    fixture.call("setModel", {fixture.modelSettings()});
    // The second model has no files of an earlier registration, so each value of the first has to
    // give way to its default: position 0, zoom 2, the model's own name, no description and no
    // icon. Anything left over would later be registered with the wrong avatar.
    fixture.call("setModel", {fixture.copyDemoModel("models/vantorchan")});

    QCOMPARE(rows(read(fixture.object("motionPage"), "motionList").value<QObject*>(), "motionName"),
             (QStringList{"(なし)", "idle_01", "idle_02", "wave"}));
    QCOMPARE(read(fixture.object("positionX"), "realValue").toDouble(), 0.0);
    QCOMPARE(read(fixture.object("zoom"), "realValue").toDouble(), 2.0);
    QCOMPARE(read(fixture.object("nameField"), "text").toString(), QString("vantorchan"));
    QCOMPARE(read(fixture.object("descriptionArea"), "text").toString(), QString());
    QVERIFY(read(fixture.object("iconView"), "source").toUrl().isEmpty());
}

void MainWindowTest::addingMotions()
{
    WindowFixture fixture;
    fixture.call("setModel", {fixture.modelSettings()});
    QObject* motions = fixture.object("motionMgr");
    const QString folder = fixture.modelFolder() + "/motions/";
    // The copies differ from idle_01 only in their file name, which is enough to make them new
    // motions.
    for (const char* extra : {"extra_1", "extra_2", "extra_3"})
        QVERIFY(QFile::copy(folder + "idle_01.motion3.json", folder + extra + ".motion3.json"));

    loggedLines().clear();
    fixture.call("openMotionFiles", {QStringList{folder + "idle_02.motion3.json"}});
    // The whole log is compared, so a motion that is already there gives this one warning and
    // nothing else.
    QCOMPARE(loggedLines(), QStringList{"warn " + folder + "idle_02.motion3.json" + "は既に読み込まれています。"});

    // Q to R hold the model's motions: the next goes to T, then Y, then no key is left.
    fixture.call("openMotionFiles", {QStringList{folder + "extra_1.motion3.json", folder + "extra_2.motion3.json",
                                                 folder + "extra_3.motion3.json", folder + "notes.txt"}});
    // One empty entry, four motions of the model and three new ones make 8 rows. The text file in
    // the same call adds none.
    QCOMPARE(rows(read(fixture.object("motionPage"), "motionList").value<QObject*>(), "motionName").size(), 8);
    // Only two of the three new motions find a free key, so the count goes from 4 to 6; extra_3 is
    // in the list without a key.
    QCOMPARE(fixture.call(motions, "countMotions").toInt(), 6);
    QCOMPARE(fixture.call(motions, "getMotionKey", {4}).toInt(), 5);
    // Index 4 is extra_1, the first motion after the model's own 0 to 3. It went to key 5, T, and
    // extra_2 to key 6, Y.
    QCOMPARE(fixture.call(motions, "getMotionIndex", {4}).toInt(), 4);
    QCOMPARE(fixture.call(motions, "getMotionKey", {5}).toInt(), 6);
    QVERIFY(read(fixture.object("motionKey_Y"), "registered").toBool());
    QVERIFY(read(fixture.object("previewMotion_Y"), "enabled").toBool());
    QVERIFY(loggedLines().contains("info " + folder + "extra_3.motion3.json" + "を読み込みました。"));
    // The scene has no entry for "no motion", so it holds 4 + 3 = 7 where the list on the page has
    // 8 rows.
    QCOMPARE(fixture.script(fixture.object("pelora")).property("motions").property("length").toInt(), 7);
}

void MainWindowTest::previewKeysTryTheAssignments()
{
    WindowFixture fixture;
    fixture.openModel();
    // The preview is hidden behind the model page, so another page is opened before its keys are
    // tried.
    click(fixture, "motionTabButton");
    WindowTest::activate(fixture);

    QTest::keyClick(fixture.quickWindow(), Qt::Key_W);
    QObject* banner = fixture.object("playBanner");
    // W is the second key and plays the second motion. The name is there at once, while the
    // banner's appearance is awaited.
    QCOMPARE(read(banner, "name").toString(), QString("idle_02"));
    QTRY_VERIFY(read(banner, "visible").toBool());

    // The Z toggle is FaceRig's own: its preview button switches ParamCheek on and off.
    QObject* scene = fixture.object("pelora");
    // Reads the list from the scene anew on each call, as QTRY_COMPARE needs to see the value
    // change. The -1 for a missing parameter equals neither of the two values expected, so it
    // cannot pass for "off".
    auto cheek = [&] {
        const QJSValue parameters = fixture.script(scene).property("parameters");
        for (int i = 0; i < parameters.property("length").toInt(); ++i) {
            if (parameters.property(i).property("id").toString() == "ParamCheek")
                return parameters.property(i).property("value").toNumber();
        }
        return -1.0;
    };
    QTest::keyClick(fixture.quickWindow(), Qt::Key_Z);
    // The switch has to have arrived at 1 before the second press; otherwise the wait for 0 below
    // could be met by the value from before the first.
    QTRY_COMPARE(cheek(), 1.0);
    QTest::keyClick(fixture.quickWindow(), Qt::Key_Z);
    QTRY_COMPARE(cheek(), 0.0);
}

void MainWindowTest::cameraFollowsTheMouseOnlyOnTheDetailsPage()
{
    WindowFixture fixture;
    fixture.openModel();
    QObject* scene = fixture.object("pelora");
    QQuickItem* view = fixture.item("viewArea");
    // Ten moves of (8, 4) end at (80, 40), where the button is released. Each move states that the
    // middle button is held, and the window gets time to handle it before the next one follows.
    auto drag = [&] {
        const QPoint from = QmlTest::centreOf(view);
        QTest::mousePress(fixture.quickWindow(), Qt::MiddleButton, Qt::NoModifier, from);
        for (int step = 1; step <= 10; ++step) {
            QMouseEvent move(QEvent::MouseMove, from + QPoint(step * 8, step * 4), Qt::MiddleButton, Qt::MiddleButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(fixture.quickWindow(), &move);
            fixture.settle(1);
        }
        QTest::mouseRelease(fixture.quickWindow(), Qt::MiddleButton, Qt::NoModifier, from + QPoint(80, 40));
        fixture.settle(2);
    };

    click(fixture, "motionTabButton");
    fixture.settle();
    const float before = read(scene, "cameraX").toFloat();
    drag();
    QVERIFY(read(scene, "cameraX").toFloat() != before);
    // On the motion page the drag moves the view but not the stored position: the details still
    // say 0, and so would a registration.
    QCOMPARE(read(fixture.object("positionX"), "realValue").toDouble(), 0.0);

    click(fixture, "detailsTabButton");
    fixture.settle();
    drag();
    const double x = read(fixture.object("positionX"), "realValue").toDouble();
    QVERIFY(x != 0.0);
    // The page shows the scene's x scaled by 9/16 and rounded to two decimals: a cameraX of 0.8889
    // gives 50.0006 after the factor 100, rounded to 50, shown as 0.5.
    QCOMPARE(x, std::round(read(scene, "cameraX").toDouble() * 9 / 16 * 100) / 100);

    // What MotionManager holds is what a registration writes.
    QDir().mkpath(fixture.path("out"));
    fixture.call(fixture.object("motionMgr"), "writeSettingFile", {fixture.path("out"), "testmodel"});
    const QByteArray written = readFile(fixture.path("out/cc_testmodel.cfg"));
    // The space after the number is part of the search, so that a written 0.55 is not taken for
    // 0.5.
    QVERIFY2(written.contains(QString("set_cam_pos testmodel %1 ").arg(x).toUtf8()), written.constData());
}

void MainWindowTest::zoomSnapsAndResetRestores()
{
    WindowFixture fixture;
    writeEarlierRegistration(fixture.modelFolder());
    fixture.openModel();
    click(fixture, "detailsTabButton");
    fixture.settle();
    QObject* scene = fixture.object("pelora");

    // A camera change that zooms below 0.1 stops at 0.1 and keeps the view where it was.
    scene->setProperty("cameraZ", 0.02);
    // The zoom shown is twice cameraZ: 0.02 would be 0.04, which is under the limit, so it becomes
    // 0.1 and cameraZ is set back to 0.05.
    QCOMPARE(read(fixture.object("zoom"), "realValue").toDouble(), 0.1);
    // Position times zoom stays the same: 0.5 * 3 = 1.5 before, so at zoom 0.1 the position has to
    // be 15.
    QCOMPARE(read(fixture.object("positionX"), "realValue").toDouble(), 0.5 * 3 / 0.1);
    QCOMPARE(read(scene, "cameraZ").toFloat(), 0.05f);

    click(fixture, "resetPositionButton");
    // Reset goes back to the values of the earlier registration and not to 0, and it does so while
    // the zoom is still at 0.1.
    QCOMPARE(read(fixture.object("positionX"), "realValue").toDouble(), 0.5);
    QCOMPARE(read(fixture.object("positionY"), "realValue").toDouble(), -0.25);
    // Only x carries the 16/9 factor: 0.5 becomes about 0.889 in the scene, while y is passed on
    // as it is.
    QCOMPARE(read(scene, "cameraX").toFloat(), 0.5f * 16 / 9);
    QCOMPARE(read(scene, "cameraY").toFloat(), -0.25f);
    click(fixture, "resetZoomButton");
    QCOMPARE(read(fixture.object("zoom"), "realValue").toDouble(), 3.0);
    // Zoom 3 is cameraZ 1.5, again half of the number shown.
    QCOMPARE(read(scene, "cameraZ").toFloat(), 1.5f);
}

void MainWindowTest::resizingReappliesTheCamera()
{
    WindowFixture fixture;
    writeEarlierRegistration(fixture.modelFolder());
    fixture.openModel();
    click(fixture, "detailsTabButton");
    fixture.settle();
    QObject* scene = fixture.object("pelora");
    // The new size is not 16 to 9, yet the camera has to come back to the same values: the factor
    // for x is fixed and does not follow the shape of the window.
    fixture.quickWindow()->resize(1300, 900);
    fixture.settle(4);
    QTRY_COMPARE(read(scene, "cameraX").toFloat(), 0.5f * 16 / 9);
    QCOMPARE(read(scene, "cameraY").toFloat(), -0.25f);
    QCOMPARE(read(scene, "cameraZ").toFloat(), 1.5f);
}

void MainWindowTest::registeringIntoFacerig_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("menu entry") << false;
    QTest::newRow("register button") << true;
}

void MainWindowTest::registeringIntoFacerig()
{
    // Both ways run the same checks, so the menu shortcut and the button have to write exactly the
    // same files.
    QFETCH(bool, byButton);
    WindowFixture fixture;
    fixture.call("chooseFacerigFolder", {fixture.makeFacerig()});
    // The popup that reports the found folder is still open at this point and is closed before
    // clicks and keys are sent.
    QMetaObject::invokeMethod(fixture.object("facerigPopup"), "close");
    fixture.openModel();
    WindowTest::activate(fixture);
    if (byButton) {
        click(fixture, "detailsTabButton");
        click(fixture, "registerButton");
    } else {
        QTest::keyClick(fixture.quickWindow(), Qt::Key_R, Qt::ControlModifier);
    }

    const QString avatar = fixture.facerigModelFolder() + "/testmodel";
    // The full tree is compared, so a file too many fails as well as one missing. The model came
    // without a name file or an icon, and none is expected in the avatar folder.
    QCOMPARE(
        treeOf(fixture.facerigModelFolder()),
        (QStringList{"testmodel/", "testmodel/cc_testmodel.cfg", "testmodel/expressions/",
                     "testmodel/expressions/angry.exp3.json", "testmodel/expressions/smile.exp3.json",
                     "testmodel/motions/", "testmodel/motions/idle_01.motion3.json",
                     "testmodel/motions/idle_02.motion3.json", "testmodel/motions/idle_03.motion3.json",
                     "testmodel/motions/tap_body.motion3.json", "testmodel/testmodel.2048/",
                     "testmodel/testmodel.2048/texture_00.png", "testmodel/testmodel.2048/texture_01.png",
                     "testmodel/testmodel.cdi3.json", "testmodel/testmodel.moc3", "testmodel/testmodel.model3.json",
                     "testmodel/testmodel.physics3.json", "testmodel/testmodel.pose3.json"}));
    // One line for each assignment holds the motion and its key, from 1 for Q to 4 for R, followed
    // by the camera at its defaults: position 0 0 and zoom 2.
    QCOMPARE(readFile(avatar + "/cc_testmodel.cfg"), QByteArray("\nset_special_action_anim testmodel 'idle_01' 1\n"
                                                                "set_special_action_anim testmodel 'idle_02' 2\n"
                                                                "set_special_action_anim testmodel 'idle_03' 3\n"
                                                                "set_special_action_anim testmodel 'tap_body' 4\n"
                                                                "\nset_cam_pos testmodel 0 0 2\n"));
    // With no motion added, the settings file has to arrive byte for byte as it was in the model
    // folder.
    QCOMPARE(readFile(fixture.modelSettings()), readFile(avatar + "/testmodel.model3.json"));
}

void MainWindowTest::registeringThroughALinkLeadingOutIsRefused()
{
    WindowFixture fixture;
    fixture.call("chooseFacerigFolder", {fixture.makeFacerig()});
    QMetaObject::invokeMethod(fixture.object("facerigPopup"), "close");
    fixture.openModel();
    TestSupport::makeFolder(fixture.path("elsewhere"));
    // The avatar's place inside the FaceRig folder is taken by a link to a folder outside it, so
    // files written to that path would end up elsewhere.
    QVERIFY(QFile::link(fixture.path("elsewhere"), fixture.facerigModelFolder() + "/testmodel"));
    loggedLines().clear();

    fixture.call("registerIntoFacerig");

    // The refusal has to come before the first file is written, so the folder behind the link is
    // still empty.
    QCOMPARE(treeOf(fixture.path("elsewhere")), QStringList{});
    const QString refusal =
        "登録先がFaceRigのモデルフォルダの直下にないため登録できません。" + fixture.facerigModelFolder() + "/testmodel";
    // Two lines are expected and no others: the reason by itself, then the failed registration
    // with the same reason attached.
    QCOMPARE(loggedLines(), (QStringList{"error " + refusal, "error モデルを登録できませんでした。" + refusal}));
}

void MainWindowTest::existingCommandFileQuestion_data()
{
    QTest::addColumn<bool>("apply");
    QTest::newRow("はい: the window's settings are written") << true;
    QTest::newRow("いいえ: the model folder's files stay") << false;
}

void MainWindowTest::existingCommandFileQuestion()
{
    QFETCH(bool, apply);
    WindowFixture fixture;
    writeEarlierRegistration(fixture.modelFolder());
    fixture.openModel();
    // The folder bears the model's name, so the question about the folder name, tested below, does
    // not come into play here.
    const QString exportFolder = fixture.path("out/testmodel");
    QDir().mkpath(fixture.path("out"));
    fixture.call("saveFile", {exportFolder});

    QObject* popup = fixture.object("localConfigPopup");
    QVERIFY(read(popup, "visible").toBool());
    // Nothing may be written while the question is open, because the answer decides what goes into
    // the command file.
    QVERIFY(!QFileInfo::exists(exportFolder));
    QMetaObject::invokeMethod(fixture.object(apply ? "localConfigPopupYes" : "localConfigPopupNo"), "clicked");
    QTRY_VERIFY(!read(popup, "visible").toBool());
    const QByteArray written = readFile(exportFolder + "/cc_testmodel.cfg");
    // With yes, the file lists the key assignments held by the window. With no, it is the earlier
    // file unchanged, which has a camera line and no assignments.
    if (apply)
        QVERIFY(written.contains("set_special_action_anim testmodel 'idle_01' 1"));
    else
        QCOMPARE(written, QByteArray("\nset_cam_pos testmodel 0.5 -0.25 3\n"));
}

void MainWindowTest::exportFolderNameQuestion_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("expectedFolder");
    // The model is called testmodel and the chosen folder avatar. Yes puts the export beside the
    // chosen folder under the model's name; no keeps avatar.
    QTest::newRow("はい: a folder named after the model") << true << "out/testmodel";
    QTest::newRow("いいえ: the folder as chosen") << false << "out/avatar";
}

void MainWindowTest::exportFolderNameQuestion()
{
    QFETCH(bool, rename);
    QFETCH(QString, expectedFolder);
    WindowFixture fixture;
    fixture.openModel();
    // Only the parent folder is made here; the export has to create its own folder, whichever name
    // is chosen.
    QDir().mkpath(fixture.path("out"));
    fixture.call("exportTo", {fixture.path("out/avatar")});

    QObject* popup = fixture.object("modelNamePopup");
    QVERIFY(read(popup, "visible").toBool());
    QMetaObject::invokeMethod(fixture.object(rename ? "modelNamePopupYes" : "modelNamePopupNo"), "clicked");
    QTRY_VERIFY(!read(popup, "visible").toBool());
    QVERIFY(QFileInfo::exists(fixture.path(expectedFolder) + "/testmodel.model3.json"));
    // Exactly one folder may exist afterwards: after a yes, no empty "avatar" may be left beside
    // "testmodel".
    QCOMPARE(QDir(fixture.path("out")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
