// A PeloraModel that loads its model through `src`: its own entity under the one it
// is given, the frame timer that keeps model and entity in step, repaint requests,
// reloading, and failed loads that keep the model it had.

#include "loaded_model.h"
#include "message_log.h"

#include <tarvik/model/model.h>
#include <tarvik/qml/pelora_items.h>
#include <tarvik/qml/pelora_model.h>
#include <tarvik/qt/qt_model.h>
#include <tarvik/qt3d/drawable_entity.h>
#include <tarvik/qt3d/model_entity.h>

#include <Qt3DCore/QEntity>
#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QLayer>
#include <Qt3DRender/QShaderProgram>

#include <QtTest>

#include <filesystem>

namespace Framework = Pelora::Tarvik::Framework;
namespace Qt3D = Pelora::Tarvik::Framework::Qt3D;
using namespace Pelora::Tarvik::Framework::Qml;
using QmlTypesTest::LoadedModel;
using QmlTypesTest::settingsPathOf;
using TestSupport::MessageLog;

namespace {

// The model entities and shader programs directly under `root`.
QList<Qt3D::Model*> modelEntitiesUnder(const Qt3DCore::QEntity& root)
{
    // Only direct children count, so a list of one means that exactly one model entity hangs on
    // `root` itself; an entity nested deeper would not hide behind the same number.
    return root.findChildren<Qt3D::Model*>(QString(), ::Qt::FindDirectChildrenOnly);
}

QStringList shaderNamesUnder(const Qt3DCore::QEntity& root)
{
    QStringList names;
    // Qt returns children in the order they were parented, so comparing this list with a literal
    // one checks the order of creation as well as the names.
    for (const QObject* program :
         root.findChildren<Qt3DRender::QShaderProgram*>(QString(), ::Qt::FindDirectChildrenOnly))
        names << program->objectName();
    return names;
}

// The vertex positions the face's entity was last given, as (x, y) pairs.
QVector<QPointF> facePositionsShown(const Qt3D::Model& entity)
{
    QVector<QPointF> positions;
    for (const Qt3D::Drawable* drawable : entity.drawables()) {
        if (drawable->id() != "ArtMeshFace")
            continue;
        // This search is recursive on purpose: the attribute may sit at some depth below the
        // drawable, under the geometry that holds it.
        for (const auto* attribute : drawable->findChildren<Qt3DRender::QAttribute*>()) {
            if (attribute->name() != "a_position")
                continue;
            const QByteArray data = attribute->buffer()->data();
            for (uint v = 0; v < attribute->count(); ++v) {
                // Vertex v starts at byteOffset + v * byteStride: with offset 0 and stride 8,
                // vertex 3 is read from byte 24. The attribute has to state its stride explicitly,
                // since a stride of 0 would give vertex 0 for every v.
                const auto* values = reinterpret_cast<const float*>(data.constData() + attribute->byteOffset()
                                                                    + v * attribute->byteStride());
                positions << QPointF(values[0], values[1]);
            }
        }
    }
    return positions;
}

// Reads the value the model currently has, not the override waiting to be applied, so the tests
// can tell an override that was merely set from one that a step has carried through. It needs a
// loaded model that has this parameter, because neither pointer is checked.
float angleX(const PeloraModel& model)
{
    return model.internalModel()->parameter("ParamAngleX")->value();
}

} // namespace

// Qt Test runs each private slot as a test and pairs `name_data()` with `name()` by name, running
// the test once per row. A renamed test therefore needs its data slot renamed too. There are no
// members, so no state passes from one test to the next.
class ModelLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void entityIsBuiltUnderTheGivenOne_data();
    void entityIsBuiltUnderTheGivenOne();
    void timerKeepsModelAndEntityInStep();
    void repaintRequestStepsAtOnce_data();
    void repaintRequestStepsAtOnce();
    void reloadReplacesModelItemsAndEntity();
    void entityMovesWithTheGivenOne();
    void failedLoadKeepsTheModel_data();
    void failedLoadKeepsTheModel();
    void failedFirstLoadLeavesNothing();
};

void ModelLoadingTest::entityIsBuiltUnderTheGivenOne_data()
{
    QTest::addColumn<bool>("entityFirst");
    QTest::newRow("entity, then src") << true;
    QTest::newRow("src, then entity") << false;
}

