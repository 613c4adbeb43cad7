// The entities built for a model: groups and names, textures, the material of
// each blend mode, programs, depths, the per-tick update and the mask step.

#include "hostile_files.h"
#include "message_log.h"
#include "quad_model.h"
#include "test_files.h"

#include <tarvik/framework/exception.h>
#include <tarvik/model/loader.h>
#include <tarvik/model/model.h>
#include <tarvik/qt/qt_model.h>
#include <tarvik/qt/qt_model_children.h>
#include <tarvik/qt3d/decoded_texture_image.h>
#include <tarvik/qt3d/drawable_entity.h>
#include <tarvik/qt3d/model_entity.h>
#include <tarvik/qt3d/scene.h>
#include <tarvik/qt3d/shader_set.h>
#include <tarvik/qt3d/model_build.h>

#include <mirell_core/mirell_core.h>

#include <Qt3DCore/QTransform>
#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBlendEquation>
#include <Qt3DRender/QBlendEquationArguments>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QCullFace>
#include <Qt3DRender/QDepthTest>
#include <Qt3DRender/QEffect>
#include <Qt3DRender/QFilterKey>
#include <Qt3DRender/QGeometry>
#include <Qt3DRender/QGeometryRenderer>
#include <Qt3DRender/QGraphicsApiFilter>
#include <Qt3DRender/QLayer>
#include <Qt3DRender/QMaterial>
#include <Qt3DRender/QMultiSampleAntiAliasing>
#include <Qt3DRender/QNoDepthMask>
#include <Qt3DRender/QParameter>
#include <Qt3DRender/QRenderPass>
#include <Qt3DRender/QShaderProgram>
#include <Qt3DRender/QTechnique>
#include <Qt3DRender/QTexture>
#include <Qt3DRender/QTextureImageData>

#include <QtTest>

#include <functional>
#include <memory>
#include <set>

namespace Framework = Pelora::Tarvik::Framework;
namespace Qt3D = Pelora::Tarvik::Framework::Qt3D;
using Blend = Qt3DRender::QBlendEquationArguments;
using RenderTest::Quad;
using RenderTest::QuadModelFolder;

namespace {

// A red unit square around the origin, so vertices 0 to 3 start at (-0.5, -0.5), (0.5, -0.5),
// (-0.5, 0.5) and (0.5, 0.5). The tests that move vertices count on these corners.
Quad quad(const char* id, float drawOrder = 500)
{
    Quad result;
    result.id = id;
    result.area = QRectF(-0.5, -0.5, 1, 1);
    result.colour = ::Qt::red;
    result.drawOrder = drawOrder;
    return result;
}

// Changes the written folder before the model is loaded.
using FolderChange = std::function<void(const QuadModelFolder&)>;

// The change runs after the folder is written and before the loader is made for it; an empty
// function leaves the folder as written. This is where tests swap a texture or rewrite the
// settings file.
std::shared_ptr<Framework::Loader> loaderAfter(const QuadModelFolder& folder, const FolderChange& change)
{
    if (change)
        change(folder);
    return std::make_shared<Framework::Loader>(folder.settings());
}

// A loaded quad model with its entities, as the scene builds them.
struct Built
{
    // Members are initialised in their declared order, folder before scene, so the files exist
    // when loaderAfter() runs. On destruction the scene goes first and the folder last.
    explicit Built(const std::vector<Quad>& quads, const FolderChange& change = {})
        : folder(quads)
        , scene(loaderAfter(folder, change))
    {
        entity = Qt3D::buildModel(scene.shaders(), *scene.currentModel(), scene.sceneEntity());
        scene.setModelEntity(entity);
    }

    Qt3D::Drawable* drawable(int index) const { return entity->drawables().at(index); }
    // Finds by object name the separate entity that draws a drawable into the mask textures; null
    // when there is none for that id.
    Qt3D::Drawable* maskEntity(const QString& id) const
    {
        return entity->findChild<Qt3D::Drawable*>(QStringLiteral("Drawable(Mask) %1").arg(id));
    }

