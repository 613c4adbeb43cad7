// The scene type without a display: loading and reloading, failures, the camera
// window and its signals, mouse pan and zoom, the model transform and forwarding.

#include "model_folder_fixture.h"
#include "quad_model.h"

#include <tarvik/model/model.h>
#include <tarvik/qml/pelora_items.h>
#include <tarvik/qml_scene/pelora_scene.h>
#include <tarvik/qt/qt_model.h>
#include <tarvik/qt3d/camera_controller.h>
#include <tarvik/qt3d/model_entity.h>
#include <tarvik/qt3d/scene.h>

#include <Qt3DCore/QTransform>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QClearBuffers>
#include <Qt3DRender/QLayer>
#include <Qt3DRender/QLayerFilter>
#include <Qt3DRender/QRenderSettings>
#include <Qt3DRender/QRenderSurfaceSelector>
#include <Qt3DRender/QRenderTarget>
#include <Qt3DRender/QRenderTargetOutput>
#include <Qt3DRender/QRenderTargetSelector>
#include <Qt3DRender/QSortPolicy>

#include <QtTest>

namespace Framework = Pelora::Tarvik::Framework;
namespace Qt3D = Pelora::Tarvik::Framework::Qt3D;
using Framework::Qml::PeloraScene;
using RenderTest::Quad;
using RenderTest::QuadModelFolder;

namespace {

// Builds a red unit square centred on the origin. The masks are positions in the quad list given
// to the model folder, so {0} means clipped by the first quad.
Quad quad(const char* id, std::vector<int> masks = {})
{
    Quad result;
    result.id = id;
    result.area = QRectF(-0.5, -0.5, 1, 1);
    result.colour = ::Qt::red;
    result.masks = std::move(masks);
    return result;
}

struct Window
{
    float left, right, bottom, top;
};

// Reads the orthographic window straight from the camera below the root entity, so the checks see
// what would be rendered and not just what the scene's getters report. The initialiser must follow
// the field order left, right, bottom, top. A camera has to exist, because the pointer is used
// unchecked.
Window windowOf(const PeloraScene& scene)
{
    Qt3DRender::QCamera* camera = scene.rootEntity()->findChild<Qt3DRender::QCamera*>();
    return {camera->left(), camera->right(), camera->bottom(), camera->top()};
}

// The scene point under a view pixel (y pointing down) of a view viewHeight pixels high.
QPointF scenePointAt(const PeloraScene& scene, QPointF pixel, float viewHeight)
{
    const Window window = windowOf(scene);
    // One factor serves both axes because pixels are taken as square, so the view's width is not
    // needed. At zoom 1 the window is 2 units high, so a view of 360 pixels gives 2 / 360, about
    // 0.0056 units per pixel. Pixel y grows downwards and is therefore subtracted from the top
    // edge.
    const double unitsPerPixel = (window.top - window.bottom) / viewHeight;
    return {window.left + pixel.x() * unitsPerPixel, window.top - pixel.y() * unitsPerPixel};
}

// The tolerance is absolute, so it also works for coordinates at or around zero, where a relative
// comparison would be too strict. A NaN coordinate fails, since its comparison is false.
bool near(QPointF actual, QPointF expected)
{
    return qAbs(actual.x() - expected.x()) < 1e-5 && qAbs(actual.y() - expected.y()) < 1e-5;
}

// A scene that has loaded a model of the one quad "A".
struct OneQuadScene
{
    // Both members are already constructed when this body runs, so the settings path is there to
    // load.
    OneQuadScene() { scene.setSrc(folder.settingsPath()); }

