// The preview panel and the details page as the window arranges them: the
// camera kept in step between the preview and the position and zoom controls,
// the four layouts of the preview, the play banner, and the name, description,
// icon and register rules.

#include "checked_picture_provider.h"
#include "hostile_files.h"
#include "info_manager.h"
#include "motion_manager.h"
#include "qml_document.h"
#include "tarvik/qml_scene/pelora_scene.h"
#include "test_files.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Names both the model and its files: the configuration files the tests read and write are called
// cc_testmodel.cfg and cc_names_testmodel.cfg, and those names are spelled out in the paths below,
// so a new value here needs the same change there.
const QString modelName = QStringLiteral("testmodel");

// Holds a camera in one of two units, and the caller must know which. Scene units are the cameraX,
// cameraY and cameraZ properties; control units are what the boxes and the configuration line use.
// Control x is scene x times 9 / 16, y is the same in both, and control zoom is twice cameraZ:
// scene (0.8, -0.3, 1.0) is (0.45, -0.3, 2.0) in the controls.
struct Camera
{
    double x = 0;
    double y = 0;
    double zoom = 0;
};

// The tolerance is absolute, so comparing with an expected 0 works, which a relative comparison
// would not manage. At 1e-4 it forgives floating-point noise but still tells neighbouring
// hundredths apart, such as 0.45 and 0.46. A NaN compares as not near.
bool near(double actual, double expected, double tolerance = 1e-4)
{
    return qAbs(actual - expected) <= tolerance;
}

QString describe(const Camera& camera)
{
    return QStringLiteral("(%1, %2, %3)").arg(camera.x).arg(camera.y).arg(camera.zoom);
}

// Stops at the first failure and leaves behind what it has copied so far. A source folder without
// files counts as success and does not create the target.
bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        // QFile::copy neither creates folders nor overwrites, so the parent folder is made first,
        // as for testmodel.2048/texture_00.png, and a target that already exists makes the copy
        // fail.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

// QtTest types into widgets only; a window gets its keys one by one.
void typeText(QWindow* window, const QString& text)
{
    // A character outside Latin-1 turns into a null character here, so the texts typed by the
    // tests must stay within it.
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

// The icon view's source, decoded: a local picture is shown through the checked picture
// reading, never through its file URL.
QString shownPicture(const QQuickItem* iconView)
{
    const QUrl source = iconView->property("source").toUrl();
    return source.isEmpty() ? QString() : source.scheme() + "://" + source.host() + source.path(QUrl::FullyDecoded);
}

// Names the kinds of file that iconViewRefusesUnusablePictures puts on disk for the icon view; the
// switch there creates the file for each kind.
enum class IconFile { Picture, NamedPipe, HugeHeader, NotAPicture };

// Pan is a drag with the middle button, Wheel is three notches in; PreviewPanelTest::gesture plays
// both at the centre of the view.
enum class Gesture { Pan, Wheel };

// How the events of a gesture reach the window: a frame apart, or all before the
// next frame (a slow render loop).
enum class Pace { OnePerFrame, AllInOneFrame };

enum class DragButton { Middle, LeftWithShift };

// What a mouse gesture on the view leads to: the camera moves and is stored,
// moves only, or stays.
enum class MouseOutcome { Stored, ViewOnly, Untouched };

} // namespace

// QTest::addColumn and QFETCH carry values of these enums through QVariant, which needs them
// declared as metatypes. The macro specialises a Qt template and therefore has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(IconFile)
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(MouseOutcome)
Q_DECLARE_METATYPE(Pace)
Q_DECLARE_METATYPE(DragButton)

class PreviewPanelTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these three by name. The first runs once before the tests; init and cleanup run
    // around every data row, so a row starts with its own folder and its own window.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the ending,
    // which then runs once for each row. The column names in addColumn must match the variable
    // names in QFETCH.
    void typedControlsMoveTheCamera_data();
    void typedControlsMoveTheCamera();
    void sceneCameraMovesTheControls_data();
    void sceneCameraMovesTheControls();
    void mouseOnTheView_data();
    void mouseOnTheView();
    void dragMovesTheModelWithThePointer_data();
    void dragMovesTheModelWithThePointer();
    void zoomGesturesStepByOneFactor_data();
    void zoomGesturesStepByOneFactor();
    void zoomKeysZoomAboutTheCentre_data();
    void zoomKeysZoomAboutTheCentre();
    void zoomBelowTheLowestSnaps_data();
    void zoomBelowTheLowestSnaps();
    void zoomChangeKeepsTheViewCentre();
    void resetButtonsRestoreTheDefaults_data();
    void resetButtonsRestoreTheDefaults();
    void resizeReappliesTheCamera_data();
    void resizeReappliesTheCamera();

    void stateLayouts_data();
    void stateLayouts();
    void fullScreenButtonMovesThePositionPanel();
    void gridButtonCrossesTheView();
    void playBannerTimeline();
    void keyButtonsOfThePages_data();
    void keyButtonsOfThePages();
    void shortcutKeysDriveThePreview();

    void nameAndDescriptionRules_data();
    void nameAndDescriptionRules();
    void setIconShowsAndLogs();
    void iconDropTakesOnlyPictures_data();
    void iconDropTakesOnlyPictures();
    void iconViewRefusesUnusablePictures_data();
    void iconViewRefusesUnusablePictures();
    void buttonsAskTheWindow_data();
    void buttonsAskTheWindow();

private:
    // The accessors go through m_document, which exists between init and cleanup. They ask the
    // harness again on each call instead of keeping pointers, so none is left dangling when the
    // next row builds a new document.
    QQuickWindow* window() const { return m_document->window(); }
    QObject* harness() const { return m_document->object(); }
    QQuickItem* preview() const { return harness()->property("preview").value<QQuickItem*>(); }
    QQuickItem* details() const { return harness()->property("details").value<QQuickItem*>(); }
    QObject* scene() const { return harness()->property("pelora").value<QObject*>(); }
    MotionManager* motionManager() const { return harness()->property("motionMgr").value<MotionManager*>(); }
    InfoManager* infoManager() const { return harness()->property("infoMgr").value<InfoManager*>(); }
    QQuickItem* item(const QString& objectName) const;
    QString modelFolder() const { return m_folder->path() + QStringLiteral("/testmodel"); }

    // A failed QVERIFY or QCOMPARE inside these helpers returns from the helper alone. The failure
    // is recorded, but the calling test runs on, so later messages of the same test may be
    // consequences of the first.
    void openModel();
    void openModelWithCamera(const Camera& camera);
    void setState(const QString& state);
    Camera sceneCamera() const;
    void writeSceneCamera(const Camera& camera);
    Camera controls() const;
    std::optional<Camera> storedCamera() const;
    void typeInto(const QString& objectName, const QString& text);
    void moveFocusAway();
    void gesture(Gesture kind);
    void sendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void sendWheel(QPoint at, int angleDelta);
    void waitForFrame();
    void verifyCameraFollowedBy(const Camera& camera, const char* what);
    void verifyCamera(const Camera& actual, const Camera& expected, const char* what);
    QVariant callFunction(QObject* object, const char* name, const QVariantList& arguments = {});
    void savePicture(const QString& name);

    // Declared before the document so that it is destroyed after it, the same order that cleanup
    // uses: the folder has to outlive the window that has its files open.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QmlTest::Document> m_document;
};

// The render loop is chosen when the first window is created, so the variable has to be set here,
// before init builds a document.
void PreviewPanelTest::initTestCase()
{
    // Without vsync, as on a virtual display, the threaded render loop moves
    // animations a whole frame per swap and so runs them fast; the basic loop
    // times them by the clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The tests type numbers with a decimal point, such as 2.00 and -0.30. A fixed default locale
    // keeps the machine's own settings, perhaps with a decimal comma, out of the reading and
    // showing of numbers.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QmlTest::prepareProgramTypes();
}