    QuadModelFolder folder;
    Qt3D::Scene scene;
    // Its parent is the scene entity, so the scene takes it down; this struct does not delete it.
    Qt3D::Model* entity = nullptr;
};

// Gives the first state of the wanted type in the material's render pass, or null when the pass
// has none. The cast goes by meta-object, so a class derived from State would match too.
template <typename State>
State* renderState(const Qt3D::Drawable& drawable)
{
    auto* pass = drawable.material()->findChild<Qt3DRender::QRenderPass*>();
    for (Qt3DRender::QRenderState* state : pass->renderStates()) {
        if (auto* typed = qobject_cast<State*>(state))
            return typed;
    }
    return nullptr;
}

// Class names in the order the pass holds its states, without the namespace: Qt3DRender::QCullFace
// gives QCullFace. Comparing the whole list catches an extra or missing state, which renderState()
// alone would not.
QStringList stateOrder(const Qt3D::Drawable& drawable)
{
    QStringList names;
    for (Qt3DRender::QRenderState* state : drawable.material()->findChild<Qt3DRender::QRenderPass*>()->renderStates())
        names << QString::fromLatin1(state->metaObject()->className()).remove(QStringLiteral("Qt3DRender::"));
    return names;
}

// Looks among the parameters set on the material itself. An unknown name gives an invalid
// QVariant, which converts to a null pointer or to the vector (0, 0, 0, 0); no test expects
// either, so a missing parameter fails the comparison.
QVariant parameterValue(const Qt3D::Drawable& drawable, const char* name)
{
    for (Qt3DRender::QParameter* parameter : drawable.material()->parameters()) {
        if (parameter->name() == QLatin1String(name))
            return parameter->value();
    }
    return QVariant();
}

Qt3DRender::QShaderProgram* programOf(const Qt3D::Drawable& drawable)
{
    return drawable.material()->findChild<Qt3DRender::QRenderPass*>()->shaderProgram();
}

Qt3DRender::QGeometry* geometryOf(const Qt3D::Drawable& drawable)
{
    return drawable.findChild<Qt3DRender::QGeometryRenderer*>()->geometry();
}

Qt3DRender::QAttribute* positionAttribute(const Qt3D::Drawable& drawable)
{
    for (Qt3DRender::QAttribute* attribute : geometryOf(drawable)->attributes()) {
        if (attribute->name() == QLatin1String("a_position"))
            return attribute;
    }
    return nullptr;
}

// The positions an attribute reads from its buffer; z is 0 where it has two components,
// as the vertex shader reads them.
QVector<QVector3D> positionsRead(const Qt3DRender::QAttribute& attribute)
{
    const QByteArray data = attribute.buffer()->data();
    const uint size = attribute.vertexSize();
    QVector<QVector3D> positions;
    for (uint v = 0; v < attribute.count(); ++v) {
        // Byte position of vertex v. With an offset of 48 and a stride of 12, vertex 3 starts at
        // 48 + 3 x 12 = 84.
        const uint at = attribute.byteOffset() + v * attribute.byteStride();
        // An attribute that is neither 2 nor 3 floats wide, or that would read past the data,
        // gives an empty list; the comparison with the core's positions then fails instead of the
        // test reading outside the buffer.
        if (size < 2 || size > 3 || at + size * sizeof(float) > uint(data.size()))
            return {};
        const auto* floats = reinterpret_cast<const float*>(data.constData() + at);
        positions << QVector3D(floats[0], floats[1], size == 3 ? floats[2] : 0.0f);
    }
    return positions;
}

QVector<QVector3D> positionsShown(const Qt3D::Drawable& drawable)
{
    return positionsRead(*positionAttribute(drawable));
}

QVector<QVector3D> corePositions(const Qt3D::Drawable& drawable)
{
    const Framework::Drawable& view = drawable.source()->view();
    QVector<QVector3D> positions;
    for (int v = 0; v < view.vertexCount(); ++v)
        positions << QVector3D(view.vertexPositions()[v].X, view.vertexPositions()[v].Y, 0);
    return positions;
}

// The framework hands out the core's vertex array as const; casting that away lets a test move one
// vertex directly, without going through parameters. The reference points into the loaded model,
// so it is good only while that model lives.
Pelora::Mirell::Core::mrlXY& corePosition(const Qt3D::Drawable& drawable, int vertex)
{
    return const_cast<Pelora::Mirell::Core::mrlXY*>(drawable.source()->view().vertexPositions())[vertex];
}

// A move made in the core before a tick: vertex `vertex` of drawable `drawable` to (to, to).
struct Move
{
    int drawable;
    int vertex;
    float to;
};
using Ticks = QVector<QVector<Move>>;

Qt3DRender::QAbstractTexture* sampledTexture(const Qt3D::Drawable& drawable)
{
    return parameterValue(drawable, "s_texture0").value<Qt3DRender::QAbstractTexture*>();
}

// Replaces the settings file with one that lists the given names. join() puts quote, comma, quote
// between them and the outer quotes close the ends. The names are not escaped, so they must hold
// no quotes or backslashes.
bool writeTextureList(const QuadModelFolder& folder, const QStringList& textures)
{
    const QByteArray list = "\"" + textures.join(QStringLiteral("\",\"")).toUtf8() + "\"";
    return TestFiles::writeFile(folder.settingsPath(),
                                "{\"Version\":3,\"FileReferences\":{\"Moc\":\"quads.moc3\",\"Textures\":[" + list
                                    + "]}}");
}

enum class BadTexture { NamedPipe, HugeHeader, NotAPicture };

bool writeBadTexture(BadTexture kind, const QString& path)
{
    // The usable texture has to go first, since a named pipe cannot be made where a file exists.
    // If the removal fails, nothing is written and the caller's check stops the test.
    if (!QFile::remove(path))
        return false;
    switch (kind) {
    case BadTexture::NamedPipe: return HostileFiles::makeNamedPipe(path);
    case BadTexture::HugeHeader: return TestFiles::writeFile(path, HostileFiles::pngDeclaring(QSize(20000, 20000)));
    case BadTexture::NotAPicture: return TestFiles::writeFile(path, "<html></html>");
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(BadTexture)
Q_DECLARE_METATYPE(Ticks)

class ModelBuildTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Framework::Qt::Model*>(); }
    void groupsTexturesAndNames();
    void normalMaterial_data();
    void normalMaterial();
    void programChoice_data();
    void programChoice();
    void depthFollowsRenderOrder();
    void depthStep_data();
    void depthStep();
    void updateCopiesTheCore();
    void positionsShareOneBufferWithFixedBounds();
    void positionsFollowTheCoreTickAfterTick_data();
    void positionsFollowTheCoreTickAfterTick();
    void maskStep();
    void maskEntitiesAreSharedAndSeparate();
    void missingTextureDrawsTransparent();
    void unusableTextureFileDrawsTransparent_data();
    void unusableTextureFileDrawsTransparent();
    void fileNamedSeveralTimesIsLoadedOnce();
    void texturesAreFlippedAsQt3DFlipsFiles();
    void sceneNames_data();
    void sceneNames();
    void failingModelBuildsNoScene();
};

void ModelBuildTest::groupsTexturesAndNames()
{
    Built built({quad("A"), quad("B"), quad("C")});
    Qt3D::Model& model = *built.entity;
    QCOMPARE(model.objectName(), QStringLiteral("Pelora Model"));
    QCOMPARE(model.parent(), built.scene.sceneEntity());

    QStringList groups;
    // An entity can also have children that are not entities, such as components, so the cast
    // keeps the groups alone.
    for (QObject* child : model.children()) {
        if (qobject_cast<Qt3DCore::QEntity*>(child))
            groups << child->objectName();
    }
    QCOMPARE(groups, (QStringList{"Drawables", "Textures", "Mask Drawables", "Mask Textures", "Mask Layers"}));

    QCOMPARE(model.textures().size(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* texture = qobject_cast<Qt3DRender::QTexture2D*>(model.textures()[i].data());
        QVERIFY(texture);
        QCOMPARE(texture->objectName(), QStringLiteral("Texture_%1").arg(i));
        QCOMPARE(texture->parent()->objectName(), QStringLiteral("Textures"));
        QVERIFY(texture->generateMipMaps());
        QCOMPARE(texture->samples(), 8);
        QCOMPARE(texture->magnificationFilter(), Qt3DRender::QAbstractTexture::Linear);
        QCOMPARE(texture->minificationFilter(), Qt3DRender::QAbstractTexture::LinearMipMapLinear);
        QCOMPARE(texture->wrapMode()->x(), Qt3DRender::QTextureWrapMode::ClampToEdge);
        QCOMPARE(texture->wrapMode()->y(), Qt3DRender::QTextureWrapMode::ClampToEdge);
        QCOMPARE(texture->maximumAnisotropy(), 16.0f);
        auto* image = qobject_cast<Qt3D::DecodedTextureImage*>(texture->textureImages().value(0));
        QVERIFY(image);
        QCOMPARE(image->data()->width(), 8);
        QCOMPARE(image->data()->height(), 8);
    }

    const auto sources = built.scene.currentModel()->findChildren<Framework::Qt::Drawable*>();
    QCOMPARE(model.drawables().size(), 3);
    for (int i = 0; i < 3; ++i) {
        Qt3D::Drawable* drawable = built.drawable(i);
        QCOMPARE(drawable->objectName(), QStringLiteral("Drawable %1").arg(QChar('A' + i)));
        QCOMPARE(drawable->parent()->objectName(), QStringLiteral("Drawables"));
        // The link runs both ways: the entity knows the view it draws, and the view points back to
        // its entity.
        QCOMPARE(drawable->source(), sources[i]);
        QCOMPARE(sources[i]->entity(), drawable);
        QVERIFY(drawable->components().contains(built.scene.shaders().mainLayer));
        QCOMPARE(parameterValue(*drawable, "s_texture0").value<Qt3DRender::QAbstractTexture*>(),
                 model.textures()[i].data());
        QCOMPARE(drawable->property("id").toString(), QString(QChar('A' + i)));
    }
    // With no quad clipped, the mask groups listed above exist but nothing is made for them.
    QVERIFY(model.maskTextures().isEmpty());
    QVERIFY(model.maskLayers().isEmpty());
    QVERIFY(model.maskDrawables().isEmpty());
}

void ModelBuildTest::normalMaterial_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QList<int>>("blend"); // source RGB, destination RGB, source alpha, destination alpha
    QTest::addColumn<bool>("culled");
    using namespace Pelora::Mirell::Core;
    QTest::newRow("normal") << 0 << QList<int>{Blend::One, Blend::OneMinusSourceAlpha, Blend::One, Blend::One} << true;
    QTest::newRow("additive") << int(mrlFlagBlendAdd) << QList<int>{Blend::One, Blend::One, Blend::Zero, Blend::One}
                              << true;
    QTest::newRow("multiplicative") << int(mrlFlagBlendMultiply)
                                    << QList<int>{Blend::DestinationColor, Blend::OneMinusSourceAlpha, Blend::Zero,
                                                  Blend::One}
                                    << true;
    // With both bits set the expected factors are those of the additive row, so the add bit takes
    // precedence over the multiply bit.
    QTest::newRow("both blend bits: additive") << int(mrlFlagBlendAdd | mrlFlagBlendMultiply)
                                               << QList<int>{Blend::One, Blend::One, Blend::Zero, Blend::One} << true;
    QTest::newRow("double-sided") << int(mrlFlagDoubleSided)
                                  << QList<int>{Blend::One, Blend::OneMinusSourceAlpha, Blend::One, Blend::One}
                                  << false;
}

void ModelBuildTest::normalMaterial()
{
    QFETCH(int, flags);
    QFETCH(QList<int>, blend);
    QFETCH(bool, culled);
    Quad only = quad("A");
    only.constantFlags = std::uint8_t(flags);
    // An opacity other than 1 has to show up as the last component of u_baseColor, while the three
    // colour components stay 1.
    only.opacity = 0.25f;
    Built built({only});
    const Qt3D::Drawable& drawable = *built.drawable(0);

    QCOMPARE(stateOrder(drawable), (QStringList{"QBlendEquationArguments", "QBlendEquation", "QDepthTest", "QCullFace",
                                                "QMultiSampleAntiAliasing"}));
    auto* arguments = renderState<Blend>(drawable);
    QCOMPARE((QList<int>{arguments->sourceRgb(), arguments->destinationRgb(), arguments->sourceAlpha(),
                         arguments->destinationAlpha()}),
             blend);
    QCOMPARE(renderState<Qt3DRender::QBlendEquation>(drawable)->blendFunction(), Qt3DRender::QBlendEquation::Add);
    QCOMPARE(renderState<Qt3DRender::QDepthTest>(drawable)->depthFunction(), Qt3DRender::QDepthTest::LessOrEqual);
    QCOMPARE(renderState<Qt3DRender::QCullFace>(drawable)->mode(),
             culled ? Qt3DRender::QCullFace::Back : Qt3DRender::QCullFace::NoCulling);
    QCOMPARE(parameterValue(drawable, "u_baseColor").value<QVector4D>(), QVector4D(1, 1, 1, 0.25f));

    auto* technique = drawable.material()->findChild<Qt3DRender::QTechnique*>();
    // Qt 3D picks a technique whose filter keys and graphics API fit the frame graph and the
    // context. A key or version changed on one side alone could leave the material without a
    // usable technique and the drawable unseen.
    QCOMPARE(technique->filterKeys().size(), 1);
    QCOMPARE(technique->filterKeys()[0]->name(), QStringLiteral("renderingStyle"));
    QCOMPARE(technique->filterKeys()[0]->value(), QVariant(QStringLiteral("forward")));
    QCOMPARE(technique->graphicsApiFilter()->api(), Qt3DRender::QGraphicsApiFilter::OpenGL);
    QCOMPARE(technique->graphicsApiFilter()->majorVersion(), 3);
    QCOMPARE(technique->graphicsApiFilter()->minorVersion(), 1);
    QCOMPARE(technique->graphicsApiFilter()->profile(), Qt3DRender::QGraphicsApiFilter::CoreProfile);
}

void ModelBuildTest::programChoice_data()
{
    QTest::addColumn<bool>("masked");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<QString>("program");
    QTest::newRow("unmasked") << false << false << "Default Shader";
    QTest::newRow("inverted flag without masks") << false << true << "Default Shader";
    QTest::newRow("masked") << true << false << "Masked Shader";
    QTest::newRow("inverted mask") << true << true << "Inv Masked Shader";
}

void ModelBuildTest::programChoice()
{
    QFETCH(bool, masked);
    QFETCH(bool, inverted);
    QFETCH(QString, program);
    // The second quad is in the model in every row, but it masks something just in the rows with
    // masked set. Having masks decides first: the inverted flag alone keeps the default program.
    // The mask's own normal entity keeps the default program as well.
    Quad clipped = quad("Clipped");
    if (masked)
        clipped.masks = {1};
    if (inverted)
        clipped.constantFlags = Pelora::Mirell::Core::mrlFlagInvertedMask;
    Built built({clipped, quad("Mask")});
    QCOMPARE(programOf(*built.drawable(0))->objectName(), program);
    QCOMPARE(programOf(*built.drawable(1))->objectName(), QStringLiteral("Default Shader"));
}

void ModelBuildTest::depthFollowsRenderOrder()
{
    // Listed in reverse draw order: render order n sits at n / 100.
    std::vector<Quad> quads;
    // Quad 0 gets draw order 600 and quad 5 gets 100. A larger draw order is drawn later, so quad
    // 0 has render order 5 and sits at z = 0.05, while quad 5 has render order 0 and sits at z =
    // 0.
    for (int i = 0; i < 6; ++i)
        quads.push_back(quad(QByteArray::number(i).constData(), float(600 - 100 * i)));
    Built built(quads);
    for (int i = 0; i < 6; ++i) {
        Qt3D::Drawable* drawable = built.drawable(i);
        QCOMPARE(drawable->renderOrder(), 5 - i);
        QCOMPARE(drawable->transform()->translation(), QVector3D(0, 0, float((5 - i) / 100.0)));
    }
}

// The rows fix the step at 0.01 for 989 drawables and at 9.8 divided by the count from 990 on.
// With 989 the top one is at 988 x 0.01 = 9.88; with 5000 the step is 0.00196 and the top one is
// at 4999 x 0.00196, about 9.798.
void ModelBuildTest::depthStep_data()
{
    QTest::addColumn<int>("drawables");
    QTest::addColumn<double>("step");
    QTest::newRow("one") << 1 << 0.01;
    QTest::newRow("989: the top one stays before the near plane") << 989 << 0.01;
    QTest::newRow("990: spread") << 990 << 9.8 / 990;
    QTest::newRow("5000: spread") << 5000 << 9.8 / 5000;
}

void ModelBuildTest::depthStep()
{
    QFETCH(int, drawables);
    QFETCH(double, step);
    QCOMPARE(Qt3D::drawableDepthStep(drawables), step);
    // The frontmost drawable stays behind the near plane, 0.1 in front of the camera at z = 10.
    QVERIFY((drawables - 1) * Qt3D::drawableDepthStep(drawables) < 9.9);
}

// Four drawables cover the ways alpha is chosen: a hidden one gives 0 despite opacity 1, a faint
// one gives its opacity, and a transparent mask gives 0 in its normal entity but 1 in its mask
// entity. Masks are named by index, so {2} means the third quad.
void ModelBuildTest::updateCopiesTheCore()
{
    Quad hidden = quad("Hidden");
    hidden.enabled = false;
    Quad faint = quad("Faint");
    faint.opacity = 0.5f;
    Quad mask = quad("Mask");
    mask.opacity = 0.0f;
    Quad clipped = quad("Clipped");
    clipped.masks = {2};
    Built built({hidden, faint, mask, clipped});
    built.entity->update();

    QCOMPARE(parameterValue(*built.drawable(0), "u_baseColor").value<QVector4D>(), QVector4D(1, 1, 1, 0));
    QCOMPARE(parameterValue(*built.drawable(1), "u_baseColor").value<QVector4D>(), QVector4D(1, 1, 1, 0.5f));
    QCOMPARE(parameterValue(*built.drawable(2), "u_baseColor").value<QVector4D>(), QVector4D(1, 1, 1, 0));
    // The mask works at full strength although it is transparent itself.
    QCOMPARE(parameterValue(*built.maskEntity("Mask"), "u_baseColor").value<QVector4D>(), QVector4D(1, 1, 1, 1));

    // Positions are copied from the core: move a vertex there and update.
    corePosition(*built.drawable(1), 3) = {0.75f, 0.25f};
    built.entity->update();
    const QVector<QVector3D> shown = positionsShown(*built.drawable(1));
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown[3], QVector3D(0.75f, 0.25f, 0));
    QCOMPARE(shown[0], QVector3D(-0.5f, -0.5f, 0));