    // Declared before the scene so that it is constructed first and destroyed last: the folder
    // outlives the scene that loaded from it.
    QuadModelFolder folder{{quad("A")}};
    PeloraScene scene;
};

// Gives null if the root of the active frame graph is not a surface selector. Callers dereference
// the result directly, so a different root type would crash them instead of failing a comparison.
Qt3DRender::QRenderSurfaceSelector* activeFrameGraph(const PeloraScene& scene)
{
    auto* settings = scene.rootEntity()->findChild<Qt3DRender::QRenderSettings*>();
    return qobject_cast<Qt3DRender::QRenderSurfaceSelector*>(settings->activeFrameGraph());
}

// The frame graph below the camera selector, one "type:name" per node, depth first.
QStringList branches(const Qt3DRender::QFrameGraphNode& node)
{
    // The node passed in is not listed itself; the list starts with its children, in the order
    // QObject keeps them.
    QStringList nodes;
    for (QObject* child : node.children()) {
        // Child objects that are not frame graph nodes are skipped together with whatever hangs
        // below them.
        auto* frameGraphNode = qobject_cast<Qt3DRender::QFrameGraphNode*>(child);
        if (!frameGraphNode)
            continue;
        nodes << QString::fromLatin1(child->metaObject()->className()).remove(QStringLiteral("Qt3DRender::"));
        // A node's descendants follow it directly, ahead of its next sibling. The result is flat:
        // it shows the order of the nodes but not their depth, so a child and a sibling look alike
        // in the expected lists.
        nodes << branches(*frameGraphNode);
    }
    return nodes;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. Each test builds its own
// scene, so no state passes from one to the next.
class PeloraSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void emptySceneIsQuiet();
    void loadBuildsTheModelView();
    void frameGraphHasOneBranchPerMask_data();
    void frameGraphHasOneBranchPerMask();
    void reloadReplacesEverything();
    void failedLoadKeepsTheModel_data();
    void failedLoadKeepsTheModel();
    void cameraProperties_data();
    void cameraProperties();
    void equalCameraWritesAreSilent();
    void aspectChangeResetsTheWindow();
    void panKeepsThePointOnThePointer_data();
    void panKeepsThePointOnThePointer();
    void wheelNotchesZoomAboutTheCentre_data();
    void wheelNotchesZoomAboutTheCentre();
    void unusableMouseStepsChangeNothing_data();
    void unusableMouseStepsChangeNothing();
    void modelTransform();
    void forwardsToTheModel();
};

void PeloraSceneTest::emptySceneIsQuiet()
{
    PeloraScene scene;
    QSignalSpy camera(&scene, &PeloraScene::cameraValueChanged);
    QVERIFY(scene.rootEntity());
    QCOMPARE(scene.src(), QString());
    QCOMPARE(scene.cameraX(), 0.0f);
    QCOMPARE(scene.cameraZ(), 1.0f);
    // With no model loaded, these writes must neither crash nor emit: the spy set up above has to
    // stay at zero, and event handling still reads as off after being switched on.
    scene.setCameraX(1);
    scene.setCameraZ(3);
    scene.setModelX(2);
    scene.setParameterValue(QStringLiteral("ParamAngleX"), 1);
    scene.addMotion(QStringLiteral("/nowhere.motion3.json"));
    scene.setEventEnabled(true);
    QVERIFY(!scene.eventEnabled());
    QVERIFY(scene.parameters().isEmpty());
    QVERIFY(scene.motions().isEmpty());
    QVERIFY(!scene.hasMask());
    QCOMPARE(camera.count(), 0);

    // The empty view: light grey through the one camera.
    const QStringList graph = branches(*activeFrameGraph(scene));
    QCOMPARE(graph, (QStringList{"QViewport", "QCameraSelector", "QClearBuffers"}));
    auto* clear = activeFrameGraph(scene)->findChild<Qt3DRender::QClearBuffers*>();
    QCOMPARE(clear->clearColor(), QColor(240, 240, 240, 255));
    QCOMPARE(clear->buffers(), Qt3DRender::QClearBuffers::ColorDepthBuffer);
    auto* settings = scene.rootEntity()->findChild<Qt3DRender::QRenderSettings*>();
    QCOMPARE(settings->renderPolicy(), Qt3DRender::QRenderSettings::Always);

    Qt3DRender::QCamera* lens = scene.rootEntity()->findChild<Qt3DRender::QCamera*>();
    QCOMPARE(lens->projectionType(), Qt3DRender::QCameraLens::OrthographicProjection);
    // Seen from z 10, a model at z 0 is 10 units away, well inside the near and far planes checked
    // below.
    QCOMPARE(lens->position(), QVector3D(0, 0, 10));
    QCOMPARE(lens->nearPlane(), 0.1f);
    QCOMPARE(lens->farPlane(), 1000.0f);
}

void PeloraSceneTest::loadBuildsTheModelView()
{
    PeloraScene scene;
    scene.setSrc(QString::fromStdString(TarvikTest::testModelSettings().string()));
    QCOMPARE(scene.loadError(), QString());
    QVERIFY(scene.scene());
    QCOMPARE(scene.scene()->objectName(), QStringLiteral("Scene:testmodel.model3.json"));
    // The entities form a chain: root entity, scene entity, model entity. The camera controller
    // hangs directly from the root, beside the scene entity.
    QCOMPARE(scene.scene()->sceneEntity()->parent(), scene.rootEntity());
    QVERIFY(scene.scene()->modelEntity());
    QCOMPARE(scene.scene()->modelEntity()->parent(), scene.scene()->sceneEntity());
    QCOMPARE(scene.cameraController()->parent(), scene.rootEntity());
    QCOMPARE(scene.cameraController()->linearSpeed(), 6.0f);
    QCOMPARE(scene.cameraZ(), 1.0f);
    // The expected count comes from the loaded model's own parameter objects, so the check holds
    // when the test model gains or loses parameters.
    QCOMPARE(scene.parameters().size(),
             scene.scene()->currentModel()->findChildren<Framework::Qt::Parameter*>().size());
    QVERIFY(!scene.motions().isEmpty());
    QVERIFY(scene.hasMask());
    QVERIFY(scene.eventEnabled());
    scene.setEventEnabled(false);
    // Read from the underlying model and not through the scene's getter, to prove that the switch
    // reaches the model.
    QVERIFY(!scene.scene()->currentModel()->model().eventEnabled());
}

void PeloraSceneTest::frameGraphHasOneBranchPerMask_data()
{
    QTest::addColumn<int>("clipped");
    QTest::newRow("no masks") << 0;
    QTest::newRow("one clipped drawable") << 1;
    QTest::newRow("two clipped by the same mask") << 2;
}

void PeloraSceneTest::frameGraphHasOneBranchPerMask()
{
    QFETCH(int, clipped);
    // The mask quad comes first so that it has position 0, the position each clipped quad names in
    // its mask list. The clipped ones are called Clipped0, Clipped1 and so on; the character
    // arithmetic yields a digit only up to 9.
    std::vector<Quad> quads{quad("Mask")};
    for (int i = 0; i < clipped; ++i)
        quads.push_back(quad(QByteArray("Clipped").append(char('0' + i)).constData(), {0}));
    QuadModelFolder folder(quads);
    PeloraScene scene;
    scene.setSrc(folder.settingsPath());

    // The graph gets one mask branch per clipped quad, even where the quads share a mask: two
    // quads clipped by quad 0 give two branches. These come before the main branch, because Qt 3D
    // works through the branches in order and the mask textures must be drawn before the main
    // pass.
    QStringList expected{"QViewport", "QCameraSelector"};
    for (int i = 0; i < clipped; ++i)
        expected << "QClearBuffers"
                 << "QLayerFilter"
                 << "QRenderTargetSelector";
    expected << "QClearBuffers"
             << "QSortPolicy"
             << "QLayerFilter";
    QCOMPARE(branches(*activeFrameGraph(scene)), expected);

    // The indexing below relies on findChildren returning nodes in graph order: entry i belongs to
    // mask branch i and the last entry to the main branch. With two clipped quads, filters 0 and 1
    // are for masks and filter 2 is the main one.
    const auto clears = activeFrameGraph(scene)->findChildren<Qt3DRender::QClearBuffers*>();
    QCOMPARE(clears.last()->objectName(), QStringLiteral("BackgroundColor"));
    QCOMPARE(clears.last()->clearColor(), QColor(255, 255, 255, 255));
    const Qt3D::Model& model = *scene.scene()->modelEntity();
    const auto filters = activeFrameGraph(scene)->findChildren<Qt3DRender::QLayerFilter*>();
    for (int i = 0; i < clipped; ++i) {
        // A mask texture starts out fully transparent, whereas the main branch clears to opaque
        // white.
        QCOMPARE(clears[i]->clearColor(), QColor(0, 0, 0, 0));
        QCOMPARE(filters[i]->layers(), QVector<Qt3DRender::QLayer*>{model.maskLayers()[i]});
        const auto* target = filters[i]->findChild<Qt3DRender::QRenderTargetSelector*>()->target();
        QCOMPARE(target->outputs().size(), 1);
        QCOMPARE(target->outputs()[0]->attachmentPoint(), Qt3DRender::QRenderTargetOutput::Color0);
        // Compared by address: the branch has to render into the very texture object the model
        // holds for this mask, not into an equal one.
        QCOMPARE(target->outputs()[0]->texture(), model.maskTextures()[i].data());
    }
    QCOMPARE(filters.last()->layers(), QVector<Qt3DRender::QLayer*>{scene.scene()->shaders().mainLayer});
    auto* sort = activeFrameGraph(scene)->findChild<Qt3DRender::QSortPolicy*>();
    // Blended drawables that overlap must be drawn from the farthest to the nearest, or the ones
    // behind would be blended over those in front.
    QCOMPARE(sort->sortTypes(), QVector<Qt3DRender::QSortPolicy::SortType>{Qt3DRender::QSortPolicy::BackToFront});
    QCOMPARE(scene.hasMask(), clipped > 0);
}

void PeloraSceneTest::reloadReplacesEverything()
{
    OneQuadScene loaded;
    PeloraScene& scene = loaded.scene;
    scene.setCameraZ(3);
    scene.setCameraX(0.5f);
    // A QPointer turns null when its object is destroyed, which lets the test see the release
    // without touching a dangling pointer.
    QPointer<Qt3D::Scene> first = scene.scene();
    QPointer<Qt3D::CameraController> firstController = scene.cameraController();
    QPointer<Qt3DCore::QEntity> firstEntity = first->sceneEntity();
    QPointer<Framework::Qml::PeloraParameter> firstItem;
    Qt3DRender::QCamera* camera = scene.rootEntity()->findChild<Qt3DRender::QCamera*>();

    scene.setSrc(loaded.folder.settingsPath()); // the same path loads again
    QVERIFY(scene.scene() != first.data());
    QVERIFY(!first); // the previous scene object is released with its entities
    QVERIFY(!firstEntity);
    QVERIFY(scene.cameraController() != firstController.data());
    // Objects given to deleteLater normally wait for the event loop, which does not run inside
    // this test. Their deletion is sent by hand so that the old controller can be checked for
    // release.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!firstController);
    // The camera belongs to the root entity and survives a reload as the same object. Only its
    // window and values are reset.
    QCOMPARE(scene.rootEntity()->findChild<Qt3DRender::QCamera*>(), camera);
    // The scene object itself is not in the entity tree; only its entity is. The counts of one
    // below show that the previous model and controller left nothing behind.
    QCOMPARE(scene.rootEntity()->findChildren<Qt3D::Scene*>().size(), 0);
    QCOMPARE(scene.rootEntity()->findChildren<Qt3D::Model*>().size(), 1);
    QCOMPARE(scene.rootEntity()->findChildren<Qt3D::CameraController*>().size(), 1);
    // The camera window starts again from (-aspect, aspect, -1, 1) with zoom 1.
    QCOMPARE(scene.cameraZ(), 1.0f);
    QCOMPARE(scene.cameraX(), 0.0f);
    const Window window = windowOf(scene);
    QCOMPARE(window.top, 1.0f);
    QCOMPARE(window.right, scene.aspectRatio());
}

void PeloraSceneTest::failedLoadKeepsTheModel_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing file") << ""
                                  << "File not exist!";
    QTest::newRow("not JSON") << "{{{"
                              << "";
    // This file exists and parses, so the failure comes one step later, from the moc file it
    // names, which the temporary folder does not hold.
    QTest::newRow("moc missing") << R"({"Version":3,"FileReferences":{"Moc":"none.moc3"}})"
                                 << "File not exist!";
}