// A failed check here keeps the test function from running for this row.
void PreviewPanelTest::init()
{
    // The model is copied to a folder of its own, because tests write configuration files beside
    // it. One row's files thus cannot become the next row's defaults, and the source tree stays
    // unchanged.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(copyFolder(QStringLiteral(VANTOR_TEST_MODEL_DIR), modelFolder()));
    m_document = std::make_unique<QmlTest::Document>(QStringLiteral("PreviewHarness.qml"), QVariantMap(),
                                                     Vantor::addCheckedPictureProvider);
    QVERIFY2(m_document->object(), qPrintable(m_document->errors()));
    // A document that loaded but still reported errors fails as well, not just one without an
    // object.
    QVERIFY(m_document->errors().isEmpty());
    window()->requestActivate();
    // Qt Quick gives active focus to items of the active window only, and typeInto and the
    // description test wait for that focus. Without the activation they would run into their
    // timeouts.
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void PreviewPanelTest::cleanup()
{
    // The document goes first, while the model files it may be using are still there. Both resets
    // also work on null pointers, as after an init that failed early.
    m_document.reset();
    m_folder.reset();
}

// Callers use the result without checking it, so the name has to exist in the harness; the warning
// tells which lookup came back null.
QQuickItem* PreviewPanelTest::item(const QString& objectName) const
{
    QQuickItem* found = m_document->findItem(objectName);
    if (!found)
        qWarning() << "no item named" << objectName;
    return found;
}

// Calls a QML function by name with at most three arguments, the size of the array below. They are
// passed as QVariant, the type under which QML exposes untyped parameters. If the call fails, the
// result is an invalid QVariant, which converts to a null object pointer.
QVariant PreviewPanelTest::callFunction(QObject* object, const char* name, const QVariantList& arguments)
{
    QVariant result;
    QGenericArgument argument[3];
    // Q_ARG stores a pointer to the value and not a copy. The elements belong to the caller's
    // list, which lives until the call is over. Entries left at their default are empty, and the
    // call takes them as not given.
    for (int i = 0; i < arguments.size(); ++i)
        argument[i] = Q_ARG(QVariant, arguments[i]);
    const bool called =
        QMetaObject::invokeMethod(object, name, Q_RETURN_ARG(QVariant, result), argument[0], argument[1], argument[2]);
    if (!called)
        qWarning() << "cannot call" << name;
    return result;
}

// Configuration files are read with the model, so a test that needs one has to write it to the
// model folder before calling this. An empty loadError is the sign of success.
void PreviewPanelTest::openModel()
{
    callFunction(harness(), "openModel", {modelFolder() + QStringLiteral("/testmodel.model3.json")});
    QCOMPARE(scene()->property("loadError").toString(), QString());
}

// Takes the camera in control units and makes it the model's own default: the reset buttons return
// to it, and storedCamera finds nothing as long as the current camera equals it. The line has the
// five words that storedCamera reads back, for example "set_cam_pos testmodel 0.3 -0.2 3".
void PreviewPanelTest::openModelWithCamera(const Camera& camera)
{
    const QString line =
        QStringLiteral("set_cam_pos testmodel %1 %2 %3\n").arg(camera.x).arg(camera.y).arg(camera.zoom);
    QVERIFY(TestFiles::writeFile(modelFolder() + QStringLiteral("/cc_testmodel.cfg"), line.toUtf8()));
    openModel();
}

// The tests use four states: "hidden" behind the pages, "normal" beside the hotkey pages, "extra"
// on the details page and "full" for full screen.
void PreviewPanelTest::setState(const QString& state)
{
    preview()->setProperty("state", state);
    QCOMPARE(preview()->property("state").toString(), state);
}

// Returns scene units: a model opened at zoom 3 on the details page reads 1.5 here.
Camera PreviewPanelTest::sceneCamera() const
{
    return {scene()->property("cameraX").toDouble(), scene()->property("cameraY").toDouble(),
            scene()->property("cameraZ").toDouble()};
}

// As the mouse moves it: zoom first, so that the offsets are read with the new
// zoom.
void PreviewPanelTest::writeSceneCamera(const Camera& camera)
{
    scene()->setProperty("cameraZ", camera.zoom);
    scene()->setProperty("cameraX", camera.x);
    scene()->setProperty("cameraY", camera.y);
}

// Reads realValue and not the text of the boxes, because a position can be finer than the two
// decimals shown. After a typed zoom it may be 0.2667 while the box has room for 0.27.
Camera PreviewPanelTest::controls() const
{
    return {item(QStringLiteral("positionX"))->property("realValue").toDouble(),
            item(QStringLiteral("positionY"))->property("realValue").toDouble(),
            item(QStringLiteral("zoom"))->property("realValue").toDouble()};
}

// The current camera of the motion manager, as registering would write it;
// nothing when it equals the defaults (the configuration file then has no
// camera line).
std::optional<Camera> PreviewPanelTest::storedCamera() const
{
    // A new folder on each call keeps the model folder untouched and makes sure that no file from
    // an earlier call is read.
    QTemporaryDir exportFolder;
    motionManager()->writeSettingFile(exportFolder.path(), modelName);
    QFile file(exportFolder.path() + QStringLiteral("/cc_testmodel.cfg"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '));
        // The five words are the command, the model name, x, y and zoom, so "set_cam_pos testmodel
        // 0.45 -0.3 2" gives {0.45, -0.3, 2} in control units. Other lines are passed over.
        if (words.size() == 5 && words[0] == QStringLiteral("set_cam_pos"))
            return Camera{words[2].toDouble(), words[3].toDouble(), words[4].toDouble()};
    }
    return std::nullopt;
}

// Edits a box as a user does: click, wait for the focus, select all, type, and finish with Return.
// The order matters, since keys sent before the focus arrives would go to another item.
void PreviewPanelTest::typeInto(const QString& objectName, const QString& text)
{
    QQuickItem* box = item(objectName);
    // The text input is searched inside its own box because the boxes share the name spinText for
    // it; a search from the window could find another box's input.
    QQuickItem* input = box->findChild<QQuickItem*>(QStringLiteral("spinText"));
    QVERIFY(input);
    QTest::mouseClick(window(), Qt::LeftButton, {}, QmlTest::centreOf(input));
    QTRY_VERIFY(input->hasActiveFocus());
    // Selecting all makes the typed text replace the old value; otherwise 3.00 would be inserted
    // into the number already there.
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    typeText(window(), text);
    QTest::keyClick(window(), Qt::Key_Return);
}

// Like the user clicking into another control: the focused field finishes its
// edit.
void PreviewPanelTest::moveFocusAway()
{
    item(QStringLiteral("sceneView"))->forceActiveFocus();
}

// Plays a gesture with real pauses between its steps, so that the event loop runs in between. The
// pan covers (60, 30) pixels in ten moves of (6, 3). The wheel turns three notches in, which
// multiplies the zoom by 0.8 three times: 2 becomes 1.024.
void PreviewPanelTest::gesture(Gesture kind)
{
    QQuickItem* view = item(QStringLiteral("sceneView"));
    const QPoint centre = QmlTest::centreOf(view);
    // Steps a moment apart, as a hand moves.
    const int stepDelay = 30;
    if (kind == Gesture::Pan) {
        QTest::mousePress(window(), Qt::MiddleButton, {}, centre);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window(), centre + QPoint(6 * step, 3 * step), stepDelay);
        QTest::mouseRelease(window(), Qt::MiddleButton, {}, centre + QPoint(60, 30), stepDelay);
    } else {
        for (int step = 0; step < 3; ++step) {
            sendWheel(centre, 120);
            QTest::qWait(stepDelay);
        }
    }
}

// Builds the event by hand and delivers it before returning. That lets a test send a whole drag
// without a frame in between, and press two buttons at once. The held buttons are those after the
// event: a press includes its own button, a release leaves it out, and a move has no button of its
// own.
void PreviewPanelTest::sendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                                 Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, at, at, window()->mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(window(), &event);
}

// An angle delta of 120 is one notch of a usual wheel, and a positive one zooms in. No pixel delta
// and no scroll phase are given, as with a plain mouse. The event is delivered before the function
// returns, so the caller can read the new camera at once.
void PreviewPanelTest::sendWheel(QPoint at, int angleDelta)
{
    QWheelEvent wheel(at, window()->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &wheel);
}

// The spy is connected before the update is requested so that the swap cannot slip by, and the
// update makes sure a frame is due even when nothing has changed. The result of the wait is not
// checked: without a swap the test goes on after two seconds.
void PreviewPanelTest::waitForFrame()
{
    QSignalSpy swapped(window(), &QQuickWindow::frameSwapped);
    window()->update();
    swapped.wait(2000);
}

