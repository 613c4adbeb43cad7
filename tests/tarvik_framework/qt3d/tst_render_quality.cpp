// The renderer's quality: chosen from the settings and the OpenGL renderer's name,
// and the fast quality drawing the same picture as the full one but at the edges.

#include "quad_model.h"
#include "scene_pixels.h"

#include <tarvik/qt3d/render_loop.h>
#include <tarvik/qt3d/render_quality.h>
#include <tarvik/qt3d/surface_format.h>

#include <Qt3DCore/QEntity>
#include <Qt3DRender/QAbstractTexture>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <cstdlib>

namespace Qt3D = Pelora::Tarvik::Framework::Qt3D;
using RenderTest::quad;
using RenderTest::Quad;
using RenderTest::QuadModelFolder;
using RenderTest::ScenePixels;

namespace {

// The largest difference in one channel, of 255 steps, that still counts as the same colour: 200
// matches 208 but not 209.
constexpr int tolerance = 8;

// Compares red, green and blue and ignores alpha.
bool sameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Away from an edge a pixel does not depend on the samples per pixel: there its
// eight neighbours have its own colour.
bool insideAnArea(const QImage& picture, int x, int y)
{
    // Reads one pixel beyond (x, y) on each side, so the caller must keep off the picture's
    // outermost rows and columns.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (!sameColour(picture.pixel(x, y), picture.pixel(x + dx, y + dy)))
                return false;
        }
    }
    return true;
}

// A single matching pixel is enough; this tells that something was drawn, not where or how large.
bool containsColour(const QImage& picture, QRgb colour)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (sameColour(picture.pixel(x, y), colour))
                return true;
        }
    }
    return false;
}

// Textures, one drawn over another, half transparency and a slanted view of nothing
// in particular: what the quality may change is only how edges are smoothed.
std::vector<Quad> sceneQuads()
{
    // Glass, at half alpha, reaches over Front, Back and the bare background, so blending is
    // compared over three different colours.
    return {quad("Back", QRectF(-1, -0.6, 1.4, 1.2), QColor(40, 60, 200), 400),
            quad("Front", QRectF(-0.3, -0.3, 1.1, 0.9), QColor(200, 40, 60), 600),
            quad("Glass", QRectF(0.2, -0.8, 0.6, 0.7), QColor(0, 160, 0, 128), 700)};
}

struct Drawn
{
    QImage picture;
    bool multisampled = false; // the Scene3D item's own render target
    // Being a set, it holds one value exactly when all counted textures agree.
    QSet<float> anisotropies;  // of the model's textures
};

Drawn drawWith(const QString& setting, const QuadModelFolder& folder)
{
    // Set before the scene is created, so that the window and the model's textures are built with
    // this quality. Each call makes its own scene, which lets one process draw both.
    Qt3D::setupRenderQuality(setting);
    ScenePixels pixels;
    if (!pixels.shown())
        return {};
    pixels.scene().setSrc(folder.settingsPath());
    Drawn drawn;
    // Puts both pictures in one pixel format before they are compared.
    drawn.picture = pixels.settle().convertToFormat(QImage::Format_RGB32);
    const QObject* view = pixels.window().view().rootObject()->findChild<QQuickItem*>();
    // A missing item or property reads as false, so the check that the full quality is
    // multisampled also proves that the item was found.
    drawn.multisampled = view && view->property("multisample").toBool();
    for (const auto* texture : pixels.scene().rootEntity()->findChildren<Qt3DRender::QAbstractTexture*>()) {
        // Other textures below the root entity are left out by their name, as they would add
        // values of their own to the set.
        if (texture->objectName().startsWith(QLatin1String("Texture_")))
            drawn.anisotropies.insert(texture->maximumAnisotropy());
    }
    return drawn;
}

} // namespace

class RenderQualityTest : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void fastQualityDrawsTheFullPicture();
};

