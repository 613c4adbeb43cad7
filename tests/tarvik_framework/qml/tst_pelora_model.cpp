// PeloraModel around a model it holds: the item lists and their reuse, mask and
// blend usage, parameter overrides with and without the upper-case id conversion,
// hasParameter, statistics, a model given from outside, and life without a model.

#include "legacy_id_model.h"
#include "loaded_model.h"
#include "message_log.h"
#include "quad_model.h"

#include <mirell_core/mirell_core.h>
#include <tarvik/model/loader.h>
#include <tarvik/model/model.h>
#include <tarvik/qml/pelora_items.h>
#include <tarvik/qml/pelora_model.h>
#include <tarvik/qml/version2_id.h>
#include <tarvik/qt/pelora_statistics.h>
#include <tarvik/qt/qt_model.h>
#include <tarvik/qt/qt_model_children.h>

#include <QQmlEngine>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <memory>

namespace Framework = Pelora::Tarvik::Framework;
namespace QtModel = Pelora::Tarvik::Framework::Qt;
using namespace Pelora::Tarvik::Framework::Qml;
using QmlTypesTest::LoadedModel;
using TestSupport::MessageLog;

namespace {

// A PeloraModel that has loaded the folder with upper-case parameter ids.
struct LegacyModel
{
    // Fails the test (QVERIFY) when the folder does not load.
    LegacyModel()
    {
        model.setSrc(folder.settingsPath());
        QVERIFY2(model.internalModel(), qPrintable(model.loadError()));
    }

    // Declared before `model`, so it is built first and destroyed last: the files exist for as
    // long as the model loaded from them.
    const QmlTypesTest::LegacyIdModelFolder folder;
    PeloraModel model;
};

// A list property of the model (`parameters`, `motions`, ...) read the way QML reads it.
QList<QObject*> listOf(PeloraModel& model, const char* list)
{
    QList<QObject*> items;
    // QSequentialIterable walks the list inside the variant without knowing its element type, so
    // one helper serves all the list properties. Each call goes through the property's getter
    // again, which is what the reuse tests rely on.
    const QVariant value = model.property(list);
    for (const QVariant& item : value.value<QSequentialIterable>())
        items << item.value<QObject*>();
    return items;
}

// A QList of derived pointers does not convert to a QList of QObject pointers, even though the
// pointers do. Copying through the iterators converts them one by one and keeps the order.
template <typename Element>
QList<QObject*> asObjects(const QList<Element*>& elements)
{
    return QList<QObject*>(elements.begin(), elements.end());
}

// The Qt objects a list shows, in model order.
QList<QObject*> elementsOf(const QtModel::Model& model, const QString& list)
{
    // findChildren follows the order in which the children were parented. The tests compare these
    // lists by position, so that order is part of what they check.
    if (list == "parameters")
        return asObjects(model.findChildren<QtModel::Parameter*>());
    if (list == "parts")
        return asObjects(model.findChildren<QtModel::Part*>());
    if (list == "drawables")
        return asObjects(model.findChildren<QtModel::Drawable*>());
    if (list == "motions")
        return asObjects(model.findChildren<QtModel::Motion*>());
    // Whatever is not one of the names above ends up here, so a new list name in a data function
    // needs its own branch first.
    return asObjects(model.findChildren<QtModel::Expression*>());
}

// All quads made here cover the same square, from -0.5 to 0.5 on both axes, and differ only in id,
// flags and masks.
RenderTest::Quad quad(const char* id, std::uint8_t flags = 0, std::vector<int> masks = {})
{
    RenderTest::Quad result;
    result.id = id;
    result.area = QRectF(-0.5, -0.5, 1, 1);
    result.colour = ::Qt::red;
    result.constantFlags = flags;
    result.masks = std::move(masks);
    return result;
}

} // namespace

// There are no members and no init or cleanup slots: the tests build what they need on their own
// stack, so they can run singly and in any order.
class PeloraModelTest : public QObject
{
    Q_OBJECT

private slots:
    void listsReuseTheirItems_data();
    void listsReuseTheirItems();
    void listsKeepHandMadeItems();
    void addedMotionGetsOneNewItem();
    void maskAndBlendUsage_data();
    void maskAndBlendUsage();
    void parameterOverrides_data();
    void parameterOverrides();
    void overrideReachesTheCoreOnTheNextFrame();
    void hasParameter_data();
    void hasParameter();
    void version2Ids_data();
    void version2Ids();
    void statisticsAreNewOnEveryRead();
    void modelGivenFromOutside();
    void withoutModel();
    void itemsListLeavesParentsAlone();
};

