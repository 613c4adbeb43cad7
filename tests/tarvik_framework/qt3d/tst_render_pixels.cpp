// What the renderer draws, read from grabbed frames: placement and colour, order,
// blend modes, culling, opacity and visibility, masks, camera and model transform,
// reloading, animation and drawables moved after the build.

#include "model_folder_fixture.h"
#include "quad_model.h"
#include "scene_pixels.h"

#include <tarvik/model/model_views.h>
#include <tarvik/qt/qt_model_children.h>
#include <tarvik/qt3d/drawable_entity.h>
#include <tarvik/qt3d/model_entity.h>
#include <tarvik/qt3d/render_loop.h>
#include <tarvik/qt3d/scene.h>
#include <tarvik/qt3d/surface_format.h>

#include <mirell_core/mirell_core.h>

#include <Qt3DRender/QGeometry>
#include <Qt3DRender/QGeometryRenderer>

#include <QGuiApplication>
#include <QtTest>

namespace Core = Pelora::Mirell::Core;
using RenderTest::closeTo;
using RenderTest::quad;
using RenderTest::Quad;
using RenderTest::QuadModelFolder;
using RenderTest::ScenePixels;

namespace {

// One expectation about a settled frame: the point is in the units of the quads' rectangles, with
// y pointing up, and not in pixels.
struct Probe
{
    QPointF point;
    QColor colour;
};

using Quads = std::vector<Quad>;
using Probes = QVector<Probe>;

// What shows beside the drawables once a model is loaded. The scene without a model is (240, 240,
// 240) instead, so a white probe also tells that a model is there.
const QColor white(255, 255, 255);

// The usual target: a square around the origin, and a band across it.
const QRectF centre(-0.5, -0.5, 1, 1);
// Covers x from 0 to 1.5, so it meets just the right half of centre: x = 0.25 lies in both, x =
// -0.25 in centre alone. The blend rows use this to see one drawable over another and over the
// background in a single frame.
const QRectF rightHalf(0, -1, 1.5, 2);

// An invalid colour is spelled out, as its red, green and blue would print like a real black.
QString describe(const QColor& colour)
{
    return colour.isValid() ? QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue())
                            : QStringLiteral("(outside the picture)");
}

// QVERIFY2 returns from this function alone: the first wrong probe marks the test as failed and
// skips the remaining probes, but the calling test runs on.
void verifyProbes(const ScenePixels& pixels, const Probes& probes)
{
    for (const Probe& probe : probes) {
        const QColor actual = pixels.at(probe.point);
        QVERIFY2(closeTo(actual, probe.colour), qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                                               .arg(probe.point.x())
                                                               .arg(probe.point.y())
                                                               .arg(describe(actual), describe(probe.colour))));
    }
}

} // namespace

// Needed for the test table, which carries its columns as QVariant. It has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Quads)
Q_DECLARE_METATYPE(Probes)

class RenderPixelsTest : public QObject
{
    Q_OBJECT

private slots:
    void emptySceneIsLightGrey();
    // Qt Test calls this by its _data suffix to fill the table, then runs drawing() once for each
    // row.
    void drawing_data();
    void drawing();
    void cameraMovesTheView();
    void modelTransformMovesTheModel();
    void secondSourceReplacesTheModel();
    void quickReloadsWhileShown();
    void timerAnimatesTheModel();
    void movedDrawableIsDrawnWhereItMovedInRenderOrder();
};

void RenderPixelsTest::emptySceneIsLightGrey()
{
    ScenePixels pixels;
    QVERIFY(pixels.shown());
    pixels.settle();
    verifyProbes(pixels, {{{0, 0}, QColor(240, 240, 240)}, {{0.9, 0.9}, QColor(240, 240, 240)}});
}