// On the details page the controls and the stored camera show the scene camera,
// mapped and rounded.
void PreviewPanelTest::verifyCameraFollowedBy(const Camera& camera, const char* what)
{
    // Takes scene units and works out the control units, rounded to hundredths, that both the
    // boxes and the stored camera must hold. It suits moves made on the view. After a zoom typed
    // into its box the position stays unrounded, which this comparison would reject.
    const Camera expected{std::round(camera.x * 9 / 16 * 100) / 100, std::round(camera.y * 100) / 100,
                          std::round(camera.zoom * 2 * 100) / 100};
    verifyCamera(controls(), expected, qPrintable(QStringLiteral("controls after %1").arg(QLatin1String(what))));
    const std::optional<Camera> stored = storedCamera();
    // An empty result ends the helper here, before the dereference below.
    QVERIFY2(stored, what);
    verifyCamera(*stored, expected, qPrintable(QStringLiteral("stored camera after %1").arg(QLatin1String(what))));
}

// Both cameras must be in the same units; the caller converts one of them. The three values are
// checked together so that the message shows the whole camera instead of the first coordinate that
// differs.
void PreviewPanelTest::verifyCamera(const Camera& actual, const Camera& expected, const char* what)
{
    const bool same = near(actual.x, expected.x) && near(actual.y, expected.y) && near(actual.zoom, expected.zoom);
    QVERIFY2(same,
             qPrintable(
                 QStringLiteral("%1: %2, expected %3").arg(QLatin1String(what), describe(actual), describe(expected))));
}

// Pictures of the layouts for a look by eye, when VANTOR_PREVIEW_PICTURES names
// a folder.
void PreviewPanelTest::savePicture(const QString& name)
{
    const QString folder = qEnvironmentVariable("VANTOR_PREVIEW_PICTURES");
    // Without the variable the tests save nothing and lose no time on it.
    if (folder.isEmpty())
        return;
    // A frame is awaited first so that the grabbed picture shows the layout just set. The outcome
    // of saving is not checked, so a folder that does not exist yields no picture and no failure.
    QSignalSpy swapped(window(), &QQuickWindow::frameSwapped);
    window()->update();
    swapped.wait(2000);
    window()->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void PreviewPanelTest::typedControlsMoveTheCamera_data()
{
    QTest::addColumn<QString>("zoomText");
    QTest::addColumn<QString>("xText");
    QTest::addColumn<QString>("yText");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("zoom");

    QTest::newRow("offset at the default zoom") << "2.00"
                                                << "0.45"
                                                << "-0.30" << 0.45 << -0.3 << 2.0;
    QTest::newRow("zoomed out, far off") << "5.00"
                                         << "-1.25"
                                         << "2.50" << -1.25 << 2.5 << 5.0;
    // Takes the lowest zoom together with the smallest step of the two decimals, where a rounding
    // error in the mapping would show most.
    QTest::newRow("lowest zoom") << "0.10"
                                 << "0.01"
                                 << "-0.01" << 0.01 << -0.01 << 0.1;
}

void PreviewPanelTest::typedControlsMoveTheCamera()
{
    QFETCH(QString, zoomText);
    QFETCH(QString, xText);
    QFETCH(QString, yText);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, zoom);

    openModel();
    setState(QStringLiteral("extra"));
    // Zoom is typed first because a change of zoom rescales the position to keep the view centre.
    // At the origin that changes nothing, but an x of 0.45 typed at zoom 2 would become 0.18 when
    // 5.00 followed.
    typeInto(QStringLiteral("zoom"), zoomText);
    typeInto(QStringLiteral("positionX"), xText);
    typeInto(QStringLiteral("positionY"), yText);

    verifyCamera(controls(), {x, y, zoom}, "controls");
    // The conversion to scene units: x 0.45 becomes 0.45 * 16 / 9 = 0.8, and zoom 2.0 becomes
    // cameraZ 1.0.
    verifyCamera(sceneCamera(), {x * 16 / 9, y, zoom / 2}, "scene camera");
    const std::optional<Camera> stored = storedCamera();
    QVERIFY(stored);
    verifyCamera(*stored, {x, y, zoom}, "stored camera");
    // Once the last edit has been taken over, the panel must no longer count as being in the
    // middle of a camera change.
    QVERIFY(!preview()->property("cameraChanging").toBool());
}

void PreviewPanelTest::sceneCameraMovesTheControls_data()
{
    QTest::addColumn<double>("cameraX");
    QTest::addColumn<double>("cameraY");
    QTest::addColumn<double>("cameraZ");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("zoom");

    QTest::newRow("exact hundredths") << 0.8 << -0.3 << 1.0 << 0.45 << -0.3 << 2.0;
    // Traced through the mapping: x is -0.123456 * 9 / 16 = -0.0694, rounded to -0.07; y 0.004
    // rounds to 0.00; zoom is 1.2345 * 2 = 2.469, rounded to 2.47.
    QTest::newRow("rounded to hundredths") << -0.123456 << 0.004 << 1.2345 << -0.07 << 0.0 << 2.47;
    QTest::newRow("far out") << 40.0 << 12.5 << 25.0 << 22.5 << 12.5 << 50.0;
}

void PreviewPanelTest::sceneCameraMovesTheControls()
{
    QFETCH(double, cameraX);
    QFETCH(double, cameraY);
    QFETCH(double, cameraZ);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, zoom);

    openModel();
    // The details page is the state in which a moved scene camera is passed on to the controls and
    // stored; on a hotkey page the same move would leave both as they were.
    setState(QStringLiteral("extra"));
    writeSceneCamera({cameraX, cameraY, cameraZ});

    verifyCamera(controls(), {x, y, zoom}, "controls");
    const std::optional<Camera> stored = storedCamera();
    QVERIFY(stored);
    verifyCamera(*stored, {x, y, zoom}, "stored camera");
}

void PreviewPanelTest::mouseOnTheView_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<Gesture>("kind");
    QTest::addColumn<MouseOutcome>("outcome");

    QTest::newRow("pan on the details page") << "extra" << Gesture::Pan << MouseOutcome::Stored;
    QTest::newRow("wheel on the details page") << "extra" << Gesture::Wheel << MouseOutcome::Stored;
    QTest::newRow("pan in full screen") << "full" << Gesture::Pan << MouseOutcome::Stored;
    // On a hotkey page the view still follows the mouse, but the controls and the stored camera
    // keep the model's values.
    QTest::newRow("pan on a hotkey page") << "normal" << Gesture::Pan << MouseOutcome::ViewOnly;
    QTest::newRow("wheel on a hotkey page") << "normal" << Gesture::Wheel << MouseOutcome::ViewOnly;
    // Behind the pages the preview must not take a wheel turn meant for them.
    QTest::newRow("wheel behind the pages") << "hidden" << Gesture::Wheel << MouseOutcome::Untouched;
}

void PreviewPanelTest::mouseOnTheView()
{
    QFETCH(QString, state);
    QFETCH(Gesture, kind);
    QFETCH(MouseOutcome, outcome);

    openModel();
    setState(state);
    const Camera before = sceneCamera();
    // Exact comparison is meant here: the smallest change counts as a move, which matters for the
    // row in which the camera must stay put.
    const auto cameraMoved = [&] {
        const Camera now = sceneCamera();
        return now.x != before.x || now.y != before.y || now.zoom != before.zoom;
    };
    gesture(kind);

    if (outcome == MouseOutcome::Untouched) {
        // Nothing signals that a move did not happen, so the test gives a late one time to show. A
        // QTRY check would pass at once and prove nothing.
        QTest::qWait(200);
        QVERIFY(!cameraMoved());
    } else {
        QTRY_VERIFY(cameraMoved());
    }
    const Camera after = sceneCamera();
    if (outcome == MouseOutcome::Stored) {
        verifyCameraFollowedBy(after, "the gesture");
        // Three notches in from the default zoom 2 end at about 1.02, well clear of the lowest
        // zoom 0.1.
        QVERIFY(controls().zoom >= 0.1);
    } else {
        // A model without a camera line starts at position (0, 0) and zoom 2, and those values
        // must still stand although the view has moved.
        verifyCamera(controls(), {0, 0, 2}, "controls");
        QVERIFY2(!storedCamera(), "a camera moved outside the details page was stored");
    }
}