void PeloraModelTest::listsReuseTheirItems_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("key"); // the property an item and its element share
    // Parameters, parts and drawables are matched by id, while motions and expressions are matched
    // by their index.
    for (const char* list : {"parameters", "parts", "drawables"})
        QTest::newRow(list) << QString(list) << QStringLiteral("id");
    for (const char* list : {"motions", "expressions"})
        QTest::newRow(list) << QString(list) << QStringLiteral("index");
}

void PeloraModelTest::listsReuseTheirItems()
{
    QFETCH(QString, list);
    QFETCH(QString, key);
    LoadedModel loaded;
    const QList<QObject*> elements = elementsOf(loaded.qtModel(), list);
    // An empty list would pass the loop below without checking anything.
    QVERIFY(!elements.isEmpty());

    const QList<QObject*> first = listOf(loaded.model(), qPrintable(list));
    QCOMPARE(first.size(), elements.size());
    for (int i = 0; i < first.size(); ++i) {
        // The items are children of the PeloraModel, which owns them.
        QCOMPARE(first[i]->parent(), &loaded.model());
        QCOMPARE(first[i]->property(qPrintable(key)), elements[i]->property(qPrintable(key)));
    }
    const int children = loaded.model().children().size();
    // Comparing lists of pointers asks for the same objects in the same order, not for new items
    // that look alike.
    QCOMPARE(listOf(loaded.model(), qPrintable(list)), first);
    QCOMPARE(loaded.model().children().size(), children); // the second read made nothing
}

void PeloraModelTest::listsKeepHandMadeItems()
{
    LoadedModel loaded;
    // Parented to the model before the list is first read, as an item declared by hand would be,
    // so the list has to find it there.
    auto* handMade = new PeloraParameter(&loaded.model());
    handMade->setConnection("ParamAngleY");
    auto* dangling = new PeloraParameter(&loaded.model());
    dangling->setConnection("ParamNothing");
    MessageLog log;

    const QList<PeloraParameter*> items = loaded.model().parameters();
    // The hand-made item takes the place of the one for ParamAngleY, while the dangling one
    // matches nothing and comes on top. With three parameters that makes two existing items plus
    // two new ones, four in all.
    QCOMPARE(items.size(), loaded.qtModel().findChildren<QtModel::Parameter*>().size() + 1);
    // Existing children come first, in child order, ahead of the items the list makes itself.
    QCOMPARE(items[0], handMade);
    QCOMPARE(items[1], dangling); // an existing child is listed even when it shows nothing
    int showingAngleY = 0;
    for (const PeloraParameter* item : items)
        showingAngleY += item->connection() == "ParamAngleY";
    QCOMPARE(showingAngleY, 1);
    QCOMPARE(log.warnings(), QStringList()); // making the list reads no item property
}

void PeloraModelTest::addedMotionGetsOneNewItem()
{
    LoadedModel loaded;
    // Reading the list here creates the items for the present motions, so that the later read has
    // something to reuse.
    const QList<PeloraMotion*> before = loaded.model().motions();
    const QString added = QString::fromStdString(loaded.copy().file("motions/idle_01.motion3.json").string());
    loaded.model().addMotion(added);

    const QList<PeloraMotion*> after = loaded.model().motions();
    QCOMPARE(after.mid(0, before.size()), before);
    QCOMPARE(after.size(), before.size() + 1);
    // Motions are connected by index, counted from zero, so the new one gets the old size: after
    // two motions with 0 and 1 it is 2.
    QCOMPARE(after.last()->connection(), before.size());
    QCOMPARE(after.last()->index(), before.size());
    QCOMPARE(after.last()->path(), loaded.qtModel().findChildren<QtModel::Motion*>().last()->path());

    MessageLog log;
    // The log is opened just before this call, so the one warning belongs to the failed add, which
    // must not leave an extra item either.
    loaded.model().addMotion(QStringLiteral("/nowhere/none.motion3.json"));
    QCOMPARE(log.warnings().size(), 1);
    QCOMPARE(loaded.model().motions(), after);
}

void PeloraModelTest::maskAndBlendUsage_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<bool>("hasMask");
    QTest::addColumn<bool>("hasBlend");
    QTest::newRow("normal") << 0 << false << false << false;
    QTest::newRow("clipped") << 0 << true << true << false;
    QTest::newRow("inverted clip") << int(Pelora::Mirell::Core::mrlFlagInvertedMask) << true << true << false;
    // The flag alone does not count as a mask: hasMask depends on whether the drawable has masks,
    // and the flag only says how they would be used.
    QTest::newRow("inverted flag, no mask")
        << int(Pelora::Mirell::Core::mrlFlagInvertedMask) << false << false << false;
    QTest::newRow("additive") << int(Pelora::Mirell::Core::mrlFlagBlendAdd) << false << false << true;
    QTest::newRow("multiplicative") << int(Pelora::Mirell::Core::mrlFlagBlendMultiply) << false << false << true;
    // A constant flag that concerns neither masks nor blending must leave both answers false, so
    // testing the flags for non-zero would not do.
    QTest::newRow("double-sided") << int(Pelora::Mirell::Core::mrlFlagDoubleSided) << false << false << false;
}