    // Not visible means not drawn, whatever the opacity says.
    const auto& core = *built.scene.currentModel()->model().modelData().ref;
    const_cast<unsigned char*>(core.drawableDynamicFlags)[1] &= ~Pelora::Mirell::Core::mrlFlagVisible;
    built.entity->update();
    // The opacity is still reported as it was; just the alpha sent to the shader drops to 0. The
    // two must stay separate, so that a drawable made visible again gets its opacity back.
    QCOMPARE(built.drawable(1)->opacity(), 0.5f);
    QCOMPARE(parameterValue(*built.drawable(1), "u_baseColor").value<QVector4D>(), QVector4D(1, 1, 1, 0));

    // Visibility, opacity and render order changed in the core reach the entity on the next tick.
    const_cast<unsigned char*>(core.drawableDynamicFlags)[1] |= Pelora::Mirell::Core::mrlFlagVisible;
    const_cast<float*>(core.drawableOpacities)[1] = 0.25f;
    // With four drawables the step is 0.01, so render order 7 must put the entity at z = 0.07.
    // Four drawables have orders 0 to 3 when built, so this depth cannot be left over from the
    // build.
    const_cast<int*>(core.drawableRenderOrders)[1] = 7;
    built.entity->update();
    QCOMPARE(parameterValue(*built.drawable(1), "u_baseColor").value<QVector4D>(), QVector4D(1, 1, 1, 0.25f));
    QCOMPARE(built.drawable(1)->transform()->translation(), QVector3D(0, 0, 0.07f));
}