void PeloraSceneTest::failedLoadKeepsTheModel()
{
    QFETCH(QString, settings);
    QFETCH(QString, problem);
    QuadModelFolder good({quad("A")});
    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("broken.model3.json"));
    // Without text no file is written, and the path then names a file that does not exist. The
    // QFile closes at the end of this block, which flushes the text to disk before the scene reads
    // it.
    if (!settings.isEmpty()) {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings.toUtf8());
    }

    PeloraScene scene;
    scene.setSrc(good.settingsPath());
    Qt3D::Scene* shown = scene.scene();
    QSignalSpy errors(&scene, &PeloraScene::loadErrorChanged);
    // Has to be set before the load that warns. It also makes the warning compulsory: Qt Test
    // fails the test if no matching message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be loaded"));
    scene.setSrc(broken);
    QCOMPARE(errors.count(), 1);
    QVERIFY(!scene.loadError().isEmpty());
    // An empty problem is contained in any text, so such a row only asks for some error message.
    QVERIFY(scene.loadError().contains(problem));
    QCOMPARE(scene.scene(), shown);
    // After a failure the source still names the model on show, not the path that was refused.
    QCOMPARE(scene.src(), good.settingsPath());
    QCOMPARE(shown->sceneEntity()->parent(), scene.rootEntity());
    QCOMPARE(scene.parameters().size(), 0); // the quad model has none, and still answers
    QVERIFY(scene.cameraController());

    // A successful load clears the error, and that change accounts for the second signal.
    scene.setSrc(good.settingsPath());
    QCOMPARE(scene.loadError(), QString());
    QCOMPARE(errors.count(), 2);
}

