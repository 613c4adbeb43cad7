// The item types: each reads and drives one element of its parent's model, found
// anew on every access; a connection that names nothing, or a parent without a
// model, gives defaults instead of an exception.

#include "loaded_model.h"
#include "message_log.h"

#include <mirell_core/mirell_core.h>
#include <tarvik/model/model.h>
#include <tarvik/qml/pelora_items.h>
#include <tarvik/qml/pelora_model.h>
#include <tarvik/qt/qt_model.h>
#include <tarvik/qt/qt_model_children.h>

#include <QtTest>

#include <memory>

namespace Core = Pelora::Mirell::Core;
namespace Framework = Pelora::Tarvik::Framework;
namespace QtModel = Pelora::Tarvik::Framework::Qt;
using namespace Pelora::Tarvik::Framework::Qml;
using QmlTypesTest::LoadedModel;
using TestSupport::MessageLog;

namespace {

using PropertyMap = QList<QPair<const char*, const char*>>; // item property, element property

// Which property of its element each item property shows.
PropertyMap shownProperties(const QString& kind)
{
    // The names differ only for the bounds: the item's "max" shows the element's "maxValue", and
    // "min" shows "minValue".
    if (kind == "parameter")
        return {{"value", "value"},  {"name", "name"},   {"id", "id"}, {"defaultValue", "defaultValue"},
                {"max", "maxValue"}, {"min", "minValue"}};
    if (kind == "part")
        return {{"opacity", "opacity"}, {"name", "name"}, {"id", "id"}};
    if (kind == "drawable")
        return {{"opacity", "opacity"}, {"id", "id"}, {"drawOrder", "drawOrder"}, {"renderOrder", "renderOrder"}};
    // Motions and expressions share this list, and any kind not handled above also ends up here.
    return {{"path", "path"}, {"file", "file"}, {"index", "index"}};
}

// The parent owns the item; without a parent the caller has to. A kind not matched by name gives
// an expression.
QObject* makeItem(const QString& kind, const QVariant& connection, QObject* parent)
{
    QObject* item = nullptr;
    if (kind == "parameter")
        item = new PeloraParameter(parent);
    else if (kind == "part")
        item = new PeloraPart(parent);
    else if (kind == "drawable")
        item = new PeloraDrawable(parent);
    else if (kind == "motion")
        item = new PeloraMotion(parent);
    else
        item = new PeloraExpression(parent);
    // Set by property name, so one call serves all kinds: parameters, parts and drawables take an
    // id, motions and expressions an index.
    item->setProperty("connection", connection);
    return item;
}

const QStringList itemKinds{"parameter", "part", "drawable", "motion", "expression"};

// Finds the expected element without going through the item under test. The type is part of the
// search, so a parameter and a part with the same id are not confused.
QObject* elementOf(const QtModel::Model& model, const QString& kind, const QVariant& connection)
{
    if (kind == "parameter")
        return model.findChild<QtModel::Parameter*>(connection.toString());
    if (kind == "part")
        return model.findChild<QtModel::Part*>(connection.toString());
    if (kind == "drawable")
        return model.findChild<QtModel::Drawable*>(connection.toString());
    if (kind == "motion")
        return model.findChildren<QtModel::Motion*>().value(connection.toInt());
    return model.findChildren<QtModel::Expression*>().value(connection.toInt());
}

// Reads every property the item declares itself, writes every writable one but the
// connection, and starts it when it can be started.
void exercise(QObject& item)
{
    const QMetaObject& meta = *item.metaObject();
    // Starts at the properties of the item's own class, which leaves out objectName from QObject.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QVariant value = property.read(&item);
        // Writes back the value just read. The connection is left out so that the item goes on
        // naming the same element throughout.
        if (property.isWritable() && QByteArray(property.name()) != "connection")
            property.write(&item, value);
    }
    // Not every kind can be started, so the method is looked up by its signature first.
    if (meta.indexOfMethod("start()") >= 0)
        QMetaObject::invokeMethod(&item, "start");
}

void compareWithDefaults(const QObject& item)
{
    const QMetaObject& meta = *item.metaObject();
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (QByteArray(property.name()) == "connection")
            continue;
        // A variant made from a type and a null pointer holds that type's default value, such as 0
        // for a float or an empty QString, so one comparison fits every property.
        QCOMPARE(property.read(&item), QVariant(property.userType(), nullptr));
    }
}

} // namespace

class PeloraItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheConnectedElement_data();
    void readsTheConnectedElement();
    void parameterWriteMovesTheModel();
    void partOpacityWrite();
    void connectionThatNamesNothing_data();
    void connectionThatNamesNothing();
    void parentWithoutModel_data();
    void parentWithoutModel();
    void motionsAndExpressionsStart();
};