void ModelBuildTest::positionsShareOneBufferWithFixedBounds()
{
    Quad first = quad("First");
    Quad clipped = quad("Clipped");
    clipped.masks = {0};
    // A different place and size from the other quads, so that positions read at a wrong offset
    // show up as wrong.
    clipped.area = QRectF(0, 0, 0.25, 0.25);
    Built built({first, clipped, quad("Third")});
    const Qt3D::Drawable& mask = *built.maskEntity("First");
    Qt3DRender::QBuffer* live = positionAttribute(*built.drawable(0))->buffer();

    // Each drawable reads its own range of one buffer; the mask entity reads its source's.
    std::set<uint> offsets;
    for (int i = 0; i < 3; ++i) {
        const Qt3DRender::QAttribute& attribute = *positionAttribute(*built.drawable(i));
        QCOMPARE(attribute.buffer(), live);
        QCOMPARE(attribute.count(), 4u);
        offsets.insert(attribute.byteOffset());
        QCOMPARE(positionsShown(*built.drawable(i)), corePositions(*built.drawable(i)));
    }
    // A set drops duplicates, so a size of 3 means three different offsets.
    QCOMPARE(offsets.size(), size_t(3));
    QCOMPARE(positionAttribute(mask)->buffer(), live);
    QCOMPARE(positionAttribute(mask)->byteOffset(), positionAttribute(*built.drawable(0))->byteOffset());

    // The bounding volume reads the same range of a buffer that ticks never change.
    const Qt3DRender::QAttribute& bounds = *geometryOf(*built.drawable(1))->boundingVolumePositionAttribute();
    QVERIFY(bounds.buffer() != live);
    QCOMPARE(bounds.vertexSize(), 3u);
    QCOMPARE(positionsRead(bounds), corePositions(*built.drawable(1)));
    // This attribute serves the bounding volume alone: the geometry holds it without listing it
    // among the attributes meant for the shader.
    QVERIFY(!geometryOf(*built.drawable(1))
                 ->attributes()
                 .contains(geometryOf(*built.drawable(1))->boundingVolumePositionAttribute()));
    // A QByteArray shares its bytes until one side changes, so this copy keeps the state from
    // before the tick.
    const QByteArray boundsBefore = bounds.buffer()->data();
    // One moved vertex gives one dataChanged, although three drawables and a mask entity read the
    // buffer. The mask, whose source did not move, must still read the right positions from the
    // refilled buffer.
    QSignalSpy handedOver(live, &Qt3DRender::QBuffer::dataChanged);
    corePosition(*built.drawable(1), 0) = {0.9f, 0.9f};
    built.entity->update();
    QCOMPARE(handedOver.size(), 1);
    QCOMPARE(bounds.buffer()->data(), boundsBefore);
    QCOMPARE(positionsShown(mask), corePositions(*built.drawable(0)));

    // Nothing moved: nothing is handed over again.
    built.entity->update();
    QCOMPARE(handedOver.size(), 1);
}