void PeloraSceneTest::cameraProperties_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("zoom");
    QTest::newRow("home") << 0.0f << 0.0f << 1.0f;
    QTest::newRow("shifted") << 0.5f << -0.25f << 1.0f;
    QTest::newRow("zoomed out about a shifted centre") << 0.5f << 0.0f << 2.0f;
    QTest::newRow("zoomed in and shifted") << -1.5f << 0.75f << 0.25f;
}

void PeloraSceneTest::cameraProperties()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, zoom);
    OneQuadScene loaded;
    PeloraScene& scene = loaded.scene;
    scene.setCameraX(x);
    scene.setCameraY(y);
    // The zoom is written last, yet x and y must read back unchanged: they are stored in units
    // before zooming, and the zoom scales the shift along with the window.
    scene.setCameraZ(zoom);

    QCOMPARE(scene.cameraX(), x);
    QCOMPARE(scene.cameraY(), y);
    QCOMPARE(scene.cameraZ(), zoom);
    const float aspect = scene.aspectRatio();
    const Window window = windowOf(scene);
    // Each edge is (home edge - shift) * zoom, so a positive camera x moves the window left and
    // the model appears further right. For y 0.75 and zoom 0.25, the bottom is (-0.75 - 1) * 0.25
    // = -0.4375 and the top is (1 - 0.75) * 0.25 = 0.0625.
    QCOMPARE(window.left, (-x - aspect) * zoom);
    QCOMPARE(window.right, (aspect - x) * zoom);
    QCOMPARE(window.bottom, (-y - 1) * zoom);
    QCOMPARE(window.top, (1 - y) * zoom);
}