// Each row is a complete model with the colours expected from it. Quads are copied into their row,
// so a variable can be changed afterwards for the next row without touching the earlier one.
void RenderPixelsTest::drawing_data()
{
    QTest::addColumn<Quads>("quads");
    QTest::addColumn<Probes>("probes");

    // The quad spans x from -1 to 0.5 and y from -0.25 to 0.5. It is off centre on purpose of the
    // probes: mirrored in either direction, it would miss (-0.9, 0.4).
    QTest::newRow("a textured mesh where its vertices say")
        << Quads{quad("A", QRectF(-1, -0.25, 1.5, 0.75), QColor(200, 40, 60))}
        << Probes{{{-0.9, 0.4}, QColor(200, 40, 60)},
                  {{0.4, -0.2}, QColor(200, 40, 60)},
                  {{0.6, 0}, white},
                  {{0, 0.6}, white},
                  {{0, -0.4}, white}};

    // Front comes first in the list but has the higher order, 600 against 400. Drawn in list
    // order, Back would cover it at x = 0.25, where the two overlap.
    QTest::newRow("a higher render order draws on top")
        << Quads{quad("Front", QRectF(-0.5, -0.5, 1, 1), QColor(30, 160, 60), 600),
                 quad("Back", QRectF(0, -0.5, 1, 1), QColor(40, 60, 200), 400)}
        << Probes{{{0.25, 0}, QColor(30, 160, 60)}, {{0.75, 0}, QColor(40, 60, 200)}};

    // Alpha 128 of 255 is about 0.502: red and green keep 255 * 0.498 = 127 of the white, while
    // blue gets 128 + 127 = 255.
    QTest::newRow("normal blending of a half transparent texture")
        << Quads{quad("Glass", centre, QColor(0, 0, 255, 128))} << Probes{{{0, 0}, QColor(127, 127, 255)}};

    // Here the texture is opaque and the drawable's opacity does the fading: green and blue are 0
    // * 0.5 + 255 * 0.5, rounded to 128.
    QTest::newRow("opacity fades the drawable") << Quads{[] {
        Quad faint = quad("Faint", centre, QColor(255, 0, 0));
        faint.opacity = 0.5f;
        return faint;
    }()} << Probes{{{0, 0}, QColor(255, 128, 128)}};

    // Over the base, each channel is a sum: 64 + 64, 32 + 64 and 0 + 64 give (128, 96, 64). Over
    // white the sum is capped at 255, so the glow leaves no trace at x = -0.25.
    Quad glow = quad("Glow", centre, QColor(64, 32, 0), 600);
    glow.constantFlags = Core::mrlFlagBlendAdd;
    QTest::newRow("additive adds to what is below") << Quads{quad("Base", rightHalf, QColor(64, 64, 64), 400), glow}
                                                    << Probes{{{0.25, 0}, QColor(128, 96, 64)}, {{-0.25, 0}, white}};

    // Each channel is a product over 255: 255 * 128, 128 * 255 and 0 * 255 give (128, 128, 0).
    // White is the neutral factor, so at x = -0.25 the shade's own colour appears.
    Quad shade = quad("Shade", centre, QColor(255, 128, 0), 600);
    shade.constantFlags = Core::mrlFlagBlendMultiply;
    QTest::newRow("multiplicative multiplies what is below")
        << Quads{quad("Base", rightHalf, QColor(128, 255, 255), 400), shade}
        << Probes{{{0.25, 0}, QColor(128, 128, 0)}, {{-0.25, 0}, QColor(255, 128, 0)}};

    // The same quad serves two rows that differ in the flag alone, so the second shows that
    // culling, and nothing else, hid it in the first.
    Quad away = quad("Away", centre, QColor(200, 40, 60));
    away.facingAway = true;
    QTest::newRow("back faces are culled") << Quads{away} << Probes{{{0, 0}, white}};
    away.constantFlags = Core::mrlFlagDoubleSided;
    QTest::newRow("double-sided back faces are drawn") << Quads{away} << Probes{{{0, 0}, QColor(200, 40, 60)}};

    Quad hidden = quad("Hidden", centre, QColor(200, 40, 60));
    hidden.enabled = false;
    QTest::newRow("an invisible drawable is not seen") << Quads{hidden} << Probes{{{0, 0}, white}};

    // The mask is transparent itself, yet clips at full strength.
    Quad mask = quad("Mask", rightHalf, QColor(90, 90, 90), 400);
    // With opacity 0 the mask adds no colour of its own: the probe at (0.5, 0.75), inside the mask
    // but above the clipped quad, must stay white.
    mask.opacity = 0;
    Quad clipped = quad("Clipped", QRectF(-1, -0.5, 2, 1), QColor(200, 40, 60), 500);
    // Masks are named by their position in the list of quads, so the mask has to come first in
    // each row that uses this quad.
    clipped.masks = {0};
    // The quads share x from 0 to 1 and y from -0.5 to 0.5. The probes at x = 0.05 and -0.05 sit
    // close to either side of the mask's edge at x = 0.
    QTest::newRow("a masked drawable shows only inside its mask") << Quads{mask, clipped}
                                                                  << Probes{{{0.5, 0}, QColor(200, 40, 60)},
                                                                            {{0.05, 0.4}, QColor(200, 40, 60)},
                                                                            {{-0.5, 0}, white},
                                                                            {{-0.05, -0.4}, white},
                                                                            {{0.5, 0.75}, white}};
    // Same quads and same points as in the row before, with the colours swapped.
    clipped.constantFlags = Core::mrlFlagInvertedMask;
    QTest::newRow("an inverted-masked drawable shows only outside its mask")
        << Quads{mask, clipped}
        << Probes{{{0.5, 0}, white},
                  {{0.05, 0.4}, white},
                  {{-0.5, 0}, QColor(200, 40, 60)},
                  {{-0.05, -0.4}, QColor(200, 40, 60)}};

    // Alpha 128 lets about 0.502 of the clipped colour through. Red goes from 255 towards 200 by
    // 55 * 0.502, giving 227; green and blue become 147 and 157 in the same way.
    Quad halfMask = quad("HalfMask", rightHalf, QColor(90, 90, 90, 128), 400);
    halfMask.opacity = 0;
    // Clears the inverted flag left from the previous row, so that this row clips normally.
    clipped.constantFlags = 0;
    QTest::newRow("a mask's alpha scales the clipped drawable")
        << Quads{halfMask, clipped} << Probes{{{0.5, 0}, QColor(227, 147, 157)}, {{-0.5, 0}, white}};
}