void ModelLoadingTest::entityIsBuiltUnderTheGivenOne()
{
    QFETCH(bool, entityFirst);
    TarvikTest::ModelFolderCopy copy;
    Qt3DCore::QEntity root;
    PeloraModel model;
    MessageLog log;
    // The entity goes in as a QObject pointer through the property system, as a QML binding would
    // hand it over, so the conversion to the property's own type is covered too.
    if (entityFirst)
        model.setProperty("entity", QVariant::fromValue<QObject*>(&root));
    model.setProperty("src", settingsPathOf(copy));
    // With the entity known first, setting `src` must already have built the model entity. In the
    // other order nothing may appear under `root` until the entity is given.
    QCOMPARE(modelEntitiesUnder(root).isEmpty(), !entityFirst);
    if (!entityFirst)
        model.setProperty("entity", QVariant::fromValue<QObject*>(&root));

    QCOMPARE(model.property("src").toString(), settingsPathOf(copy));
    QCOMPARE(model.entity(), &root);
    const QList<Qt3D::Model*> entities = modelEntitiesUnder(root);
    QCOMPARE(entities.size(), 1);
    QCOMPARE(entities[0]->objectName(), QStringLiteral("Pelora Model"));
    QCOMPARE(entities[0]->drawables().size(), int(model.internalModel()->model().drawables().size()));
    QCOMPARE(root.findChildren<Qt3DRender::QLayer*>(QString(), ::Qt::FindDirectChildrenOnly).size(), 1);
    // The comparison includes the order, so the shader programs must be parented to `root` in
    // exactly this sequence.
    QCOMPARE(shaderNamesUnder(root),
             (QStringList{"Default Shader", "Mask Shader", "Masked Shader", "Inv Masked Shader"}));
    // The log was opened before either property was set, so one line means one construction in
    // both orders: the second assignment completes the pair and does not build the entity twice.
    QCOMPARE(log.debugLines().filter("create pelora entity. parent:").size(), 1);
}

void ModelLoadingTest::timerKeepsModelAndEntityInStep()
{
    LoadedModel loaded;
    Qt3DCore::QEntity root;
    loaded.model().setEventEnabled(false);
    loaded.model().setEntity(&root);
    const Qt3D::Model& entity = *modelEntitiesUnder(root).first();
    // A snapshot by value, taken before the override, so later changes to the buffers cannot alter
    // it.
    const QVector<QPointF> built = facePositionsShown(entity);
    QVERIFY(!built.isEmpty());

    loaded.model().setParameterValue("ParamAngleX", 30);
    // Only the timer steps the model here; the override reaches the core on a step.
    QTRY_COMPARE(angleX(loaded.model()), 30.0f);
    // QTRY_COMPARE runs the event loop and evaluates both sides again until they match or its
    // timeout ends, which is what gives the timer a chance to fire. The entity gets its own wait,
    // so the test does not ask for parameter and vertex buffers to change in the same event.
    QTRY_COMPARE(facePositionsShown(entity), QmlTypesTest::vertexPositions(loaded.framework(), "ArtMeshFace"));
    // Entity and model would also agree if neither had moved; differing from the snapshot proves
    // that the angle really deformed the face.
    QVERIFY(facePositionsShown(entity) != built);
    QVERIFY((*loaded.framework().motionManager())->GetUserTimeSeconds() > 0);
}

void ModelLoadingTest::repaintRequestStepsAtOnce_data()
{
    QTest::addColumn<bool>("withEntity");
    QTest::newRow("no entity") << false;
    QTest::newRow("own entity") << true;
}