void PeloraSceneTest::equalCameraWritesAreSilent()
{
    OneQuadScene loaded;
    PeloraScene& scene = loaded.scene;
    QSignalSpy changed(&scene, &PeloraScene::cameraValueChanged);
    scene.setCameraX(scene.cameraX());
    scene.setCameraY(scene.cameraY());
    scene.setCameraZ(scene.cameraZ());
    // A zoom of zero would collapse the window and a negative one would turn it over, so both are
    // ignored without a signal and the old zoom stays.
    scene.setCameraZ(0);
    scene.setCameraZ(-2);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(scene.cameraZ(), 1.0f);

    scene.setCameraX(0.5f);
    QCOMPARE(changed.count(), 1);
    scene.setCameraZ(2);
    QCOMPARE(changed.count(), 2);
}

void PeloraSceneTest::aspectChangeResetsTheWindow()
{
    OneQuadScene loaded;
    PeloraScene& scene = loaded.scene;
    scene.setCameraZ(2);
    scene.setCameraX(0.5f);
    QSignalSpy changed(&scene, &PeloraScene::cameraValueChanged);
    // Set on the camera itself, as a resized view would do it, so the scene has to notice the
    // change without any call to its own methods.
    scene.rootEntity()->findChild<Qt3DRender::QCamera*>()->setAspectRatio(2.0f);
    QCOMPARE(scene.aspectRatio(), 2.0f);
    const Window window = windowOf(scene);
    QCOMPARE(window.left, -2.0f);
    QCOMPARE(window.right, 2.0f);
    QCOMPARE(window.bottom, -1.0f);
    QCOMPARE(window.top, 1.0f);
    // Only the window goes back to its home edges. The zoom still reads 2, although the window is
    // 2 units high as at zoom 1, and no signal announces the reset.
    QCOMPARE(scene.cameraZ(), 2.0f);
    QCOMPARE(changed.count(), 0);
}