void RenderPixelsTest::drawing()
{
    QFETCH(Quads, quads);
    QFETCH(Probes, probes);
    // Declared before the scene and therefore destroyed after it: the model's folder outlasts
    // whatever shows it.
    QuadModelFolder folder(quads);
    ScenePixels pixels;
    QVERIFY(pixels.shown());
    pixels.scene().setSrc(folder.settingsPath());
    // Checked before any pixel, so that a model that fails to load is reported by its error and
    // not as a wrong colour.
    QCOMPARE(pixels.scene().loadError(), QString());
    pixels.settle();
    verifyProbes(pixels, probes);
}

void RenderPixelsTest::cameraMovesTheView()
{
    QuadModelFolder folder({quad("A", QRectF(0.25, 0.25, 0.25, 0.25), QColor(200, 40, 60))});
    ScenePixels pixels;
    pixels.scene().setSrc(folder.settingsPath());
    pixels.scene().setCameraZ(0.25f);
    pixels.scene().setCameraX(-1.5f);
    pixels.scene().setCameraY(-1.5f);
    // The view centre is (-x z, -y z) = (0.375, 0.375) and the window is 2 z = 0.5 high:
    // the square fills the middle, with white above and below it.
    const QImage& frame = pixels.settle();
    // The view spans y from 0.125 to 0.625 and the square y from 0.25 to 0.5, which is the middle
    // half of the height. An eighth from the top is y = 0.5625 and an eighth from the bottom y =
    // 0.1875, both outside it.
    QVERIFY(closeTo(frame.pixelColor(frame.width() / 2, frame.height() / 2), QColor(200, 40, 60)));
    QVERIFY(closeTo(frame.pixelColor(frame.width() / 2, frame.height() / 8), white));
    QVERIFY(closeTo(frame.pixelColor(frame.width() / 2, frame.height() * 7 / 8), white));
}

void RenderPixelsTest::modelTransformMovesTheModel()
{
    QuadModelFolder folder({quad("A", QRectF(-0.25, -0.25, 0.5, 0.5), QColor(200, 40, 60))});
    ScenePixels pixels;
    pixels.scene().setSrc(folder.settingsPath());
    // The shift is set first but must apply last. Moved before scaling, the square would span x
    // from 1 to 2, and the probes at 0.35 and 1.35 would both fail.
    pixels.scene().setModelX(0.75f);
    pixels.scene().setModelScale(2);
    pixels.settle();
    // Scaled about its origin to (-0.5, 0.5), then moved right by 0.75.
    verifyProbes(
        pixels,
        {{{1.15, 0.4}, QColor(200, 40, 60)}, {{0.35, -0.4}, QColor(200, 40, 60)}, {{0, 0}, white}, {{1.35, 0}, white}});
}

void RenderPixelsTest::secondSourceReplacesTheModel()
{
    QuadModelFolder red({quad("A", centre, QColor(200, 40, 60))});
    // Does not overlap the red quad, so white at the origin proves that the old model is gone and
    // not merely covered.
    QuadModelFolder blue({quad("B", QRectF(-1, -0.5, 0.5, 1), QColor(40, 60, 200))});
    ScenePixels pixels;
    pixels.scene().setSrc(red.settingsPath());
    pixels.settle();
    verifyProbes(pixels, {{{0, 0}, QColor(200, 40, 60)}});
    pixels.scene().setSrc(blue.settingsPath());
    pixels.settle();
    verifyProbes(pixels, {{{0, 0}, white}, {{-0.75, 0}, QColor(40, 60, 200)}});
}