void PreviewPanelTest::dragMovesTheModelWithThePointer_data()
{
    QTest::addColumn<DragButton>("button");
    QTest::addColumn<QPoint>("displacement");
    QTest::addColumn<int>("steps");
    QTest::addColumn<Pace>("pace");
    QTest::addColumn<double>("zoom");

    QTest::newRow("10 pixels right in one step")
        << DragButton::Middle << QPoint(10, 0) << 1 << Pace::OnePerFrame << 2.0;
    QTest::newRow("80 pixels, a step a frame")
        << DragButton::Middle << QPoint(80, 40) << 10 << Pace::OnePerFrame << 2.0;
    QTest::newRow("80 pixels, all in one frame")
        << DragButton::Middle << QPoint(80, 40) << 10 << Pace::AllInOneFrame << 2.0;
    QTest::newRow("left button with Shift, zoomed out")
        << DragButton::LeftWithShift << QPoint(-50, -25) << 5 << Pace::OnePerFrame << 6.0;
    // A small zoom makes a pixel cover few scene units, and sending all moves before a frame shows
    // whether a move is worked out from a camera that is out of date.
    QTest::newRow("zoomed in, all in one frame")
        << DragButton::Middle << QPoint(30, -60) << 12 << Pace::AllInOneFrame << 0.5;
}

void PreviewPanelTest::dragMovesTheModelWithThePointer()
{
    QFETCH(DragButton, button);
    QFETCH(QPoint, displacement);
    QFETCH(int, steps);
    QFETCH(Pace, pace);
    QFETCH(double, zoom);

    // The state is set before the model is opened, because the details page applies the model's
    // camera to the scene while a hotkey page does not.
    setState(QStringLiteral("extra"));
    openModelWithCamera({0.3, -0.2, zoom});
    waitForFrame();
    QQuickItem* view = item(QStringLiteral("sceneView"));
    // Read after a frame has been drawn with the model, since the scale of the drag below depends
    // on the final height of the view.
    const double viewHeight = view->height();
    const Camera before = sceneCamera();

    const Qt::MouseButton pressed = button == DragButton::Middle ? Qt::MiddleButton : Qt::LeftButton;
    const Qt::KeyboardModifiers modifiers = button == DragButton::Middle ? Qt::NoModifier : Qt::ShiftModifier;
    const QPoint from = QmlTest::centreOf(view);
    sendMouse(QEvent::MouseButtonPress, from, pressed, pressed, modifiers);
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing keeps the rounding to whole pixels from adding up. With (30,
        // -60) in 12 steps the first x is 2.5, rounded to a pixel, but the last step gives exactly
        // (30, -60).
        sendMouse(QEvent::MouseMove, from + displacement * step / steps, Qt::NoButton, pressed, modifiers);
        if (pace == Pace::OnePerFrame)
            waitForFrame();
    }
    sendMouse(QEvent::MouseButtonRelease, from + displacement, pressed, Qt::NoButton, modifiers);

    // The view centre moved against the pointer by the scene units the drag covers.
    const Camera after = sceneCamera();
    // The view is 2 * cameraZ scene units high. At control zoom 2, cameraZ is 1, so in a view 500
    // pixels high a pixel would cover 0.004 units and a drag of 10 pixels 0.04.
    const double unitsPerPixel = 2 * before.zoom / viewHeight;
    // The offsets are relative to the zoom, so the view centre in scene units is minus offset
    // times cameraZ. Pixel y grows downwards and scene y upwards, which is why the displacement is
    // subtracted in x and added in y below.
    const Camera centreBefore{-before.x * before.zoom, -before.y * before.zoom, before.zoom};
    const Camera centreAfter{-after.x * after.zoom, -after.y * after.zoom, after.zoom};
    verifyCamera(centreAfter,
                 {centreBefore.x - displacement.x() * unitsPerPixel, centreBefore.y + displacement.y() * unitsPerPixel,
                  before.zoom},
                 "view centre and zoom");
    verifyCameraFollowedBy(after, "the drag");
}

void PreviewPanelTest::zoomGesturesStepByOneFactor_data()
{
    QTest::addColumn<QList<int>>("wheelTurns"); // angle deltas, an event each
    QTest::addColumn<int>("bothButtonsRise");   // pixels dragged up with the left and right buttons
    QTest::addColumn<Pace>("pace");
    QTest::addColumn<double>("notches");

    QTest::newRow("a notch in") << QList<int>{120} << 0 << Pace::OnePerFrame << 1.0;
    QTest::newRow("a notch out") << QList<int>{-120} << 0 << Pace::OnePerFrame << -1.0;
    QTest::newRow("four notches in, a frame apart") << QList<int>{120, 120, 120, 120} << 0 << Pace::OnePerFrame << 4.0;
    QTest::newRow("four notches in, in one frame") << QList<int>{120, 120, 120, 120} << 0 << Pace::AllInOneFrame << 4.0;
    // Eight events of 15 add up to 120, one notch. Dropping or rounding the small deltas would
    // leave the zoom short of a full step.
    QTest::newRow("a touchpad's eighths of a notch")
        << QList<int>{15, 15, 15, 15, 15, 15, 15, 15} << 0 << Pace::AllInOneFrame << 1.0;
    // One in, two out and two in leave a single notch in, so the way there and back must cancel
    // exactly.
    QTest::newRow("in, out and in again") << QList<int>{120, -120, -120, 120, 120} << 0 << Pace::OnePerFrame << 1.0;
    // A rise of 40 pixels with both buttons held equals one notch in: 80 pixels up are 2 notches,
    // and 60 pixels down are -1.5.
    QTest::newRow("both buttons dragged 80 pixels up") << QList<int>{} << 80 << Pace::OnePerFrame << 2.0;
    QTest::newRow("both buttons dragged 60 pixels down") << QList<int>{} << -60 << Pace::AllInOneFrame << -1.5;
}

void PreviewPanelTest::zoomGesturesStepByOneFactor()
{
    QFETCH(QList<int>, wheelTurns);
    QFETCH(int, bothButtonsRise);
    QFETCH(Pace, pace);
    QFETCH(double, notches);

    setState(QStringLiteral("extra"));
    // Starting at zoom 3 keeps the rows away from the snap at 0.1: even four notches in end at 3 *
    // 0.4096 = 1.2288.
    openModelWithCamera({0.3, -0.2, 3});
    waitForFrame();
    const Camera before = sceneCamera();
    const QPoint at = QmlTest::centreOf(item(QStringLiteral("sceneView")));
    const auto paced = [&] {
        if (pace == Pace::OnePerFrame)
            waitForFrame();
    };

    // Every event zooms by the same factor a notch, whatever came before it.
    for (const int turn : wheelTurns) {
        const double zoomBefore = sceneCamera().zoom;
        sendWheel(at, turn);
        // A notch of 120 multiplies the zoom by 1 / 1.25 = 0.8, an eighth of a notch by about
        // 0.9725. The camera is read straight after the event, before a frame is drawn, so each
        // event must take effect at once.
        QVERIFY2(near(sceneCamera().zoom / zoomBefore, std::pow(1.25, -turn / 120.0)),
                 qPrintable(QStringLiteral("%1 to %2").arg(zoomBefore).arg(sceneCamera().zoom)));
        paced();
    }
    if (bothButtonsRise != 0) {
        const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
        sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        // The second press reports both buttons as held; that combination, not the press alone, is
        // what makes the following moves a zoom.
        sendMouse(QEvent::MouseButtonPress, at, Qt::RightButton, both);
        for (int step = 1; step <= 4; ++step) {
            // Screen y grows downwards, so a rise is subtracted. Four equal steps reach the full
            // distance: 20, 40, 60 and 80 pixels for a rise of 80, and 15 pixels at a time
            // downwards for -60.
            sendMouse(QEvent::MouseMove, at - QPoint(0, bothButtonsRise * step / 4), Qt::NoButton, both);
            paced();
        }
        sendMouse(QEvent::MouseButtonRelease, at - QPoint(0, bothButtonsRise), Qt::RightButton, Qt::LeftButton);
        sendMouse(QEvent::MouseButtonRelease, at - QPoint(0, bothButtonsRise), Qt::LeftButton, Qt::NoButton);
    }

    // About the view centre: the offsets scale against the zoom.
    const Camera after = sceneCamera();
    // For two notches the scale is 0.64: cameraZ goes from 1.5 to 0.96 and cameraX from 0.5333 to
    // 0.8333. Their product stays 0.8, which is what it means for the view centre to stand still.
    const double scale = std::pow(1.25, -notches);
    verifyCamera(after, {before.x / scale, before.y / scale, before.zoom * scale}, "scene camera");
    verifyCameraFollowedBy(after, "the zoom");
}