void PeloraModelTest::maskAndBlendUsage()
{
    QFETCH(int, flags);
    QFETCH(bool, clipped);
    QFETCH(bool, hasMask);
    QFETCH(bool, hasBlend);
    // Masks are given as indexes into this list, so 0 names the quad "Mask", which must stay
    // first.
    const RenderTest::QuadModelFolder folder(
        {quad("Mask"), quad("Drawn", std::uint8_t(flags), clipped ? std::vector<int>{0} : std::vector<int>{})});
    PeloraModel model;
    model.setSrc(folder.settingsPath());
    QVERIFY2(model.internalModel(), qPrintable(model.loadError()));
    QCOMPARE(model.property("hasMask").toBool(), hasMask);
    QCOMPARE(model.property("hasBlend").toBool(), hasBlend);
}

void PeloraModelTest::parameterOverrides_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("convert");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("weight"); // NaN: the call without a weight
    QTest::addColumn<QString>("overridden");
    QTest::addColumn<float>("expected");
    // NaN marks the rows that call the overload without a weight. A number such as 0 or 1 could
    // not do so, because it might itself be a weight under test.
    const float noWeight = std::nanf("");
    QTest::newRow("own id") << "PARAM_ANGLE_X" << false << 10.0f << noWeight << "PARAM_ANGLE_X" << 10.0f;
    QTest::newRow("own id, conversion on") << "PARAM_ANGLE_X" << true << 10.0f << noWeight << "PARAM_ANGLE_X" << 10.0f;
    QTest::newRow("current-style id converted")
        << "ParamAngleX" << true << 10.0f << noWeight << "PARAM_ANGLE_X" << 10.0f;
    QTest::newRow("current-style id, conversion off") << "ParamAngleX" << false << 10.0f << noWeight << "" << 0.0f;
    QTest::newRow("underscored id converted")
        << "Param_Eye_L_Open" << true << 0.5f << noWeight << "PARAM_EYE_L_OPEN" << 0.5f;
    // The weight blends from the current value, 0 here, towards the given one: 0 * 0.75 + 10 *
    // 0.25 = 2.5.
    QTest::newRow("weighted from the current value")
        << "ParamAngleX" << true << 10.0f << 0.25f << "PARAM_ANGLE_X" << 2.5f;
    QTest::newRow("weight 1") << "ParamAngleX" << true << -7.0f << 1.0f << "PARAM_ANGLE_X" << -7.0f;
    // The parameter's range ends at 30, so 100 is stored as 30 when it is set, before a frame step
    // is made.
    QTest::newRow("clamped to the range") << "ParamAngleX" << true << 100.0f << noWeight << "PARAM_ANGLE_X" << 30.0f;
    QTest::newRow("unknown id") << "ParamNothing" << true << 10.0f << noWeight << "" << 0.0f;
    QTest::newRow("empty id") << "" << true << 10.0f << noWeight << "" << 0.0f;
}

void PeloraModelTest::parameterOverrides()
{
    QFETCH(QString, id);
    QFETCH(bool, convert);
    QFETCH(float, value);
    QFETCH(float, weight);
    QFETCH(QString, overridden);
    QFETCH(float, expected);
    LegacyModel legacy;
    PeloraModel& model = legacy.model;
    model.setProperty("autoConvertIdVer2", convert);
    MessageLog log;

    // Called by name, as from QML. moc lists a method once more for each default argument that can
    // be left out, so the call with two arguments finds its own signature. The type names in Q_ARG
    // have to match the declaration.
    if (std::isnan(weight))
        QMetaObject::invokeMethod(&model, "setParameterValue", Q_ARG(QString, id), Q_ARG(float, value));
    else
        QMetaObject::invokeMethod(&model, "setParameterValue", Q_ARG(QString, id), Q_ARG(float, value),
                                  Q_ARG(float, weight));

    // Every parameter is looked at, not only the target, so an override that lands on a second or
    // wrong parameter fails as well.
    for (const auto& parameter : model.internalModel()->model().parameters()) {
        const bool target = QString::fromStdString(parameter->id()) == overridden;
        QCOMPARE(parameter->overrideEnabled, target);
        if (target)
            QCOMPARE(parameter->overrideValue, expected);
    }
    QCOMPARE(log.warnings(), QStringList()); // an unknown id is no error
}