void RenderPixelsTest::quickReloadsWhileShown()
{
    // Each reload replaces nodes that the previous frame graph points at; the view
    // must take in one replacement after the other without losing track.
    Quad clipped = quad("Clipped", rightHalf, QColor(200, 40, 60));
    // One model clips with a mask and the other has none, so each reload changes what the frame
    // has to set up as well as the picture.
    clipped.masks = {0};
    QuadModelFolder red({quad("Mask", centre, QColor(10, 10, 10)), clipped});
    QuadModelFolder blue({quad("B", QRectF(-1, -0.5, 0.5, 1), QColor(40, 60, 200))});
    ScenePixels pixels;
    // The last round has the odd index 19 and loads blue, which is what the probes after the loop
    // expect.
    for (int reload = 0; reload < 20; ++reload) {
        pixels.scene().setSrc((reload % 2 ? blue : red).settingsPath());
        // Runs the event loop, so frames can be drawn between reloads, without waiting for the
        // picture to settle.
        QTest::qWait(50);
    }
    pixels.settle();
    verifyProbes(pixels, {{{0, 0}, white}, {{-0.75, 0}, QColor(40, 60, 200)}});
}

void RenderPixelsTest::timerAnimatesTheModel()
{
    // The test model's idle motions sway it: frames some ticks apart differ.
    ScenePixels pixels;
    pixels.scene().setSrc(QString::fromStdString(TarvikTest::testModelSettings().string()));
    const QImage first = pixels.grab(10);
    QTest::qWait(400);
    const QImage later = pixels.grab(2);
    // Images of different sizes count as unequal, so without this a resized window would pass for
    // animation.
    QCOMPARE(first.size(), later.size());
    QVERIFY(first != later);
}

void RenderPixelsTest::movedDrawableIsDrawnWhereItMovedInRenderOrder()
{
    // Front is built far from Back and then moved onto it in the core: it is drawn
    // there, on top, although its bounding volume stays where it was built.
    QuadModelFolder folder({quad("Front", QRectF(-1.5, -0.25, 0.5, 0.5), QColor(30, 160, 60), 600),
                            quad("Back", QRectF(0, -0.5, 1, 1), QColor(40, 60, 200), 400)});
    ScenePixels pixels;
    pixels.scene().setSrc(folder.settingsPath());
    Pelora::Tarvik::Framework::Qt3D::Scene& scene = *pixels.scene().scene();
    // Leaves the explicit update() below as the step that brings the moved vertices into the
    // picture.
    scene.stopUpdates();
    pixels.settle();
    verifyProbes(pixels, {{{-1.25, 0}, QColor(30, 160, 60)}, {{0.25, 0}, QColor(40, 60, 200)}});
    const Pelora::Tarvik::Framework::Qt3D::Drawable& front = *scene.modelEntity()->drawables().at(0);
    // Guards the index above: the rest of the test relies on the first drawable being Front.
    QCOMPARE(front.id(), QStringLiteral("Front"));
    auto* geometry = front.findChild<Qt3DRender::QGeometryRenderer*>()->geometry();
    const QVector3D builtMaxExtent = geometry->maxExtent();
    // Front was built from x = -1.5 with a width of 0.5, so its right edge is at -1.
    QCOMPARE(builtMaxExtent.x(), -1.0f);

    const Pelora::Tarvik::Framework::Drawable& view = front.source()->view();
    // The view offers the positions as read-only; the cast lets the test write them in place, as
    // if the model had moved its own vertices.
    auto* positions = const_cast<Core::mrlXY*>(view.vertexPositions());
    for (int v = 0; v < view.vertexCount(); ++v)
        positions[v].X += 1.5f;
    // Shifted by 1.5, Front now spans x from 0 to 0.5 and covers the left half of Back, whose
    // right half stays visible at x = 0.75.
    scene.modelEntity()->update();
    pixels.settle();
    verifyProbes(pixels, {{{-1.25, 0}, white}, {{0.25, 0}, QColor(30, 160, 60)}, {{0.75, 0}, QColor(40, 60, 200)}});
    QCOMPARE(geometry->maxExtent(), builtMaxExtent);
}

int main(int argc, char* argv[])
{
    // Both setups come before the application object, since a default surface format has to be in
    // place before windows and contexts take it up.
    Pelora::Tarvik::Framework::Qt3D::setupSurfaceFormat();
    Pelora::Tarvik::Framework::Qt3D::setupRenderLoop();
    QGuiApplication app(argc, argv);
    RenderPixelsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_render_pixels.moc"