void PreviewPanelTest::zoomKeysZoomAboutTheCentre_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("zoomsIn");

    // The column was declared as int, and QtTest insists on the exact type, so the key value is
    // converted.
    QTest::newRow("Page Up zooms in") << int(Qt::Key_PageUp) << true;
    QTest::newRow("Page Down zooms out") << int(Qt::Key_PageDown) << false;
}

// A zoom key held down zooms frame after frame, about the view centre like the wheel.
void PreviewPanelTest::zoomKeysZoomAboutTheCentre()
{
    QFETCH(int, key);
    QFETCH(bool, zoomsIn);

    setState(QStringLiteral("extra"));
    openModelWithCamera({0.3, -0.2, 3});
    // With the focus on the view, the key press does not end up in a text field or a number box.
    moveFocusAway();
    const Camera before = sceneCamera();

    QTest::keyPress(window(), Qt::Key(key));
    // The key is held until the zoom has changed; a press and release within one frame could pass
    // without a zoom step.
    QTRY_VERIFY(!near(sceneCamera().zoom, before.zoom));
    QTest::keyRelease(window(), Qt::Key(key));
    // Two more frames let a step still under way finish, so that the camera read below is at rest
    // and can be compared with the controls.
    waitForFrame();
    waitForFrame();

    const Camera after = sceneCamera();
    // Zooming in makes the zoom value smaller. How far it goes depends on how long the key was
    // down, so the test checks the direction and the unmoved centre and not a number.
    QCOMPARE(after.zoom < before.zoom, zoomsIn);
    QVERIFY2(near(after.x * after.zoom, before.x * before.zoom) && near(after.y * after.zoom, before.y * before.zoom),
             "the view centre moved");
    verifyCameraFollowedBy(after, "the key");
}

void PreviewPanelTest::zoomBelowTheLowestSnaps_data()
{
    QTest::addColumn<double>("startZoom");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("zoom");

    // From X 0.4, Y -0.2, a wheel notch in about the view centre.
    QTest::newRow("to 0.12: taken as it is") << 0.15 << 0.5 << -0.25 << 0.12;
    // One notch in takes 0.11 to 0.088, below the lowest zoom, so 0.1 is used. The position must
    // follow the zoom really set: 0.4 * 0.11 / 0.1 = 0.44 and -0.2 * 1.1 = -0.22. In the row
    // above, 0.15 becomes 0.12 and 0.4 becomes 0.5.
    QTest::newRow("to 0.088: snapped, rescaled by 0.11 / 0.1") << 0.11 << 0.44 << -0.22 << 0.1;
}

void PreviewPanelTest::zoomBelowTheLowestSnaps()
{
    QFETCH(double, startZoom);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, zoom);

    setState(QStringLiteral("extra"));
    openModelWithCamera({0.4, -0.2, startZoom});
    const Camera before = sceneCamera();
    // The starting camera is checked first, because the comparison of view centres below would
    // mean little if the model's camera had not been applied.
    verifyCamera(before, {0.4 * 16 / 9, -0.2, startZoom / 2}, "camera of the opened model");

    sendWheel(QmlTest::centreOf(item(QStringLiteral("sceneView"))), 120);

    verifyCamera(controls(), {x, y, zoom}, "controls");
    const Camera after = sceneCamera();
    QVERIFY(near(after.zoom, zoom / 2));
    // Offset times zoom has to survive the snap too. An offset scaled for 0.088 but shown at 0.1
    // would make the picture jump.
    QVERIFY2(near(after.x * after.zoom, before.x * before.zoom) && near(after.y * after.zoom, before.y * before.zoom),
             "the view centre moved");
    const std::optional<Camera> stored = storedCamera();
    QVERIFY(stored);
    verifyCamera(*stored, {x, y, zoom}, "stored camera");
}

void PreviewPanelTest::zoomChangeKeepsTheViewCentre()
{
    setState(QStringLiteral("extra"));
    openModelWithCamera({0.4, 0.2, 2});
    const Camera before = sceneCamera();

    typeInto(QStringLiteral("zoom"), QStringLiteral("3.00"));

    // The position is scaled by 2 / 3 and kept exact, not rounded to what the
    // boxes show.
    const Camera expected{0.4 * 2 / 3, 0.2 * 2 / 3, 3};
    verifyCamera(controls(), expected, "controls");
    const Camera after = sceneCamera();
    // In scene units x goes from 0.7111 to 0.4741 while cameraZ goes from 1 to 1.5, so the product
    // stays 0.7111.
    verifyCamera(after, {expected.x * 16 / 9, expected.y, 1.5}, "scene camera");
    QVERIFY2(near(after.x * after.zoom, before.x * before.zoom) && near(after.y * after.zoom, before.y * before.zoom),
             "the view centre moved");
    // What would be registered now is what the preview shows.
    const std::optional<Camera> stored = storedCamera();
    QVERIFY(stored);
    verifyCamera(*stored, expected, "stored camera");
}

void PreviewPanelTest::resetButtonsRestoreTheDefaults_data()
{
    QTest::addColumn<bool>("panFirst");
    QTest::addColumn<QString>("button");

    QTest::newRow("position after a mouse pan") << true << "resetPositionButton";
    QTest::newRow("zoom after typing one") << false << "resetZoomButton";
}

void PreviewPanelTest::resetButtonsRestoreTheDefaults()
{
    QFETCH(bool, panFirst);
    QFETCH(QString, button);

    // Deliberately different from the (0, 0, 2) of a model without a camera line, so that a reset
    // to those values instead of the model's own would be noticed.
    const Camera defaults{0.25, -0.5, 3};
    setState(QStringLiteral("extra"));
    openModelWithCamera(defaults);
    if (panFirst) {
        gesture(Gesture::Pan);
        // Waits until the drag has reached the boxes; a reset clicked earlier could be undone by a
        // late move.
        QTRY_VERIFY(!near(controls().x, defaults.x));
    } else {
        typeInto(QStringLiteral("zoom"), QStringLiteral("6.00"));
        // Doubling the zoom from 3 to 6 halves the position. The zoom reset has to run the same
        // rule backwards and bring 0.25 and -0.5 back.
        verifyCamera(controls(), {0.125, -0.25, 6}, "controls before the reset");
    }

    QTest::mouseClick(window(), Qt::LeftButton, {}, QmlTest::centreOf(item(button)));

    verifyCamera(controls(), defaults, "controls");
    verifyCamera(sceneCamera(), {defaults.x * 16 / 9, defaults.y, defaults.zoom / 2}, "scene camera");
    // A camera equal to the model's defaults is not written to the configuration file, so an empty
    // result shows that the reset reached the motion manager as well.
    QVERIFY2(!storedCamera(), "the stored camera differs from the defaults");
}

void PreviewPanelTest::resizeReappliesTheCamera_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("reapplied");

    QTest::newRow("details page") << "extra" << true;
    QTest::newRow("full screen") << "full" << true;
    QTest::newRow("hotkey page") << "normal" << false;
}