void PeloraSceneTest::panKeepsThePointOnThePointer_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QPointF>("displacement");
    QTest::addColumn<float>("viewHeight");
    // Displacements are in view pixels with y pointing down, so (10, 0) drags right and (0, -80)
    // drags up.
    QTest::newRow("ten pixels right") << 1.0f << QPointF(200, 150) << QPointF(10, 0) << 360.0f;
    QTest::newRow("down and left, zoomed out") << 2.5f << QPointF(40, 500) << QPointF(-35, 20) << 540.0f;
    QTest::newRow("up, zoomed far in") << 0.05f << QPointF(900, 900) << QPointF(0, -80) << 1000.0f;
    QTest::newRow("a sub-pixel step") << 1.0f << QPointF(10, 10) << QPointF(0.25, 0.5) << 360.0f;
}

void PeloraSceneTest::panKeepsThePointOnThePointer()
{
    QFETCH(float, zoom);
    QFETCH(QPointF, pointer);
    QFETCH(QPointF, displacement);
    QFETCH(float, viewHeight);
    OneQuadScene loaded;
    PeloraScene& scene = loaded.scene;
    scene.setCameraZ(zoom);
    scene.setCameraX(0.3f);
    scene.setCameraY(-0.2f);
    // Taken before the pan, since the pan moves the window this is computed from. The spy is
    // created after the setup writes, so that their signals are not counted.
    const QPointF grabbed = scenePointAt(scene, pointer, viewHeight);
    QSignalSpy changed(&scene, &PeloraScene::cameraValueChanged);

    // The window must move against the drag by the same distance in scene units. At zoom 2.5 and
    // height 540 a pixel is 5 / 540 units, so 35 pixels left move the window about 0.324 to the
    // right. Camera x falls by 0.324 / 2.5, about 0.13; the zoom cancels out.
    scene.panCamera(displacement.x(), displacement.y(), viewHeight);

    const QPointF underThePointer = scenePointAt(scene, pointer + displacement, viewHeight);
    QVERIFY2(near(underThePointer, grabbed), qPrintable(QStringLiteral("(%1, %2) under the pointer, grabbed (%3, %4)")
                                                            .arg(underThePointer.x())
                                                            .arg(underThePointer.y())
                                                            .arg(grabbed.x())
                                                            .arg(grabbed.y())));
    QCOMPARE(scene.cameraZ(), zoom);
    // A pan along both axes still emits once, not once per axis.
    QCOMPARE(changed.count(), 1);
}

void PeloraSceneTest::wheelNotchesZoomAboutTheCentre_data()
{
    QTest::addColumn<float>("notches");
    QTest::addColumn<float>("zoom");
    // From zoom 2, by 1.25 a notch.
    QTest::newRow("one notch in") << 1.0f << 1.6f;
    // The zoom becomes 2 * 1.25^(-notches): one notch in gives 2 / 1.25 = 1.6, one out gives 2 *
    // 1.25 = 2.5, and three in give 2 / 1.953125 = 1.024. Fractions use the same power, so half a
    // notch in divides by the square root of 1.25.
    QTest::newRow("one notch out") << -1.0f << 2.5f;
    QTest::newRow("three notches in at once") << 3.0f << 1.024f;
    QTest::newRow("half a notch in, from a touchpad") << 0.5f << 1.78885438f;
    QTest::newRow("a quarter notch out") << -0.25f << 2.11474252f;
}

void PeloraSceneTest::wheelNotchesZoomAboutTheCentre()
{
    QFETCH(float, notches);
    QFETCH(float, zoom);
    OneQuadScene loaded;
    PeloraScene& scene = loaded.scene;
    scene.setCameraZ(2);
    scene.setCameraX(0.5f);
    scene.setCameraY(-0.25f);
    const auto centreOf = [](const Window& window) {
        return QPointF((window.left + window.right) / 2, (window.bottom + window.top) / 2);
    };
    const QPointF centre = centreOf(windowOf(scene));
    QSignalSpy changed(&scene, &PeloraScene::cameraValueChanged);

    // Keeping the centre means changing the shift as well. The centre is (-x * zoom, -y * zoom),
    // here (-1, 0.5), so at zoom 1.6 camera x has to become 0.625 and y -0.3125. Writing cameraZ
    // alone would keep x and y and let the centre move.
    scene.zoomCamera(notches);

    QCOMPARE(scene.cameraZ(), zoom);
    const Window window = windowOf(scene);
    QVERIFY(near(centreOf(window), centre));
    QCOMPARE(window.top - window.bottom, 2 * zoom);
    QCOMPARE(window.right - window.left, 2 * zoom * scene.aspectRatio());
    // Zoom and shift change together but are announced by a single signal.
    QCOMPARE(changed.count(), 1);
}