// An inner list is one tick, and an entry reads drawable, vertex, target; an empty tick moves
// nothing. Vertex 3 starts at (0.5, 0.5), so {1, 3, 0.5f} takes it back to its start. An update
// that compared with the starting positions instead of the last ones would miss that return.
void ModelBuildTest::positionsFollowTheCoreTickAfterTick_data()
{
    QTest::addColumn<Ticks>("ticks");
    QTest::newRow("one drawable moves and comes back") << Ticks{{{1, 3, 0.75f}}, {}, {{1, 3, 0.5f}}, {}};
    QTest::newRow("back to the start the tick after") << Ticks{{{1, 3, 0.75f}}, {{1, 3, 0.5f}}, {}, {}};
    // Drawables take turns here, so a change in one must neither lose nor bring back an earlier
    // change in another: drawable 0 moves in the first tick, rests while drawable 2 moves, and
    // returns to its corner in the third.
    QTest::newRow("others move in between")
        << Ticks{{{0, 0, 0.1f}}, {{2, 1, 0.2f}}, {{0, 0, -0.5f}}, {{1, 2, 0.3f}}, {}};
    QTest::newRow("the same vertex every tick")
        << Ticks{{{2, 0, 0.1f}}, {{2, 0, 0.2f}}, {{2, 0, 0.3f}}, {{2, 0, 0.4f}}};
}