// ParamArmLA is the id of both a parameter and a part, so its two rows check that an item finds
// the element of its own kind.
void PeloraItemsTest::readsTheConnectedElement_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("connection");
    QTest::newRow("parameter") << "parameter" << QVariant("ParamAngleX");
    QTest::newRow("parameter with a part of the same id") << "parameter" << QVariant("ParamArmLA");
    QTest::newRow("part") << "part" << QVariant("PartHead");
    QTest::newRow("part with a parameter of the same id") << "part" << QVariant("ParamArmLA");
    QTest::newRow("drawable") << "drawable" << QVariant("ArtMeshFace");
    QTest::newRow("first motion") << "motion" << QVariant(0);
    QTest::newRow("last motion") << "motion" << QVariant(3);
    QTest::newRow("second expression") << "expression" << QVariant(1);
}

void PeloraItemsTest::readsTheConnectedElement()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, connection);
    LoadedModel loaded;
    MessageLog log;
    QObject* item = makeItem(kind, connection, &loaded.model());
    const QObject* element = elementOf(loaded.qtModel(), kind, connection);
    QVERIFY(element);
    for (const auto& [itemProperty, elementProperty] : shownProperties(kind)) {
        const QVariant shown = item->property(itemProperty);
        // Reading a property name that does not exist gives an invalid variant. Without this check
        // a misspelt name on both sides could compare as equal.
        QVERIFY2(shown.isValid(), itemProperty);
        QCOMPARE(shown, element->property(elementProperty));
    }
    QCOMPARE(log.warnings(), QStringList());
}

void PeloraItemsTest::parameterWriteMovesTheModel()
{
    LoadedModel loaded;
    Framework::Model& model = loaded.framework();
    // Brings the vertex positions up to date first, so that the resting shape is a true starting
    // point.
    Core::mrlUpdateModel(model.coreModel());
    const auto resting = QmlTypesTest::vertexPositions(model, "ArtMeshFace");
    QVERIFY(!resting.empty());

    // The item lives on the stack but has the model as parent. It is declared after the model, so
    // it is destroyed first and leaves the parent's child list before the parent deletes its
    // children.
    PeloraParameter item(&loaded.model());
    item.setConnection("ParamAngleX");
    QtModel::Parameter* parameter = loaded.qtModel().parameter("ParamAngleX");
    QSignalSpy changed(parameter, &QtModel::Parameter::valueChanged);
    item.setProperty("value", 1000.0f); // clamped to the maximum
    QCOMPARE(item.value(), parameter->maxValue());
    // The framework's own view is read as well, which shows that the write went past the item and
    // the Qt parameter.
    QCOMPARE(QmlTypesTest::parameterView(model, "ParamAngleX")->value(), parameter->maxValue());
    QCOMPARE(changed.count(), 1);
    item.setValue(1000.0f);
    QCOMPARE(changed.count(), 1); // the same clamped value again changes nothing

    // Setting a parameter does not move vertices by itself; the core works them out in this
    // update, so the comparison has to come after it.
    Core::mrlUpdateModel(model.coreModel());
    QVERIFY(QmlTypesTest::vertexPositions(model, "ArtMeshFace") != resting);
}

void PeloraItemsTest::partOpacityWrite()
{
    LoadedModel loaded;
    PeloraPart item(&loaded.model());
    item.setConnection("PartHead");
    QtModel::Part* part = loaded.qtModel().part("PartHead");
    QSignalSpy changed(part, &QtModel::Part::opacityChanged);
    item.setProperty("opacity", 0.25f);
    // Checked on the element first and then through the item, so a value kept only in the item
    // would not pass.
    QCOMPARE(part->opacity(), 0.25f);
    QCOMPARE(item.opacity(), 0.25f);
    QCOMPARE(changed.count(), 1);
}

// Both connections of a row name nothing. The second one lets the test see whether a changed
// connection is reported again.
void PeloraItemsTest::connectionThatNamesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("connection");
    QTest::addColumn<QVariant>("otherConnection");
    QTest::addColumn<QString>("warning");
    QTest::newRow("parameter") << "parameter" << QVariant("ParamNothing") << QVariant("ParamNone")
                               << "Parameter not found! ID:ParamNothing";
    // PartHead does exist, but as a part, so a parameter item must not find it.
    QTest::newRow("parameter by a part's id")
        << "parameter" << QVariant("PartHead") << QVariant("PartBody") << "Parameter not found! ID:PartHead";
    QTest::newRow("empty id") << "parameter" << QVariant("") << QVariant("ParamNone") << "Parameter not found! ID:";
    QTest::newRow("part") << "part" << QVariant("PartNothing") << QVariant("PartNone")
                          << "Part not found! ID:PartNothing";
    QTest::newRow("drawable") << "drawable" << QVariant("ArtMeshNothing") << QVariant("ArtMeshNone")
                              << "Drawable not found! ID:ArtMeshNothing";
    // The model has four motions, at indices 0 to 3, so 4 is the first index past the end.
    QTest::newRow("motion past the end") << "motion" << QVariant(4) << QVariant(99) << "Motion not found! Index:4";
    QTest::newRow("negative motion") << "motion" << QVariant(-1) << QVariant(4) << "Motion not found! Index:-1";
    QTest::newRow("expression past the end")
        << "expression" << QVariant(2) << QVariant(3) << "Expression not found! Index:2";
}