void PeloraModelTest::overrideReachesTheCoreOnTheNextFrame()
{
    LoadedModel loaded;
    loaded.model().setEventEnabled(false);
    loaded.model().setParameterValue("ParamAngleX", 30);
    loaded.model().update(); // the first frame step after loading only measures time
    // One update() has to be enough to bring the override into value(); no timer and no event loop
    // take part.
    QCOMPARE(loaded.qtModel().parameter("ParamAngleX")->value(), 30.0f);
}

void PeloraModelTest::hasParameter_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("convert");
    QTest::addColumn<bool>("expected");
    QTest::newRow("own id") << "PARAM_ANGLE_X" << false << true;
    QTest::newRow("another own id") << "PARAM_EYE_L_OPEN" << false << true;
    QTest::newRow("current-style id") << "ParamAngleX" << false << false;
    // The conversion applies to setting values only: with it on, setParameterValue takes
    // "ParamAngleX" to PARAM_ANGLE_X, but hasParameter still looks for the id exactly as given.
    QTest::newRow("current-style id, conversion on") << "ParamAngleX" << true << false;
    // Part ids are a separate set, and a match there must not count as a parameter.
    QTest::newRow("a part's id") << "PARTS_01_BODY" << false << false;
    QTest::newRow("empty id") << "" << false << false;
}

void PeloraModelTest::hasParameter()
{
    QFETCH(QString, id);
    QFETCH(bool, convert);
    QFETCH(bool, expected);
    LegacyModel legacy;
    PeloraModel& model = legacy.model;
    model.setAutoConvertIdVer2(convert);
    QCOMPARE(model.hasParameter(id), expected);
}

void PeloraModelTest::version2Ids_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const char* id, const char* expected) {
        QTest::newRow(name) << QString(id) << QString(expected);
    };
    row("camel case", "ParamAngleX", "PARAM_ANGLE_X");
    // A capital after the first letter starts a new piece, even directly after another one-letter
    // piece: Param, Eye, L, Open.
    row("single capitals", "ParamEyeLOpen", "PARAM_EYE_L_OPEN");
    // A run of capitals in an id that is already upper-case must not be cut into single letters,
    // so converting twice changes nothing.
    row("already upper-case", "PARAM_ANGLE_X", "PARAM_ANGLE_X");
    row("mixed underscores", "Param_angle_x", "PARAM_ANGLE_X");
    // The piece between the two underscores is empty and is dropped, so the result has a single
    // underscore.
    row("empty piece", "Param__X", "PARAM_X");
    // A digit stays with the piece before it, and only the capital X opens a new one: Param2, X.
    row("digits", "Param2X", "PARAM2_X");
    row("one lower-case word", "angle", "ANGLE");
    row("one letter", "X", "X");
    row("empty", "", "");
}

void PeloraModelTest::version2Ids()
{
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QCOMPARE(toVersion2Id(id), expected);
}

void PeloraModelTest::statisticsAreNewOnEveryRead()
{
    LoadedModel loaded;
    auto* first = loaded.model().property("statistics").value<PeloraStatistics*>();
    // Two reads give two objects, both still alive for the comparison. A caller that keeps one
    // therefore holds its own object, not one shared with later readers.
    auto* second = loaded.model().property("statistics").value<PeloraStatistics*>();
    QVERIFY(first && second);
    QVERIFY(first != second);
    QCOMPARE(first->parent(), &loaded.model());
    QCOMPARE(first->partCount(), loaded.qtModel().findChildren<QtModel::Part*>().size());

    // Without a model the statistics are still a valid object, with counts of zero, so callers
    // need no null check.
    PeloraModel empty;
    QCOMPARE(empty.statistics()->partCount(), 0);
}