void ModelBuildTest::positionsFollowTheCoreTickAfterTick()
{
    QFETCH(Ticks, ticks);
    Quad clipped = quad("Clipped");
    clipped.masks = {1};
    Built built({clipped, quad("Mask"), quad("Third")});
    const Qt3D::Drawable& mask = *built.maskEntity("Mask");
    for (int tick = 0; tick < ticks.size(); ++tick) {
        for (const Move& move : ticks[tick])
            corePosition(*built.drawable(move.drawable), move.vertex) = {move.to, move.to};
        built.entity->update();
        // The three drawables are compared after each tick, not just the one that moved, so a
        // range overwritten by a neighbour is caught in the tick where it happens. The mask entity
        // has to follow drawable 1.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(positionsShown(*built.drawable(i)) == corePositions(*built.drawable(i)),
                     qPrintable(QStringLiteral("tick %1, drawable %2").arg(tick).arg(i)));
        QCOMPARE(positionsShown(mask), corePositions(*built.drawable(1)));
    }
}

void ModelBuildTest::maskStep()
{
    Quad first = quad("First");
    first.masks = {2};
    Quad second = quad("Second");
    second.masks = {2};
    second.constantFlags = Pelora::Mirell::Core::mrlFlagInvertedMask;
    Built built({first, second, quad("Mask"), quad("Plain")});
    Qt3D::Model& model = *built.entity;

    // There is one texture and one layer for each clipped drawable, here two, and one mask entity
    // for each distinct mask, here one. That single entity carries both layers, so it is drawn for
    // both clipped drawables.
    QCOMPARE(model.maskTextures().size(), 2);
    QCOMPARE(model.maskLayers().size(), 2);
    QCOMPARE(model.maskDrawables().size(), 1);
    const QStringList clippedIds{"First", "Second"};
    for (int i = 0; i < 2; ++i) {
        auto* texture = qobject_cast<Qt3DRender::QTexture2D*>(model.maskTextures()[i].data());
        QCOMPARE(texture->objectName(), QStringLiteral("Mask Texture for %1").arg(clippedIds[i]));
        QCOMPARE(texture->width(), 1000);
        QCOMPARE(texture->height(), 1000);
        QCOMPARE(texture->format(), Qt3DRender::QAbstractTexture::RGBAFormat);
        QCOMPARE(texture->parent()->objectName(), QStringLiteral("Mask Textures"));
        QCOMPARE(model.maskLayers()[i]->parent()->objectName(), QStringLiteral("Mask Layers"));
        QCOMPARE(parameterValue(*built.drawable(i), "s_texture1").value<Qt3DRender::QAbstractTexture*>(), texture);
    }

    Qt3D::Drawable* mask = model.maskDrawables()[0];
    QCOMPARE(mask, built.maskEntity("Mask"));
    QCOMPARE(mask->parent()->objectName(), QStringLiteral("Mask Drawables"));
    QCOMPARE(programOf(*mask)->objectName(), QStringLiteral("Mask Shader"));
    QVERIFY(mask->components().contains(model.maskLayers()[0]));
    QVERIFY(mask->components().contains(model.maskLayers()[1]));
    // On the main layer the mask entity would also appear in the main picture, at full strength.
    QVERIFY(!mask->components().contains(built.scene.shaders().mainLayer));
    QCOMPARE(parameterValue(*mask, "s_texture0").value<Qt3DRender::QAbstractTexture*>(), model.textures()[2].data());
    // The normal entity of the mask drawable stays registered and in the main pass.
    QCOMPARE(mask->source()->entity(), built.drawable(2));
    // Compared with the list in normalMaterial(), QNoDepthMask stands in place of the depth test
    // and the multisampling state is gone. A mask thus leaves no depth values behind that could
    // hide another one.
    QCOMPARE(stateOrder(*mask),
             (QStringList{"QBlendEquationArguments", "QBlendEquation", "QNoDepthMask", "QCullFace"}));
    auto* arguments = renderState<Blend>(*mask);
    QCOMPARE((QList<int>{arguments->sourceRgb(), arguments->destinationRgb(), arguments->sourceAlpha(),
                         arguments->destinationAlpha()}),
             (QList<int>{Blend::One, Blend::OneMinusSourceAlpha, Blend::One, Blend::One}));
    // The mask quad does not have the double-sided flag, yet its mask entity is drawn from both
    // sides; its back clips like its front.
    QCOMPARE(renderState<Qt3DRender::QCullFace>(*mask)->mode(), Qt3DRender::QCullFace::NoCulling);
}