void PeloraItemsTest::connectionThatNamesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, connection);
    QFETCH(QVariant, otherConnection);
    QFETCH(QString, warning);
    LoadedModel loaded;
    QObject* item = makeItem(kind, connection, &loaded.model());
    // Made after the item, so the warning counted below comes from using the item, not from
    // setting its connection.
    MessageLog log;

    // Each call reads every property and writes or starts where it can, so two calls give many
    // chances to repeat the warning.
    exercise(*item);
    exercise(*item);
    compareWithDefaults(*item);
    QCOMPARE(log.warnings(), QStringList{warning}); // once, however often it is read

    item->setProperty("connection", otherConnection);
    exercise(*item);
    // The log still holds the first warning, so one more for the new connection makes two.
    QCOMPARE(log.warnings().size(), 2); // another connection is another failure
}

void PeloraItemsTest::parentWithoutModel_data()
{
    QTest::addColumn<QString>("parent");
    QTest::newRow("no parent") << "";
    QTest::newRow("a parent without internalModel") << "QObject";
    QTest::newRow("a PeloraModel without a model") << "PeloraModel";
}

void PeloraItemsTest::parentWithoutModel()
{
    QFETCH(QString, parent);
    std::unique_ptr<QObject> owner;
    if (parent == "QObject")
        owner = std::make_unique<QObject>();
    else if (parent == "PeloraModel")
        owner = std::make_unique<PeloraModel>();

    for (const QString& kind : itemKinds) {
        // The id or index hardly matters here, as there is no model to search. The item is
        // destroyed at the end of each pass, before its owner, so it is not deleted twice.
        std::unique_ptr<QObject> item(makeItem(
            kind, kind == "motion" || kind == "expression" ? QVariant(0) : QVariant("ParamAngleX"), owner.get()));
        MessageLog log;
        // Reading comes before exercise() because it must stay quiet, while the writes and starts
        // in exercise() are what get reported.
        compareWithDefaults(*item);
        QCOMPARE(log.warnings(), QStringList()); // waiting for a model is no failure
        exercise(*item);
        exercise(*item);
        // A change that goes nowhere is reported, once.
        const bool changes = item->metaObject()->indexOfMethod("start()") >= 0 || kind == "parameter" || kind == "part";
        // Parameters and parts can be written and motions and expressions started, so these four
        // give one warning even after two rounds. A drawable changes nothing and gives none.
        QCOMPARE(log.warnings().size(), changes ? 1 : 0);
        if (changes)
            QVERIFY2(log.warnings().first().contains("has no model"), qPrintable(log.warnings().first()));
    }
}

void PeloraItemsTest::motionsAndExpressionsStart()
{
    LoadedModel loaded;
    Framework::Model& model = loaded.framework();
    // The motion manager must be idle beforehand, or the check after start would pass without the
    // item having done anything.
    QVERIFY((*model.motionManager())->IsFinished());
    PeloraMotion motion(&loaded.model());
    motion.setConnection(3);
    QMetaObject::invokeMethod(&motion, "start");
    QVERIFY(!(*model.motionManager())->IsFinished());

    PeloraExpression expression(&loaded.model());
    expression.setConnection(1);
    QMetaObject::invokeMethod(&expression, "start");
    // Keeps the expression together with the handle of its start, so that a later start of the
    // same expression can be told apart.
    const Framework::CurrentExpression started = model.currentExpression();
    QCOMPARE(started.expression, model.expressions()[1].get());
    QMetaObject::invokeMethod(&expression, "start"); // already the current one: nothing
    // Comparing the expression alone would not reveal a restart; the unchanged handle shows that
    // the second call started nothing.
    QCOMPARE(model.currentExpression().handle, started.handle);

    // Only a repeat of the current expression is ignored: a different one has to take its place.
    PeloraExpression other(&loaded.model());
    other.setConnection(0);
    other.start();
    QCOMPARE(model.currentExpression().expression, model.expressions()[0].get());
}

QTEST_MAIN(PeloraItemsTest)
#include "tst_pelora_items.moc"