void PeloraSceneTest::unusableMouseStepsChangeNothing_data()
{
    QTest::addColumn<QPointF>("displacement");
    QTest::addColumn<float>("viewHeight");
    QTest::addColumn<float>("notches");
    QTest::newRow("a view without height") << QPointF(10, 10) << 0.0f << 0.0f;
    QTest::newRow("no displacement") << QPointF(0, 0) << 360.0f << 0.0f;
    // 1.25^(-1000) is about 10^(-97), too small for a float, so the zoom would become 0. In the
    // next row 1.25^1000 exceeds the largest float and the zoom would be infinite. Either must be
    // refused, leaving the window as it was.
    QTest::newRow("so far in that nothing is left") << QPointF(0, 0) << 360.0f << 1000.0f;
    QTest::newRow("so far out that the window has no end") << QPointF(0, 0) << 360.0f << -1000.0f;
}

void PeloraSceneTest::unusableMouseStepsChangeNothing()
{
    QFETCH(QPointF, displacement);
    QFETCH(float, viewHeight);
    QFETCH(float, notches);
    OneQuadScene loaded;
    PeloraScene& scene = loaded.scene;
    QSignalSpy changed(&scene, &PeloraScene::cameraValueChanged);
    const Window before = windowOf(scene);

    // Every row makes both calls. The one not under test gets neutral input, no displacement or
    // zero notches, which must be silent too.
    scene.panCamera(displacement.x(), displacement.y(), viewHeight);
    scene.zoomCamera(notches);

    const Window after = windowOf(scene);
    QCOMPARE(after.left, before.left);
    QCOMPARE(after.top, before.top);
    QCOMPARE(scene.cameraZ(), 1.0f);
    QCOMPARE(changed.count(), 0);
}

void PeloraSceneTest::modelTransform()
{
    OneQuadScene loaded;
    PeloraScene& scene = loaded.scene;
    Qt3D::Model& model = *scene.scene()->modelEntity();
    // The second argument is a weight that blends the current value towards the new one: from
    // scale 1 to 2 at 0.5 gives 1.5, and y from 0 to -1 at 0.25 gives -0.25. Leaving it out sets
    // the value outright, and a weight of 0 changes nothing. Depth is never scaled.
    scene.setModelScale(2, 0.5f);
    QCOMPARE(model.scale(), 1.5f);
    QCOMPARE(model.transform()->scale3D(), QVector3D(1.5f, 1.5f, 1));
    scene.setModelX(3);
    scene.setModelY(-1, 0.25f);
    QCOMPARE(model.x(), 3.0f);
    QCOMPARE(model.y(), -0.25f);
    QCOMPARE(model.transform()->translation(), QVector3D(3, -0.25f, 0));
    scene.setModelX(5, 0);
    QCOMPARE(model.x(), 3.0f);
}

void PeloraSceneTest::forwardsToTheModel()
{
    TarvikTest::ModelFolderCopy copy;
    PeloraScene scene;
    scene.setSrc(QString::fromStdString(copy.settings().string()));
    Framework::Qt::Model& model = *scene.scene()->currentModel();

    scene.setParameterValue(QStringLiteral("ParamCheek"), 0.75f);
    // The value arrives as the parameter's override. The lookup result is used unchecked, so the
    // test model must have a parameter with this id.
    QCOMPARE(model.parameter(QStringLiteral("ParamCheek"))->overrideValue(), 0.75f);

    const int motions = scene.motions().size();
    scene.addMotion(QString::fromStdString(copy.file("motions/idle_01.motion3.json").string()));
    QCOMPARE(scene.motions().size(), motions + 1);
    // A motion file that cannot be found only causes a warning; the list keeps the motion added
    // before and grows no further.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("File not exist"));
    scene.addMotion(QString::fromStdString(copy.file("motions/none.motion3.json").string()));
    QCOMPARE(scene.motions().size(), motions + 1);
}

// Supplies main with the application object the scene needs. The moc output is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(PeloraSceneTest)
#include "tst_pelora_scene.moc"