void ModelBuildTest::maskEntitiesAreSharedAndSeparate()
{
    // B is clipped by A and masks C: it gets a masked normal entity and a plain mask entity.
    Quad a = quad("A");
    Quad b = quad("B");
    b.masks = {0};
    Quad c = quad("C");
    c.masks = {1, 0};
    Built built({a, b, c});
    Qt3D::Model& model = *built.entity;
    // A is not clipped, so layer 0 belongs to B and layer 1 to C. A masks both and is on both
    // layers; B masks C and is on layer 1 alone. A comes first among the mask entities although C
    // lists B before it.
    QCOMPARE(model.maskLayers().size(), 2);
    QCOMPARE(model.maskDrawables().size(), 2);
    QCOMPARE(model.maskDrawables()[0]->objectName(), QStringLiteral("Drawable(Mask) A"));
    QCOMPARE(model.maskDrawables()[1]->objectName(), QStringLiteral("Drawable(Mask) B"));
    QVERIFY(model.maskDrawables()[0]->components().contains(model.maskLayers()[0]));
    QVERIFY(model.maskDrawables()[0]->components().contains(model.maskLayers()[1]));
    QVERIFY(!model.maskDrawables()[1]->components().contains(model.maskLayers()[0]));
    QVERIFY(model.maskDrawables()[1]->components().contains(model.maskLayers()[1]));
    QCOMPARE(programOf(*built.drawable(1))->objectName(), QStringLiteral("Masked Shader"));
    QCOMPARE(programOf(*model.maskDrawables()[1])->objectName(), QStringLiteral("Mask Shader"));
}

void ModelBuildTest::missingTextureDrawsTransparent()
{
    Quad stray = quad("Stray");
    // Three quads give three textures, numbered 0 to 2, so 7 is out of range. The copy made below
    // takes over the same index, which lets a mask entity be checked as well.
    stray.textureIndex = 7;
    Quad mask = stray;
    mask.id = "StrayMask";
    Quad clipped = quad("Clipped");
    clipped.masks = {1};
    // ignoreMessage() also demands the message: the test fails if a pattern goes unmatched.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Drawable Stray uses texture 7, but the model has 3 textures"));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Drawable StrayMask uses texture 7, but the model has 3 textures"));
    Built built({stray, mask, clipped});

    auto* standIn = parameterValue(*built.drawable(0), "s_texture0").value<Qt3DRender::QAbstractTexture*>();
    QVERIFY(standIn);
    // The substitute is not in the model's texture list here, because no listed entry was
    // unusable; for an unusable file it takes that entry's place. The normal entity and the mask
    // entity share the same one.
    QVERIFY(!built.entity->textures().contains(standIn));
    QCOMPARE(parameterValue(*built.maskEntity("StrayMask"), "s_texture0").value<Qt3DRender::QAbstractTexture*>(),
             standIn);
}

void ModelBuildTest::unusableTextureFileDrawsTransparent_data()
{
    QTest::addColumn<BadTexture>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << BadTexture::NamedPipe << "it is missing or not a regular file";
    QTest::newRow("header declares 20000 x 20000")
        << BadTexture::HugeHeader << "it declares 20000 x 20000 pixels, more than 8192 x 8192";
    QTest::newRow("not a picture") << BadTexture::NotAPicture << "its header gives no picture size";
}

void ModelBuildTest::unusableTextureFileDrawsTransparent()
{
    QFETCH(BadTexture, kind);
    QFETCH(QString, reason);
    bool replaced = false;
    TestSupport::MessageLog log;
    // The callback runs inside the constructor of Built, so its result comes out through a
    // captured flag and is checked afterwards. A QVERIFY within the callback would return from the
    // callback alone and let the test go on.
    Built built({quad("A"), quad("B"), quad("C")}, [&](const QuadModelFolder& folder) {
        replaced = writeBadTexture(kind, folder.filePath(QStringLiteral("texture_1.png")));
    });
    QVERIFY(replaced);

    const QStringList warnings = log.warnings();
    QCOMPARE(warnings.size(), 1);
    // The pattern is anchored at both ends, while .* leaves room for more detail after the reason.
    // escape() makes the reason match as plain text, whatever characters a row puts in it.
    const QRegularExpression expected(
        QStringLiteral(
            "^Texture 1 \"[^\"]*/texture_1\\.png\" is not used: %1.*\\. Its drawables are drawn transparent\\.$")
            .arg(QRegularExpression::escape(reason)));
    QVERIFY2(expected.match(warnings[0]).hasMatch(), qPrintable(warnings[0]));

    const Qt3D::Model& model = *built.entity;
    QCOMPARE(model.textures().size(), 3);
    // The unusable entry keeps its place in the list, so textures 0 and 2 keep their numbers and
    // the drawables' texture indices stay right.
    QCOMPARE(model.textures()[1]->objectName(), QStringLiteral("Missing Texture"));
    QCOMPARE(sampledTexture(*built.drawable(1)), model.textures()[1].data());
    for (int usable : {0, 2}) {
        QCOMPARE(model.textures()[usable]->objectName(), QStringLiteral("Texture_%1").arg(usable));
        QCOMPARE(sampledTexture(*built.drawable(usable)), model.textures()[usable].data());
    }
}