void ModelLoadingTest::repaintRequestStepsAtOnce()
{
    QFETCH(bool, withEntity);
    LoadedModel loaded;
    Qt3DCore::QEntity root;
    if (withEntity)
        loaded.model().setEntity(&root);
    loaded.model().setEventEnabled(false);
    loaded.model().setParameterValue("ParamAngleX", 30);
    if (!withEntity) {
        // qWait keeps processing events, so a timer that was running would have stepped the model
        // within this time and made the next comparison fail.
        QTest::qWait(100); // without an entity there is no timer to step the model
        QCOMPARE(angleX(loaded.model()), 0.0f);
    }

    // No event loop runs between setting the override and this signal when there is an entity, so
    // its timer cannot have made the step. Only the signal's handler can.
    emit loaded.qtModel().requestRepaint();
    // A plain QCOMPARE, not QTRY_COMPARE: the step has to be finished when the emit returns, so a
    // queued connection would fail here.
    QCOMPARE(angleX(loaded.model()), 30.0f);
    if (withEntity)
        QCOMPARE(facePositionsShown(*modelEntitiesUnder(root).first()),
                 QmlTypesTest::vertexPositions(loaded.framework(), "ArtMeshFace"));
}

void ModelLoadingTest::reloadReplacesModelItemsAndEntity()
{
    LoadedModel loaded;
    Qt3DCore::QEntity root;
    loaded.model().setEntity(&root);
    // QPointer becomes null when its object is destroyed. The checks below thus show that the old
    // model and entity are gone when setSrc returns, with no deferred deletion left for the event
    // loop.
    QPointer<Framework::Qt::Model> previousModel = loaded.model().internalModel();
    QPointer<Qt3D::Model> previousEntity = modelEntitiesUnder(root).first();
    const QList<PeloraParameter*> previousItems = loaded.model().parameters();
    const QList<PeloraMotion*> previousMotions = loaded.model().motions();

    TarvikTest::ModelFolderCopy other;
    loaded.model().setSrc(settingsPathOf(other));
    QCOMPARE(loaded.model().src(), settingsPathOf(other));
    QVERIFY(!previousModel);
    QVERIFY(!previousEntity);
    // These loops read the old items after the reload, so the reload must detach them from the
    // model without deleting them at once.
    for (const QObject* item : previousItems)
        QCOMPARE(item->parent(), nullptr);
    for (const QObject* item : previousMotions)
        QCOMPARE(item->parent(), nullptr);
    const QList<PeloraParameter*> items = loaded.model().parameters();
    QCOMPARE(items.size(), previousItems.size());
    // The old items are still alive here, so a new item cannot have been given a freed address,
    // and a pointer found in both lists would mean real reuse.
    for (PeloraParameter* item : items)
        QVERIFY(!previousItems.contains(item));

    // One entity and four shader programs, not two and eight: what the first load put under `root`
    // has to leave before the new set is counted.
    QCOMPARE(modelEntitiesUnder(root).size(), 1);
    QCOMPARE(shaderNamesUnder(root).size(), 4);
    loaded.model().setEventEnabled(false);
    loaded.model().setParameterValue("ParamAngleX", 30);
    QTRY_COMPARE(angleX(loaded.model()), 30.0f); // the timer steps the new model
}

void ModelLoadingTest::entityMovesWithTheGivenOne()
{
    LoadedModel loaded;
    Qt3DCore::QEntity first;
    Qt3DCore::QEntity second;
    loaded.model().setEntity(&first);
    loaded.model().setEntity(&second);
    // children() covers everything under the entity, so the layer and the shader programs have to
    // go along with the model entity.
    QVERIFY(first.children().isEmpty());
    QCOMPARE(modelEntitiesUnder(second).size(), 1);
    QCOMPARE(shaderNamesUnder(second).size(), 4);

    // A null entity takes the drawn model down without building a replacement elsewhere.
    loaded.model().setEntity(nullptr);
    QVERIFY(second.children().isEmpty());
}