void RenderQualityTest::choice_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<bool>("fast");

    const QString llvmpipe = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
    // This name contains LLVM too, so the choice cannot rest on that word alone to recognise a
    // software renderer.
    const QString hardware = QStringLiteral("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)");
    QTest::newRow("auto on llvmpipe") << "auto" << llvmpipe << true;
    QTest::newRow("auto on softpipe") << "auto"
                                      << "softpipe" << true;
    QTest::newRow("auto on swrast") << "auto"
                                    << "Software Rasterizer (swrast)" << true;
    QTest::newRow("auto on a graphics card") << "auto" << hardware << false;
    // Without a renderer's name the choice falls to full quality.
    QTest::newRow("auto without a context") << "auto" << QString() << false;
    QTest::newRow("no setting on llvmpipe") << QString() << llvmpipe << true;
    QTest::newRow("no setting on a graphics card") << QString() << hardware << false;
    // An explicit setting wins over the renderer in both directions.
    QTest::newRow("full forced on llvmpipe") << "full" << llvmpipe << false;
    QTest::newRow("fast forced on a graphics card") << "fast" << hardware << true;
    QTest::newRow("case and spaces do not matter") << " Fast " << hardware << true;
    // Falls back to the same choice as auto and is not an error.
    QTest::newRow("an unknown value chooses by the renderer") << "best" << llvmpipe << true;
}

void RenderQualityTest::choice()
{
    QFETCH(QString, setting);
    QFETCH(QString, renderer);
    QFETCH(bool, fast);
    // Tests the decision alone, from two strings, so each row runs without a window.
    QCOMPARE(Qt3D::chooseRenderQuality(setting, renderer) == Qt3D::RenderQuality::Fast, fast);
}

void RenderQualityTest::fastQualityDrawsTheFullPicture()
{
    // Both drawings load the same folder, so the quality setting is the one thing that differs
    // between them.
    const QuadModelFolder folder(sceneQuads());
    const Drawn fullDrawing = drawWith(QStringLiteral("full"), folder);
    const Drawn fastDrawing = drawWith(QStringLiteral("fast"), folder);
    QVERIFY(fullDrawing.multisampled);
    // 16 against 1, where 1 means no anisotropic filtering.
    QCOMPARE(fullDrawing.anisotropies, QSet<float>{16.0f});
    QVERIFY(!fastDrawing.multisampled);
    QCOMPARE(fastDrawing.anisotropies, QSet<float>{1.0f});
    // The window's format asks for no samples although the full drawing is multisampled: the
    // smoothing happens in the Scene3D item's own render target.
    QCOMPARE(QSurfaceFormat::defaultFormat().samples(), 0);

    const QImage& full = fullDrawing.picture;
    const QImage& fast = fastDrawing.picture;
    QVERIFY(!full.isNull());
    QCOMPARE(fast.size(), full.size());

    // Counts the pixels that were really compared. Without the lower bound after the loop, a
    // picture made up of edges would pass with hardly a check. Background counts as an area too,
    // so an empty picture would reach the bound, which is why a colour of the model is looked for
    // as well.
    int compared = 0;
    // Leaves out a border of one pixel, because insideAnArea() reads all eight neighbours.
    for (int y = 1; y < full.height() - 1; ++y) {
        for (int x = 1; x < full.width() - 1; ++x) {
            // Edges are judged in the full picture, where smoothing spreads them over blended
            // pixels; those and their direct neighbours are skipped.
            if (!insideAnArea(full, x, y))
                continue;
            ++compared;
            // Ends the test at the first differing pixel and prints both colours in hexadecimal,
            // alpha first.
            QVERIFY2(sameColour(fast.pixel(x, y), full.pixel(x, y)),
                     qPrintable(QStringLiteral("at (%1, %2): fast %3, full %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(fast.pixel(x, y), 8, 16)
                                    .arg(full.pixel(x, y), 8, 16)));
        }
    }
    // Edges are a small part of the picture.
    QVERIFY(compared > full.width() * full.height() * 9 / 10);
    // The model is there.
    QVERIFY(containsColour(full, qRgb(200, 40, 60)));
}

int main(int argc, char* argv[])
{
    // The quality is not chosen here: drawWith() sets it anew for each drawing.
    Qt3D::setupSurfaceFormat();
    Qt3D::setupRenderLoop();
    QGuiApplication app(argc, argv);
    RenderQualityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_render_quality.moc"