void ModelBuildTest::fileNamedSeveralTimesIsLoadedOnce()
{
    // Three names of one picture and a missing file, repeated up to the most a settings file may list.
    const QStringList names{"texture_0.png", "./texture_0.png", "alias.png", "missing.png"};
    // Four names repeated 16 times fill 64 entries, so entry i holds name i % 4, and the entries
    // with i % 4 == 3 name the missing file.
    QStringList listed;
    while (listed.size() < 64)
        listed += names;
    bool written = false;
    TestSupport::MessageLog log;
    Built built({quad("A"), quad("B"), quad("C"), quad("D")}, [&](const QuadModelFolder& folder) {
        // The link must exist before the loader sees the list. The first three names lead to the
        // same file, so a build that went by the written name would load that picture three times.
        written =
            QFile::link(folder.filePath(QStringLiteral("texture_0.png")), folder.filePath(QStringLiteral("alias.png")))
            && writeTextureList(folder, listed);
    });
    QVERIFY(written);

    const Qt3D::Model& model = *built.entity;
    QCOMPARE(model.textures().size(), 64);
    Qt3DRender::QAbstractTexture* picture = model.textures()[0];
    Qt3DRender::QAbstractTexture* standIn = model.textures()[3];
    QCOMPARE(picture->objectName(), QStringLiteral("Texture_0"));
    QCOMPARE(standIn->objectName(), QStringLiteral("Missing Texture"));
    for (int i = 0; i < 64; ++i)
        QCOMPARE(model.textures()[i].data(), i % 4 == 3 ? standIn : picture);
    auto* group = model.findChild<Qt3DCore::QEntity*>(QStringLiteral("Textures"));
    // Two textures in the group: the one picture and the one substitute, however often they are
    // listed.
    QCOMPARE(group->findChildren<Qt3DRender::QAbstractTexture*>(QString(), ::Qt::FindDirectChildrenOnly).size(), 2);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sampledTexture(*built.drawable(i)), picture);
    QCOMPARE(sampledTexture(*built.drawable(3)), standIn);

    const QStringList warnings = log.warnings();
    // Sixteen entries name the missing file, yet one warning is expected, for the first of them,
    // index 3.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].startsWith(QStringLiteral("Texture 3 \""))
                 && warnings[0].contains(QStringLiteral("missing.png")),
             qPrintable(warnings[0]));
}

void ModelBuildTest::texturesAreFlippedAsQt3DFlipsFiles()
{
    bool written = false;
    Built built({quad("A")}, [&](const QuadModelFolder& folder) {
        // One column, red on top and blue below, both opaque as qRgb() makes them. Flipped, the
        // blue row comes first in the bytes; without the flip the red one would, and textures
        // would appear upside down on the model.
        QImage picture(1, 2, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgb(255, 0, 0)); // top row
        picture.setPixel(0, 1, qRgb(0, 0, 255));
        written = picture.save(folder.filePath(QStringLiteral("texture_0.png")));
    });
    QVERIFY(written);
    auto* texture = qobject_cast<Qt3DRender::QTexture2D*>(built.entity->textures()[0].data());
    auto* image = qobject_cast<Qt3D::DecodedTextureImage*>(texture->textureImages().value(0));
    QVERIFY(image);
    // RGBA bytes, the bottom row first.
    QCOMPARE(image->data()->data().left(8), QByteArray::fromHex("0000ffffff0000ff"));
}

// Either separator ends a folder name, so a path written on Windows gives the same name on other
// platforms. In the mixed row the last separator is a backslash, after a slash further left. A
// path without separators comes back whole.
void ModelBuildTest::sceneNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("slashes") << "D:/avatars/cat/cat.model3.json"
                             << "cat.model3.json";
    QTest::newRow("backslashes") << "D:\\avatars\\cat\\cat.model3.json"
                                 << "cat.model3.json";
    QTest::newRow("mixed") << "D:/avatars\\cat.model3.json"
                           << "cat.model3.json";
    QTest::newRow("bare name") << "cat.model3.json"
                               << "cat.model3.json";
}

void ModelBuildTest::sceneNames()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(Qt3D::settingsFileName(path), name);
}

void ModelBuildTest::failingModelBuildsNoScene()
{
    Built built({quad("A")});
    QCOMPARE(built.scene.objectName(), QStringLiteral("Scene:quads.model3.json"));
    QCOMPARE(built.scene.sceneEntity()->objectName(), QStringLiteral("Pelora Scene"));
    QCOMPARE(built.scene.shaders().mainLayer->parent()->objectName(), QStringLiteral("Pelora Renderer"));
    QCOMPARE(built.scene.currentModel()->parent(), &built.scene);

    QSignalSpy changed(&built.scene, &Qt3D::Scene::currentModelChanged);
    // Setting the model that is already current is no change and sends nothing; null is accepted
    // and counts as one change.
    built.scene.setCurrentModel(built.scene.currentModel());
    QCOMPARE(changed.count(), 0);
    built.scene.setCurrentModel(nullptr);
    QCOMPARE(changed.count(), 1);

    // The exception leaves the whole expression, so a failed load yields no scene object that a
    // caller could go on to use.
    QVERIFY_EXCEPTION_THROWN(Qt3D::Scene(std::make_shared<Framework::Loader>("/nonexistent/none.model3.json")),
                             Framework::Exception);
}

QTEST_MAIN(ModelBuildTest)
#include "tst_model_build.moc"