void PreviewPanelTest::resizeReappliesTheCamera()
{
    QFETCH(QString, state);
    QFETCH(bool, reapplied);

    setState(state);
    openModelWithCamera({0.5, -0.25, 3});
    // Tells whether the scene holds the camera of the boxes in scene units: (0.8889, -0.25, 1.5)
    // for (0.5, -0.25, 3).
    const auto cameraFromControls = [this] {
        const Camera camera = sceneCamera();
        return near(camera.x, 0.5 * 16 / 9) && near(camera.y, -0.25) && near(camera.zoom, 1.5);
    };
    // Checked before the resize too, so that the check afterwards cannot pass or fail because of a
    // camera that was already wrong.
    QCOMPARE(cameraFromControls(), reapplied);

    // The window manager may hand the new width and height over one at a time.
    window()->resize(1280, 720);
    QTRY_COMPARE(window()->size(), QSize(1280, 720));
    if (reapplied) {
        QTRY_VERIFY2(cameraFromControls(), qPrintable(describe(sceneCamera())));
    } else {
        // Gives the new size time to take effect, so that a camera set late from the controls
        // would still be caught.
        QTest::qWait(100);
        QVERIFY2(!cameraFromControls(), "the camera of a hotkey page was set from the controls");
    }
    // Whatever the state, a resize must not write back into the boxes.
    verifyCamera(controls(), {0.5, -0.25, 3}, "controls");
}

void PreviewPanelTest::stateLayouts_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<qreal>("z");
    QTest::addColumn<bool>("widescreen");
    QTest::addColumn<bool>("viewTakesInput");

    // Hidden means behind the pages and not invisible: the panel keeps its place at z -1 and gives
    // up its input. The values are wrapped in qreal because the column type must match exactly.
    QTest::newRow("hidden") << "hidden" << qreal(-1) << false << false;
    QTest::newRow("normal") << "normal" << qreal(1) << false << true;
    QTest::newRow("extra") << "extra" << qreal(1) << true << true;
    QTest::newRow("full") << "full" << qreal(2) << true << true;
}

void PreviewPanelTest::stateLayouts()
{
    QFETCH(QString, state);
    QFETCH(qreal, z);
    QFETCH(bool, widescreen);
    QFETCH(bool, viewTakesInput);

    openModel();
    setState(state);
    QQuickItem* panel = preview();
    QQuickItem* positionPanel = item(QStringLiteral("positionPanel"));
    // The harness's page area: below the menu bar (25), the tab bar (64) and a
    // margin.
    const QRectF pageArea(16, 25 + 64 + 16, 1024 - 32, 768 - 25 - 64 - 32);
    // The page area ends at x 16 + 992 = 1008, so the panel is 376 wide when hidden or normal and
    // 568 wide on the details page. Its height there follows the position panel.
    const QRectF panelRect(panel->mapToScene(QPointF(0, 0)), panel->size());

    QVERIFY(panel->isVisible());
    QCOMPARE(panel->z(), z);
    if (state == QStringLiteral("hidden") || state == QStringLiteral("normal"))
        QCOMPARE(panelRect, QRectF(632, pageArea.top(), pageArea.right() - 632, pageArea.height()));
    else if (state == QStringLiteral("extra"))
        QCOMPARE(panelRect, QRectF(440, pageArea.top(), pageArea.right() - 440, positionPanel->height()));
    else
        QCOMPARE(panelRect, QRectF(0, 0, 1024, 768));

    QQuickItem* view = item(QStringLiteral("viewArea"));
    if (widescreen) {
        // The widescreen view is the largest 16:9 area that fits, centred in the panel. In full
        // screen the width decides: 1024 wide gives 576 high, and the rest of the 768 is split
        // above and below.
        QVERIFY2(near(view->width() / view->height(), 16.0 / 9), qPrintable(QString::number(view->width())));
        QVERIFY(near(view->width(), panel->width()) || near(view->height(), panel->height()));
        QVERIFY(near(view->x() + view->width() / 2, panel->width() / 2));
        QVERIFY(near(view->y() + view->height() / 2, panel->height() / 2));
    } else {
        QCOMPARE(view->width(), panel->width());
        // In the narrow layouts the view fills the panel down to the key buttons, without a gap or
        // an overlap.
        QCOMPARE(view->y() + view->height(), item(QStringLiteral("shortcutArea"))->y());
    }
    QCOMPARE(item(QStringLiteral("shortcutArea"))->isVisible(), !widescreen);
    QCOMPARE(item(QStringLiteral("previewMotion_Q"))->isVisible(), !widescreen);
    QCOMPARE(item(QStringLiteral("previewToggle_Shift+V"))->isVisible(), !widescreen);
    QCOMPARE(item(QStringLiteral("fullScreenButton"))->isVisible(), widescreen);
    QCOMPARE(item(QStringLiteral("gridButton"))->isVisible(), widescreen);
    // A disabled view lets mouse and wheel events pass, which is what keeps the hidden preview
    // from taking input meant for the pages.
    QCOMPARE(item(QStringLiteral("sceneView"))->isEnabled(), viewTakesInput);
    // Full screen borrows the position panel from the details page by making the preview its
    // parent; in the other states it belongs to the page.
    QCOMPARE(positionPanel->parentItem() == panel, state == QStringLiteral("full"));
    savePicture(QStringLiteral("preview-") + state);
}

void PreviewPanelTest::fullScreenButtonMovesThePositionPanel()
{
    openModel();
    setState(QStringLiteral("extra"));
    QQuickItem* positionPanel = item(QStringLiteral("positionPanel"));
    QQuickItem* page = details();
    // Kept relative to the page, so that it can be compared with the panel's place after it has
    // been handed back.
    const QRectF pageGeometry(positionPanel->position(), positionPanel->size());
    QQuickItem* fullScreenButton = item(QStringLiteral("fullScreenButton"));
    QQuickItem* gridButton = item(QStringLiteral("gridButton"));

    QTest::mouseClick(window(), Qt::LeftButton, {}, QmlTest::centreOf(fullScreenButton));
    QCOMPARE(preview()->property("state").toString(), QStringLiteral("full"));
    QCOMPARE(positionPanel->parentItem(), preview());
    QCOMPARE(QRectF(positionPanel->position(), positionPanel->size()), QRectF(16, 16, 424, 240));
    QVERIFY(positionPanel->isVisible());
    // The button is 30 wide and ends 32 from the right edge, so it starts at 962. The grid button
    // sits a gap of 16 to its left, at 916.
    QCOMPARE(fullScreenButton->mapToScene(QPointF(0, 0)), QPointF(1024 - 32 - 30, 32));
    QCOMPARE(gridButton->mapToScene(QPointF(0, 0)), QPointF(1024 - 32 - 30 - 16 - 30, 32));
    // The position controls work inside the preview.
    typeInto(QStringLiteral("positionX"), QStringLiteral("0.75"));
    verifyCamera(sceneCamera(), {0.75 * 16 / 9, 0, 1}, "scene camera");
    savePicture(QStringLiteral("preview-full-from-button"));

    // The centre is worked out anew because the button has moved since the first click.
    QTest::mouseClick(window(), Qt::LeftButton, {}, QmlTest::centreOf(fullScreenButton));
    QCOMPARE(preview()->property("state").toString(), QStringLiteral("extra"));
    QCOMPARE(positionPanel->parentItem(), page);
    QCOMPARE(QRectF(positionPanel->position(), positionPanel->size()), pageGeometry);
}

void PreviewPanelTest::gridButtonCrossesTheView()
{
    openModel();
    setState(QStringLiteral("extra"));
    QQuickItem* lines = item(QStringLiteral("centreLines"));
    QVERIFY(!lines->isVisible());

    QTest::mouseClick(window(), Qt::LeftButton, {}, QmlTest::centreOf(item(QStringLiteral("gridButton"))));
    QVERIFY(lines->isVisible());
    // The lines span the 16:9 view and not the whole panel, so that they cross at the centre of
    // the picture.
    QCOMPARE(lines->size(), item(QStringLiteral("viewArea"))->size());
    savePicture(QStringLiteral("preview-grid"));

    // The hotkey pages hide the button and with it the lines.
    setState(QStringLiteral("normal"));
    QVERIFY(!lines->isVisible());
}