void ModelLoadingTest::failedLoadKeepsTheModel_data()
{
    QTest::addColumn<QString>("file");     // the file of the copy to break, "" for none
    QTest::addColumn<QByteArray>("bytes"); // what it then holds; null: it is removed
    QTest::addColumn<QString>("path");     // what `src` is given, when not the copy's settings
    // Matched as the start of the error, so a row can stop before text that varies, such as the
    // path of the temporary copy or a version number.
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing settings file") << "" << QByteArray() << "/nowhere/none.model3.json"
                                           << "File not exist! path/nowhere/none.model3.json";
    QTest::newRow("empty path") << "" << QByteArray() << ""
                                << "Path is empty!";
    QTest::newRow("settings that are no JSON") << "testmodel.model3.json" << QByteArray("{{{") << ""
                                               << "";
    QTest::newRow("missing moc3") << "testmodel.moc3" << QByteArray() << ""
                                  << "File not exist! path:";
    // The core's own reason follows the framework's text.
    QTest::newRow("moc3 without its signature") << "testmodel.moc3" << QByteArray("not a moc at all") << ""
                                                << "Null MOC! (mrlReviveMocInPlace: \"size\" is invalid.)";
    // These 4 + 256 = 260 bytes are still turned down for their size. The next two rows hold 5 +
    // 2043 = 2048 bytes, which gets them past that check to the later reasons.
    QTest::newRow("moc3 that does not revive") << "testmodel.moc3" << QByteArray("MOC3").append(256, '\x7f') << ""
                                               << "Null MOC! (mrlReviveMocInPlace: \"size\" is invalid.)";
    QTest::newRow("moc3 of a later version")
        << "testmodel.moc3" << QByteArray("MOC3\x7f").append(2043, '\0') << ""
        << "Null MOC! (mrlReviveMocInPlace is failed. The Core unsupport later than moc3 ver:";
    QTest::newRow("moc3 with empty tables") << "testmodel.moc3" << QByteArray("MOC3\x01").append(2043, '\0') << ""
                                            << "Null MOC! (mrlReviveMocInPlace is failed. Malformed moc3 file: ";
}

void ModelLoadingTest::failedLoadKeepsTheModel()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    TarvikTest::ModelFolderCopy broken;
    // Rows that name a file replace `path` with the settings of the broken copy; the others keep
    // the path from the row and leave the copy whole.
    if (!file.isEmpty()) {
        path = settingsPathOf(broken);
        // isNull and not isEmpty: only the null array stands for removal, while an empty but
        // non-null one would be written out as the file's contents.
        if (bytes.isNull())
            std::filesystem::remove(broken.file(file.toStdString()));
        else
            broken.write(file.toStdString(), bytes.toStdString());
    }

    LoadedModel loaded;
    Qt3DCore::QEntity root;
    loaded.model().setEntity(&root);
    Framework::Qt::Model* shown = loaded.model().internalModel();
    QPointer<Qt3D::Model> entity = modelEntitiesUnder(root).first();
    const QList<PeloraParameter*> items = loaded.model().parameters();
    // The spy and the log start after the first load succeeded, so they count only what the
    // failing load causes.
    QSignalSpy errors(&loaded.model(), &PeloraModel::loadErrorChanged);
    MessageLog log;

    loaded.model().setProperty("src", path);
    const QString error = loaded.model().property("loadError").toString();
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.startsWith(reason), qPrintable(error));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(log.warnings(), QStringList{QStringLiteral("The model %1 could not be loaded: %2").arg(path, error)});

    // The same pointers as before, not equal copies: a failed load must leave model, items and
    // entity untouched instead of rebuilding them.
    QCOMPARE(loaded.model().internalModel(), shown);
    QCOMPARE(loaded.model().src(), loaded.settingsPath());
    QCOMPARE(loaded.model().parameters(), items);
    QVERIFY(entity);
    QCOMPARE(modelEntitiesUnder(root).size(), 1);

    // `src` already holds this path, since the failed load did not change it. Setting it again
    // must still clear the error, which is the second loadErrorChanged.
    loaded.model().setSrc(loaded.settingsPath());
    QCOMPARE(loaded.model().loadError(), QString());
    QCOMPARE(errors.count(), 2);
}

void ModelLoadingTest::failedFirstLoadLeavesNothing()
{
    Qt3DCore::QEntity root;
    PeloraModel model;
    model.setEntity(&root);
    MessageLog log;
    model.setSrc("/nowhere/none.model3.json");
    QCOMPARE(model.internalModel(), nullptr);
    QCOMPARE(model.src(), QString());
    QVERIFY(!model.loadError().isEmpty());
    // The entity was given first, so a build was possible; a failed load must not leave a layer or
    // shader programs behind either.
    QVERIFY(root.children().isEmpty());
    QCOMPARE(log.warnings().size(), 1);
}

// The Q_OBJECT class lives in this .cpp, so its moc output has to be included after the class;
// without that the metaobject code would be missing at link time.
QTEST_MAIN(ModelLoadingTest)
#include "tst_model_loading.moc"