void PeloraModelTest::modelGivenFromOutside()
{
    TarvikTest::ModelFolderCopy copy;
    auto given = std::make_unique<QtModel::Model>(std::make_shared<Framework::Loader>(copy.settings()));
    // Watches the given model without owning it, to show further down whether the PeloraModel
    // deleted it.
    QPointer<QtModel::Model> watched = given.get();
    auto model = std::make_unique<PeloraModel>();
    // Only the raw pointer is handed over; `given` remains the owner, and the PeloraModel must
    // treat the model as borrowed.
    model->setInternalModel(given.get());
    QCOMPARE(model->internalModel(), given.get());
    QCOMPARE(model->src(), QString()); // it came without a loader
    QCOMPARE(model->parameters().size(), given->findChildren<QtModel::Parameter*>().size());
    PeloraParameter* angle = model->parameters().first();
    QCOMPARE(angle->id(), given->findChildren<QtModel::Parameter*>().first()->id());
    model->setParameterValue(angle->id(), 5);
    QCOMPARE(given->findChildren<QtModel::Parameter*>().first()->overrideValue(), 5.0f);
    QCOMPARE(model->modelForDevelop(), given.get());
    // Checked after modelForDevelop() has handed the object out: under CppOwnership the QML
    // engine's garbage collector leaves it alone, so a script that drops its reference cannot
    // destroy a model owned elsewhere.
    QCOMPARE(QQmlEngine::objectOwnership(given.get()), QQmlEngine::CppOwnership);

    // Another model detaches the items made for this one, and leaves this one alone.
    QtModel::Model other(std::make_shared<Framework::Loader>(copy.settings()));
    // `other` lives on the stack, so the PeloraModel, destroyed first by the reset below, must not
    // delete it.
    model->setInternalModel(&other);
    // The item is read after the switch, so detaching must not delete it.
    QCOMPARE(angle->parent(), nullptr);
    QVERIFY(!model->parameters().contains(angle));
    model.reset();
    QVERIFY(watched);

    // A given model that goes first leaves the PeloraModel empty, not dangling.
    PeloraModel survivor;
    survivor.setInternalModel(given.get());
    // Makes the items while the model still exists; the empty list after its destruction then
    // shows that stale items are not listed any more.
    survivor.parameters();
    given.reset();
    QCOMPARE(survivor.internalModel(), nullptr);
    QVERIFY(survivor.parameters().isEmpty());
}

void PeloraModelTest::withoutModel()
{
    PeloraModel model;
    MessageLog log;
    model.update();
    model.setEventEnabled(true);
    // The setter has no effect without a model: the getter goes on reporting false although true
    // was just set.
    QVERIFY(!model.eventEnabled());
    QVERIFY(model.parameters().isEmpty());
    QVERIFY(model.parts().isEmpty());
    QVERIFY(model.drawables().isEmpty());
    QVERIFY(model.motions().isEmpty());
    QVERIFY(model.expressions().isEmpty());
    QVERIFY(!model.hasMask());
    QVERIFY(!model.hasBlend());
    QVERIFY(!model.hasParameter("ParamAngleX"));
    // Setting a value with no model is ignored in silence, as the warning check below confirms;
    // addMotion, further down, is the call that does complain.
    model.setParameterValue("ParamAngleX", 1);
    QCOMPARE(model.modelForDevelop(), nullptr);
    QCOMPARE(model.src(), QString());
    QCOMPARE(model.loadError(), QString());
    QCOMPARE(log.warnings(), QStringList());

    model.addMotion("/nowhere/none.motion3.json");
    // The log was still empty one step earlier, so this message is the sole result of addMotion.
    QCOMPARE(log.warnings(), QStringList{"No model is loaded."});
}

void PeloraModelTest::itemsListLeavesParentsAlone()
{
    PeloraModel model;
    QObject owner;
    auto* owned = new QObject(&owner);
    QObject loose;
    // The QQmlListProperty holds plain callbacks that take the property itself as their first
    // argument. Calling them directly takes the same path as the QML engine, without needing an
    // engine.
    QQmlListProperty<QObject> items = model.items();
    items.append(&items, owned);
    items.append(&items, &loose);
    QCOMPARE(items.count(&items), 2);
    QCOMPARE(items.at(&items, 0), owned);
    QCOMPARE(items.at(&items, 1), &loose);
    // With two entries the valid indexes are 0 and 1; one past the end gives null instead of
    // reading beyond the list.
    QCOMPARE(items.at(&items, 2), nullptr);
    QCOMPARE(owned->parent(), &owner);
    QCOMPARE(loose.parent(), nullptr);

    delete owned; // the list does not keep it alive, nor point at it afterwards
    // The slot of the deleted object stays and reads as null. If the list closed the gap, index 0
    // would now return `loose`.
    QCOMPARE(items.at(&items, 0), nullptr);
    // Clearing only forgets the pointers. `loose` is a stack object, so deleting the entries here
    // would be an error.
    items.clear(&items);
    QCOMPARE(items.count(&items), 0);
    QCOMPARE(loose.parent(), nullptr);
}

// QTEST_MAIN supplies main() with an application object, which the tests need for their event
// handling.
QTEST_MAIN(PeloraModelTest)
#include "tst_pelora_model.moc"