void PreviewPanelTest::playBannerTimeline()
{
    QQuickItem* banner = item(QStringLiteral("playBanner"));
    // The timeline is an object without a place on the screen, so it is looked up among the
    // harness's children and not with item().
    QObject* timeline = harness()->findChild<QObject*>(QStringLiteral("playBannerTimeline"));
    QVERIFY(timeline);
    QVERIFY(!banner->isVisible());

    banner->setProperty("name", QStringLiteral("idle_01"));
    callFunction(banner, "play");
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->opacity(), 1.0);
    QVERIFY(timeline->property("running").toBool());

    // Playing again during the hold starts the hold over.
    QTest::qWait(500);
    QElapsedTimer sinceSecondPlay;
    callFunction(banner, "play");
    sinceSecondPlay.start();
    QCOMPARE(banner->opacity(), 1.0);

    // Only lower bounds on the clock: a slow machine may run late, never early.
    QTRY_VERIFY_WITH_TIMEOUT(banner->opacity() < 1.0, 5000);
    QVERIFY2(sinceSecondPlay.elapsed() >= 3000, qPrintable(QString::number(sinceSecondPlay.elapsed())));
    QVERIFY(banner->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!timeline->property("running").toBool(), 5000);
    // Counted from the second play: the hold lasts at least 3 seconds, and the whole timeline with
    // the fade at least 5.
    QVERIFY2(sinceSecondPlay.elapsed() >= 5000, qPrintable(QString::number(sinceSecondPlay.elapsed())));
    QCOMPARE(banner->opacity(), 0.0);
    QVERIFY(!banner->isVisible());
}

void PreviewPanelTest::keyButtonsOfThePages_data()
{
    QTest::addColumn<QByteArray>("lookup");
    QTest::addColumn<int>("keyNumber");
    QTest::addColumn<QString>("objectName");

    // Key numbers start at 1: motions run from 1 to 6, and toggles from 1 to 8 with the shifted
    // ones after the four plain ones, so 5 is Shift+Z. A number outside the range finds no button,
    // which the test turns into an empty name.
    QTest::newRow("first motion key") << QByteArray("motionButton") << 1 << "previewMotion_Q";
    QTest::newRow("last motion key") << QByteArray("motionButton") << 6 << "previewMotion_Y";
    QTest::newRow("no motion key 0") << QByteArray("motionButton") << 0 << "";
    QTest::newRow("no motion key 7") << QByteArray("motionButton") << 7 << "";
    QTest::newRow("first toggle key") << QByteArray("parameterButton") << 1 << "previewToggle_Z";
    QTest::newRow("last plain toggle key") << QByteArray("parameterButton") << 4 << "previewToggle_V";
    QTest::newRow("first shifted toggle key") << QByteArray("parameterButton") << 5 << "previewToggle_Shift+Z";
    QTest::newRow("last toggle key") << QByteArray("parameterButton") << 8 << "previewToggle_Shift+V";
    QTest::newRow("no toggle key 0") << QByteArray("parameterButton") << 0 << "";
    QTest::newRow("no toggle key 9") << QByteArray("parameterButton") << 9 << "";
}

void PreviewPanelTest::keyButtonsOfThePages()
{
    QFETCH(QByteArray, lookup);
    QFETCH(int, keyNumber);
    QFETCH(QString, objectName);

    auto* button = callFunction(preview(), lookup.constData(), {keyNumber}).value<QObject*>();

    QCOMPARE(button ? button->objectName() : QString(), objectName);
    // The keys come up disabled and stay so until a page gives them something to play; a row
    // without a button has nothing to check.
    if (button)
        QVERIFY2(!button->property("enabled").toBool(), "a key is live before its page registers it");
}

// The pages enable a key and give it its motion or parameter; the key then works from
// the keyboard anywhere in the window.
void PreviewPanelTest::shortcutKeysDriveThePreview()
{
    openModel();
    setState(QStringLiteral("normal"));
    auto* pelora = qobject_cast<Pelora::Tarvik::Framework::Qml::PeloraScene*>(scene());
    // Both lists must have an entry, because first() may not be called on an empty list.
    QVERIFY(!pelora->motions().isEmpty() && !pelora->parameters().isEmpty());
    // Takes key 6, the Y key, and below it toggle 5, Shift+Z, so that the test covers both a plain
    // key and one with a modifier.
    QObject* motionKey = callFunction(preview(), "motionButton", {6}).value<QObject*>();
    motionKey->setProperty("motion", QVariant::fromValue<QObject*>(pelora->motions().first()));
    motionKey->setProperty("motionName", QStringLiteral("idle_01"));
    motionKey->setProperty("enabled", true);
    QObject* toggleKey = callFunction(preview(), "parameterButton", {5}).value<QObject*>();
    toggleKey->setProperty("parameter", QVariant::fromValue<QObject*>(pelora->parameters().first()));
    toggleKey->setProperty("enabled", true);

    // Sent to the window without clicking the button first. The banner then has to show
    // motionName, not a name taken from the motion object.
    QTest::keyClick(window(), Qt::Key_Y);
    QQuickItem* banner = item(QStringLiteral("playBanner"));
    QCOMPARE(banner->property("name").toString(), QStringLiteral("idle_01"));
    QVERIFY(banner->isVisible());

    QTest::keyClick(window(), Qt::Key_Z, Qt::ShiftModifier);
    QVERIFY(toggleKey->property("toggled").toBool());
}

void PreviewPanelTest::nameAndDescriptionRules_data()
{
    QTest::addColumn<QByteArray>("namesFile");
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<QString>("typedDescription");
    QTest::addColumn<QString>("storedName");

    const QByteArray none;
    // The format of the names file: the command, the model name and the name in single quotes. It
    // makes "Stored" the name the model comes with.
    const QByteArray namedOnly("set_friendly_name testmodel 'Stored'\n");
    QTest::newRow("edited name, empty description") << none << "Neko"
                                                    << ""
                                                    << "Neko";
    QTest::newRow("edited name, description") << none << "Neko"
                                              << "A cat."
                                              << "Neko";
    QTest::newRow("model name kept, description") << none << ""
                                                  << "A cat."
                                                  << "testmodel";
    QTest::newRow("stored name kept, description") << namedOnly << ""
                                                   << "A cat."
                                                   << "Stored";
    // With neither a typed name nor a description there is nothing to register, so the stored name
    // is dropped as well. A description alone brings a name with it: the stored one if there is
    // one, otherwise the model name.
    QTest::newRow("unedited name, empty description clears it") << namedOnly << ""
                                                                << ""
                                                                << "";
}

void PreviewPanelTest::nameAndDescriptionRules()
{
    QFETCH(QByteArray, namesFile);
    QFETCH(QString, typedName);
    QFETCH(QString, typedDescription);
    QFETCH(QString, storedName);

    // Written before the model is opened, since the names are read along with it.
    if (!namesFile.isEmpty())
        QVERIFY(TestFiles::writeFile(modelFolder() + QStringLiteral("/cc_names_testmodel.cfg"), namesFile));
    openModel();
    setState(QStringLiteral("extra"));
    QQuickItem* nameField = item(QStringLiteral("nameField"));
    QQuickItem* descriptionArea = item(QStringLiteral("descriptionArea"));

    // An empty typedName stands for a name field that is not touched at all, not for one that was
    // cleared.
    if (!typedName.isEmpty()) {
        QTest::mouseClick(window(), Qt::LeftButton, {}, QmlTest::centreOf(nameField));
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        typeText(window(), typedName);
        QTest::keyClick(window(), Qt::Key_Return);
        QVERIFY(nameField->property("edited").toBool());
        QCOMPARE(infoManager()->getName(), typedName);
    }
    // The description is focused even when nothing will be typed, because the rule for the name is
    // applied when the edit ends, and moveFocusAway ends it.
    QTest::mouseClick(window(), Qt::LeftButton, {}, QmlTest::centreOf(descriptionArea));
    QTRY_VERIFY(descriptionArea->hasActiveFocus());
    typeText(window(), typedDescription);
    moveFocusAway();

    QCOMPARE(infoManager()->getDesc(), typedDescription);
    QCOMPARE(infoManager()->getName(), storedName);
    // Entering and leaving the description without typing must not count as a change.
    QCOMPARE(details()->property("detailsChanged").toBool(), !typedName.isEmpty() || !typedDescription.isEmpty());
    QTemporaryDir exportFolder;
    infoManager()->writeSettingFile(exportFolder.path(), modelName);
    // The names file is written if there is a name or a description. In the last row neither is
    // left, so no file appears although the model came with one.
    QCOMPARE(QFile::exists(exportFolder.path() + QStringLiteral("/cc_names_testmodel.cfg")),
             !storedName.isEmpty() || !typedDescription.isEmpty());
}

void PreviewPanelTest::setIconShowsAndLogs()
{
    openModel();
    // A name that needs escaping in a URL.
    const QString icon = m_folder->path() + QStringLiteral("/my icon #1.png");
    QVERIFY(QFile::copy(modelFolder() + QStringLiteral("/testmodel.2048/texture_00.png"), icon));
    // The signal belongs to a QML item and has no C++ member pointer, so it is named by its
    // signature.
    QSignalSpy log(details(), SIGNAL(log(QString, QString)));
    QVERIFY(!details()->property("detailsChanged").toBool());

    callFunction(details(), "setIcon", {icon});

    QCOMPARE(infoManager()->getIcon(), icon);
    QQuickItem* iconView = item(QStringLiteral("iconView"));
    QCOMPARE(shownPicture(iconView), QStringLiteral("image://picture/") + icon);
    // A picture may be loaded after the call has returned, so the status is polled.
    QTRY_COMPARE(iconView->property("status").toInt(), 1); // Image.Ready
    QCOMPARE(log.count(), 1);
    QCOMPARE(log.at(0), (QVariantList{QStringLiteral("info"), icon + QStringLiteral("を読み込みました。")}));
    QVERIFY(details()->property("detailsChanged").toBool());

    // The next model comes without an icon.
    callFunction(details(), "setDetails", {modelName, QString(), QString()});
    QCOMPARE(iconView->property("source").toUrl(), QUrl());
    QVERIFY(!details()->property("detailsChanged").toBool());
}

void PreviewPanelTest::iconDropTakesOnlyPictures_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("taken");

    QTest::newRow("one picture") << QStringList{"face.png"} << true;
    QTest::newRow("two pictures, the last one wins") << QStringList{"face.png", "smile.png"} << true;
    QTest::newRow("not a picture") << QStringList{"face.jpg"} << false;
    // One unsuitable file refuses the whole drop, including the picture that came with it.
    QTest::newRow("a picture and something else") << QStringList{"face.png", "notes.txt"} << false;
}

void PreviewPanelTest::iconDropTakesOnlyPictures()
{
    QFETCH(QStringList, files);
    QFETCH(bool, taken);

    openModel();
    QList<QUrl> urls;
    for (const QString& file : files) {
        const QString path = m_folder->path() + QLatin1Char('/') + file;
        // All the files get the same PNG content, also face.jpg and notes.txt, so it is the file
        // name that decides in this test.
        QVERIFY(QFile::copy(modelFolder() + QStringLiteral("/testmodel.2048/texture_00.png"), path));
        urls << QUrl::fromLocalFile(path);
    }
    setState(QStringLiteral("extra"));
    QQuickItem* zone = item(QStringLiteral("iconDropZone"));
    const QColor white(Qt::white);
    const QColor dropColour(QStringLiteral("#e9d5d8"));
    QSignalSpy log(details(), SIGNAL(log(QString, QString)));
    QmlTest::dragEnter(zone, urls);
    // The colour tells the user during the drag whether the drop will be taken; a refused one
    // leaves the zone white.
    QCOMPARE(zone->property("color").value<QColor>(), taken ? dropColour : white);
    // Dropped even when the drag was refused, to check that the zone then ignores it: no log
    // entry, no icon and no picture.
    QmlTest::drop(zone, urls);

    QCOMPARE(zone->property("color").value<QColor>(), white);
    // Each file taken is logged as its own icon, so two pictures give two entries although the
    // last one stays.
    QCOMPARE(log.count(), taken ? files.size() : 0);
    const QString lastIcon = taken ? urls.last().toLocalFile() : QString();
    QCOMPARE(infoManager()->getIcon(), lastIcon);
    QCOMPARE(shownPicture(item(QStringLiteral("iconView"))),
             taken ? QStringLiteral("image://picture/") + lastIcon : QString());
}

void PreviewPanelTest::iconViewRefusesUnusablePictures_data()
{
    QTest::addColumn<IconFile>("kind");
    QTest::addColumn<bool>("shown");
    QTest::newRow("picture") << IconFile::Picture << true;
    // Opening a pipe that has no writer blocks the reader, so the file has to be turned down
    // before it is read as a picture.
    QTest::newRow("named pipe") << IconFile::NamedPipe << false;
    // At 4 bytes a pixel, 20000 x 20000 would need 1.6 GB of memory, so the size in the header has
    // to be judged before decoding.
    QTest::newRow("header declares 20000 x 20000") << IconFile::HugeHeader << false;
    QTest::newRow("not a picture") << IconFile::NotAPicture << false;
}

void PreviewPanelTest::iconViewRefusesUnusablePictures()
{
    QFETCH(IconFile, kind);
    QFETCH(bool, shown);
    openModel();
    const QString icon = m_folder->path() + QStringLiteral("/icon #2.png");
    switch (kind) {
    case IconFile::Picture:
        QVERIFY(QFile::copy(modelFolder() + QStringLiteral("/testmodel.2048/texture_00.png"), icon));
        break;
    case IconFile::NamedPipe: QVERIFY(HostileFiles::makeNamedPipe(icon)); break;
    case IconFile::HugeHeader:
        QVERIFY(TestFiles::writeFile(icon, HostileFiles::pngDeclaring(QSize(20000, 20000))));
        break;
    case IconFile::NotAPicture: QVERIFY(TestFiles::writeFile(icon, "GIF89a, or so it says")); break;
    }
    // Announced before the call because the warning may come during it. QtTest also fails a test
    // in which an announced message does not arrive, so this checks that the reason is logged.
    if (!shown)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Picture \".*icon #2\\.png\" is not shown: ")));

    callFunction(details(), "setIcon", {icon});

    QQuickItem* iconView = item(QStringLiteral("iconView"));
    QQuickItem* problem = item(QStringLiteral("iconProblem"));
    QTRY_COMPARE(iconView->property("status").toInt(), shown ? 1 : 3); // Image.Ready, Image.Error
    QCOMPARE(problem->isVisible(), !shown);
    setState(QStringLiteral("extra"));
    savePicture(QStringLiteral("icon-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    // The implicit width follows the picture as loaded, so it shows whether a large texture was
    // scaled down while reading.
    if (shown) {
        // No more than the view shows is kept: twice its size at the most.
        QVERIFY(iconView->property("implicitWidth").toReal() <= 2 * iconView->width());
    } else {
        // Without a name, findChild returns the first child item found, which has to be the text
        // of the message.
        QCOMPARE(problem->findChild<QQuickItem*>()->property("text").toString(),
                 QStringLiteral("アイコンを表示できません"));
    }
    // The chosen file stays the icon: the user sees why it is not shown, and may pick another.
    QCOMPARE(infoManager()->getIcon(), icon);
}

void PreviewPanelTest::buttonsAskTheWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("registerEnabled");
    // Holds the signature as the SIGNAL macro writes it, ready to be passed to QSignalSpy.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("requests");

    QTest::newRow("icon zone opens the icon dialog")
        << "iconDropZone" << false << QByteArray(SIGNAL(iconDialogRequested())) << 1;
    QTest::newRow("register button while FaceRig is known")
        << "registerButton" << true << QByteArray(SIGNAL(registerRequested())) << 1;
    QTest::newRow("register button without FaceRig")
        << "registerButton" << false << QByteArray(SIGNAL(registerRequested())) << 0;
}

void PreviewPanelTest::buttonsAskTheWindow()
{
    QFETCH(QString, button);
    QFETCH(bool, registerEnabled);
    QFETCH(QByteArray, request);
    QFETCH(int, requests);

    openModel();
    setState(QStringLiteral("extra"));
    details()->setProperty("registerEnabled", registerEnabled);
    QQuickItem* target = item(button);
    QSignalSpy spy(details(), request.constData());

    QTest::mouseClick(window(), Qt::LeftButton, {}, QmlTest::centreOf(target));

    // The signal is emitted while the click is being handled, so the count is final here. A
    // disabled button must stay silent.
    QCOMPARE(spy.count(), requests);
    // The icon zone does not depend on registerEnabled, so the enabled state is compared for the
    // register button alone.
    if (button == QStringLiteral("registerButton"))
        QCOMPARE(target->isEnabled(), registerEnabled);
}

// Supplies main with the application object the window needs. The moc output is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(PreviewPanelTest)
#include "tst_preview_panel.moc"
