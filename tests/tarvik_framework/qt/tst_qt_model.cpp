// The QObject tree over a model: names, properties and signals, lookups, motion
// adding and removing, summaries, and the statistics.

#include "model_folder_fixture.h"
#include "tarvik/framework/exception.h"
#include "tarvik/model/loader.h"
#include "tarvik/model/model.h"
#include "tarvik/qt/pelora_statistics.h"
#include "tarvik/qt/qt_model.h"
#include "tarvik/qt/qt_model_children.h"
#include "tarvik/setting/settings_record.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The metaObject column needs this: addColumn() and QFETCH() identify a column's type by its meta
// type. The macro has to stand at global scope, before the type is first used in that way.
Q_DECLARE_METATYPE(const QMetaObject*)

namespace Framework = Pelora::Tarvik::Framework;
namespace QtModel = Pelora::Tarvik::Framework::Qt;
using Pelora::Tarvik::Framework::Qml::PeloraInfo;
using Pelora::Tarvik::Framework::Qml::PeloraStatistics;

// Each test that needs a model builds its own through load(), so writes in one do not reach
// another. Tests that change files work in a ModelFolderCopy and leave the shared test folder as
// it is.
class QtModelTest : public QObject
{
    Q_OBJECT

private slots:
    void tree();
    void metaObjects_data();
    void metaObjects();
    void parameterWrites();
    void partWrites();
    void lookups();
    void addAndRemoveMotions();
    void modelGoesAfterAnExpressionPlayed();
    void summaries();
    void hitAreaNames_data();
    void hitAreaNames();
    void statistics();
    void fileVersions_data();
    void fileVersions();
    void statisticsOutliveTheirModel();

private:
    std::unique_ptr<QtModel::Model> load(const std::filesystem::path& settings = TarvikTest::testModelSettings())
    {
        return std::make_unique<QtModel::Model>(std::make_shared<Framework::Loader>(settings));
    }
};

// children() gives the direct children in the order they were added, so the container list checks
// order as well as names. findChildren() searches the whole tree, which is how the views below the
// containers are reached.
void QtModelTest::tree()
{
    const auto model = load();
    QCOMPARE(model->objectName(), QStringLiteral("Pelora Model"));
    QStringList containers;
    for (QObject* child : model->children())
        containers.append(child->objectName());
    QCOMPARE(containers, (QStringList{"Drawables", "Parameters", "Parts", "Motions", "Expressions"}));
    QCOMPARE(model->findChildren<QtModel::Drawable*>().size(), 12);
    QCOMPARE(model->findChildren<QtModel::Parameter*>().first()->objectName(), QStringLiteral("ParamAngleX"));

    const QList<QtModel::Motion*> motions = model->findChildren<QtModel::Motion*>();
    QCOMPARE(motions.size(), 4);
    const QString folder = QString::fromStdString(TarvikTest::testModelFolder().string());
    // The same motion is seen as file(), relative to the model's folder, and as path(), the folder
    // joined with it. A motion's object name is its path, whereas an expression's is its short
    // name, such as angry.
    QCOMPARE(motions[3]->file(), QStringLiteral("motions/tap_body.motion3.json"));
    QCOMPARE(motions[3]->path(), folder + "/motions/tap_body.motion3.json");
    QCOMPARE(motions[3]->objectName(), motions[3]->path());
    QCOMPARE(motions[3]->index(), 3);
    QCOMPARE(motions[3]->fadeIn(), 0.2f); // the motion file's fade, not the settings' 0.3

    const QList<QtModel::Expression*> expressions = model->findChildren<QtModel::Expression*>();
    QCOMPARE(expressions[1]->objectName(), QStringLiteral("angry"));
    QCOMPARE(expressions[1]->file(), QStringLiteral("expressions/angry.exp3.json"));
    QCOMPARE(expressions[1]->index(), 1);

    QtModel::Drawable* eye = model->drawable(QStringLiteral("ArtMeshEyeL"));
    QCOMPARE(eye->id(), QStringLiteral("ArtMeshEyeL"));
    QVERIFY(eye->isVisible());
    // No renderer has built anything for this model, so the view's link to an entity is still
    // null.
    QCOMPARE(eye->entity(), nullptr);
    QtModel::Drawable* arm = model->drawable(QStringLiteral("ArtMeshArmLB"));
    QVERIFY(!arm->isVisible()); // its part starts hidden
}

// The rows hold exact signatures and property names in meta-object order, where moc puts signals
// ahead of other methods. Types are spelled as in the class, so Motion* stands without its
// namespace. String-based connections and QML go by these texts; adding, renaming or reordering
// such a member means changing its row.
void QtModelTest::metaObjects_data()
{
    QTest::addColumn<const QMetaObject*>("metaObject");
    QTest::addColumn<QStringList>("methods");
    QTest::addColumn<QStringList>("properties");
    QTest::newRow("Model") << &QtModel::Model::staticMetaObject
                           << QStringList{"requestRepaint()", "motionCountChanged(int)", "motionAdded(Motion*)",
                                          "motionRemoved(QString)", "resetParameters()"}
                           << QStringList{};
    QTest::newRow("Drawable") << &QtModel::Drawable::staticMetaObject << QStringList{}
                              << QStringList{"id", "opacity", "drawOrder", "renderOrder", "isCulling", "isVisible"};
    QTest::newRow("Parameter") << &QtModel::Parameter::staticMetaObject
                               << QStringList{"valueChanged(float)", "overrideValueChanged(float)"}
                               << QStringList{"id",       "name",     "value",       "overrideValue",
                                              "maxValue", "minValue", "defaultValue"};
    QTest::newRow("Part") << &QtModel::Part::staticMetaObject << QStringList{"opacityChanged(float)"}
                          << QStringList{"id", "name", "opacity"};
    QTest::newRow("Motion") << &QtModel::Motion::staticMetaObject << QStringList{}
                            << QStringList{"path", "file", "fadeIn", "fadeOut", "index"};
    QTest::newRow("Expression") << &QtModel::Expression::staticMetaObject << QStringList{}
                                << QStringList{"path", "file", "index"};
    QTest::newRow("HitArea") << &QtModel::HitArea::staticMetaObject << QStringList{} << QStringList{"name"};
    QTest::newRow("PeloraStatistics") << &PeloraStatistics::staticMetaObject << QStringList{}
                                      << QStringList{"fileVer",       "canvasSize",        "canvasCenter",
                                                     "pixelsPerUnit", "partCount",         "parameterCount",
                                                     "drawableCount", "vertexCount",       "polygonCount",
                                                     "textureCount",  "clippingCount",     "maskIdType",
                                                     "maskCount",     "invertedMaskCount", "drawMode"};
    QTest::newRow("PeloraInfo") << &PeloraInfo::staticMetaObject << QStringList{} << QStringList{"versionName"};
}

void QtModelTest::metaObjects()
{
    QFETCH(const QMetaObject*, metaObject);
    QFETCH(QStringList, methods);
    QFETCH(QStringList, properties);
    QStringList actualMethods, actualProperties;
    // Starting at the offset leaves out what the class inherits, such as QObject's deleteLater();
    // the property loop leaves out objectName in the same way.
    for (int i = metaObject->methodOffset(); i < metaObject->methodCount(); ++i)
        actualMethods.append(QString::fromLatin1(metaObject->method(i).methodSignature()));
    for (int i = metaObject->propertyOffset(); i < metaObject->propertyCount(); ++i)
        actualProperties.append(QString::fromLatin1(metaObject->property(i).name()));
    QCOMPARE(actualMethods, methods);
    QCOMPARE(actualProperties, properties);
}

void QtModelTest::parameterWrites()
{
    const auto model = load();
    QtModel::Parameter* eye = model->parameter(QStringLiteral("ParamEyeLOpen"));
    QCOMPARE(eye->name(), QStringLiteral("左目 開閉"));
    QSignalSpy changed(eye, &QtModel::Parameter::valueChanged);
    // Trace of the signal count: from the maximum, 5 clamps to the maximum and changes nothing; -5
    // clamps to the minimum and is the one change; -6 clamps to the minimum again. The signal
    // carries the clamped value, not the -5 passed in.
    QCOMPARE(eye->value(), eye->maxValue()); // open at rest
    eye->setValue(5.0f);                     // clamped to the value it has: nothing
    eye->setValue(-5.0f);
    QCOMPARE(eye->value(), eye->minValue());
    eye->setValue(-6.0f);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toFloat(), eye->minValue());

    QSignalSpy overridden(eye, &QtModel::Parameter::overrideValueChanged);
    // Puts the value back at its maximum, the known base for the weighted call that follows. This
    // write raises no overrideValueChanged, as the count of 2 for the two setParameterValue()
    // calls shows.
    eye->setValue(eye->maxValue());
    model->setParameterValue(QStringLiteral("ParamEyeLOpen"), 0.5f, 0.5f); // (1 - 0.5) x max + 0.5 x 0.5
    QCOMPARE(eye->overrideValue(), 0.5f * eye->maxValue() + 0.25f);
    // A weight of 1 leaves nothing of the base: (1 - 1) x max + 1 x 0.3 = 0.3.
    model->setParameterValue(QStringLiteral("ParamEyeLOpen"), 0.3f, 1.0f);
    QCOMPARE(eye->overrideValue(), 0.3f);
    QCOMPARE(overridden.count(), 2);
    // QFAIL returns from the test when no exception comes. The catch compares the text; an
    // exception of an unrelated type would escape it and fail the test.
    try {
        model->setParameterValue(QStringLiteral("NoSuchParameter"), 1.0f, 1.0f);
        QFAIL("an unknown parameter was accepted");
    } catch (const Framework::Exception& error) {
        QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("No Parameter!"));
    }

    // The value was at its maximum, where it also rests. This write takes it away from there, so
    // that the reset has something to undo.
    eye->setValue(0.0f);
    model->resetParameters();
    QCOMPARE(eye->value(), eye->defaultValue());
}

// The expected 3 is made up of one signal for the first 0.5, none for its repeat, and one for each
// of the two NaN writes, since NaN compares unequal even to itself.
void QtModelTest::partWrites()
{
    const auto model = load();
    QtModel::Part* hand = model->part(QStringLiteral("PartHandLB"));
    QSignalSpy changed(hand, &QtModel::Part::opacityChanged);
    hand->setOpacity(0.5f);
    hand->setOpacity(0.5f);
    hand->setOpacity(std::nanf(""));
    hand->setOpacity(std::nanf(""));
    QCOMPARE(changed.count(), 3); // a NaN always counts as a change
}

void QtModelTest::lookups()
{
    const auto model = load();
    // Runs a lookup and returns the text of its exception, or an empty string when nothing was
    // thrown. The empty string matches none of the expected texts, so a lookup that quietly
    // succeeds fails the test.
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const Framework::Exception& error) {
            return QString::fromLatin1(error.what());
        }
        return QString();
    };
    QCOMPARE(message([&] { model->parameter(QStringLiteral("ParamX")); }),
             QStringLiteral("Parameter not found! ID:ParamX"));
    QCOMPARE(message([&] { model->drawable(QStringLiteral("D")); }), QStringLiteral("Drawable not found! ID:D"));
    QCOMPARE(message([&] { model->part(QStringLiteral("P")); }), QStringLiteral("Part not found! ID:P"));
}

// The three signals are logged in one list, so that their order is checked and not just their
// number: the motion is announced before the count, on adding and on removing. The model starts
// with four motions, so the new one gets index 4 and the count goes to 5, then back to 4.
void QtModelTest::addAndRemoveMotions()
{
    TarvikTest::ModelFolderCopy copy;
    // The new file has the content of a motion from the folder, so addMotion() gets one that can
    // be read.
    copy.write("motions/extra.motion3.json", copy.read("motions/idle_03.motion3.json"));
    const auto model = load(copy.settings());
    QStringList order;
    connect(model.get(), &QtModel::Model::motionAdded, this,
            [&](QtModel::Motion* motion) { order.append(QStringLiteral("added %1").arg(motion->index())); });
    connect(model.get(), &QtModel::Model::motionCountChanged, this,
            [&](int count) { order.append(QStringLiteral("count %1").arg(count)); });
    connect(model.get(), &QtModel::Model::motionRemoved, this,
            [&](const QString& path) { order.append(QStringLiteral("removed ") + path); });

    const QString absolute = QString::fromStdString(copy.file("motions/extra.motion3.json").string());
    model->addMotion(absolute);
    QtModel::Motion* added = model->findChildren<QtModel::Motion*>().last();
    QCOMPARE(added->file(), QStringLiteral("motions/extra.motion3.json"));
    model->removeMotion(absolute);
    // From here on the view belongs to the test: removeMotion() cleared its parent, so the model's
    // destructor will not delete it and the delete at the end is needed.
    QCOMPARE(added->parent(), nullptr); // detached, not deleted
    QCOMPARE(order, (QStringList{"added 4", "count 5", "removed " + absolute, "count 4"}));
    delete added;
}

// The expression views outlive the framework model only if the tree is torn down
// in the wrong order; the sanitizer build reports that as a use after free.
void QtModelTest::modelGoesAfterAnExpressionPlayed()
{
    auto model = load();
    const QList<QtModel::Expression*> expressions = model->findChildren<QtModel::Expression*>();
    QVERIFY(!expressions.isEmpty());
    expressions.first()->expression()->start();
    model->model().update();
    // By now update() has run with the expression started, so it is in play when the model goes.
    // The QPointer turns null when its object is deleted, which proves that the tree took its
    // views along.
    QPointer<QtModel::Expression> view = expressions.first();
    model.reset();
    QVERIFY(view.isNull());
}

void QtModelTest::summaries()
{
    const auto model = load();
    QCOMPARE(model->textures().size(), 2);
    QVERIFY(model->textures()[0].endsWith(QStringLiteral("/testmodel.2048/texture_00.png")));
    QCOMPARE(model->blendModes(), QSet<int>{0});
    QCOMPARE(model->maskCountSum(), 2); // both eyes are clipped by the face
    QCOMPARE(model->invertedMaskCountSum(), 0);
    // The sum above counts a mask once for each drawable it clips, while this list names it once:
    // two clipped eyes, one id.
    QCOMPARE(model->maskIds(), QStringList{"ArtMeshFace"});
}

// The rule shown by the rows: a given name wins; otherwise the name is the id with HitArea cut
// from its front; an id without that prefix gives an empty name.
void QtModelTest::hitAreaNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shown");
    QTest::newRow("named") << "Body"
                           << "HitAreaHead"
                           << "Body";
    QTest::newRow("from the id") << ""
                                 << "HitAreaHead"
                                 << "Head";
    QTest::newRow("nothing") << ""
                             << "Body"
                             << "";
}

void QtModelTest::hitAreaNames()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QString, shown);
    QCOMPARE(QtModel::HitArea(name, id).name(), shown);
}

void QtModelTest::statistics()
{
    const auto model = load();
    PeloraStatistics statistics(model.get(), nullptr);
    QCOMPARE(statistics.fileVer(), QStringLiteral("SDK4.0/Mirell4.0"));
    QCOMPARE(statistics.canvasSize(), QStringLiteral("1200x1600"));
    QCOMPARE(statistics.canvasCenter(), QStringLiteral("600x800"));
    QCOMPARE(statistics.pixelsPerUnit(), 1200.0);
    QCOMPARE(statistics.partCount(), 9);
    QCOMPARE(statistics.parameterCount(), 15);
    QCOMPARE(statistics.drawableCount(), 12);
    // Summed from the framework's drawables, so no fixed totals stand here. polygonCount() is
    // compared with the plain sum of the index counts, so a drawable of two triangles adds 6 to
    // it.
    int vertices = 0, indices = 0;
    for (const auto& drawable : model->model().drawables()) {
        vertices += drawable->vertexCount();
        indices += drawable->indexCount();
    }
    QCOMPARE(statistics.vertexCount(), vertices);
    QCOMPARE(statistics.polygonCount(), indices);
    QCOMPARE(statistics.textureCount(), 2);
    QCOMPARE(statistics.clippingCount(), statistics.maskCount());
    QCOMPARE(statistics.maskIdType(), 1);
    QCOMPARE(statistics.invertedMaskCount(), 0);
    QCOMPARE(statistics.drawMode(), QStringLiteral("通常"));
    QCOMPARE(PeloraInfo().versionName(), QStringLiteral("0.2.0-dev.0"));
}

// An empty name marks a version that is refused; fileVersions() then expects an exception instead
// of a text.
void QtModelTest::fileVersions_data()
{
    QTest::addColumn<char>("version");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << char(0) << "Unknown";
    QTest::newRow("1") << char(1) << "SDK3.0/Mirell3.0(3.2)";
    QTest::newRow("2") << char(2) << "SDK3.3/Mirell3.3";
    QTest::newRow("3") << char(3) << "SDK4.0/Mirell4.0";
    QTest::newRow("4, refused") << char(4) << "";
}

void QtModelTest::fileVersions()
{
    QFETCH(char, version);
    QFETCH(QString, name);
    TarvikTest::ModelFolderCopy copy;
    // Loaded before the byte is patched, so the model in memory comes from the intact file and the
    // patch affects just what fileVer() reads later. With the steps swapped, a refused version
    // could already fail in load(), before the call under test.
    const auto model = load(copy.settings());
    std::string moc = copy.read("testmodel.moc3");
    moc[4] = version; // the version byte; the statistics read the file again
    copy.write("testmodel.moc3", moc);
    PeloraStatistics statistics(model.get(), nullptr);
    if (!name.isEmpty()) {
        QCOMPARE(statistics.fileVer(), name);
        return;
    }
    QVERIFY_EXCEPTION_THROWN(statistics.fileVer(), Framework::Exception);
}

// The statistics object is not destroyed with the model and has to notice its end: after reset()
// the getters tried here give empty strings and 0 instead of following a pointer to a deleted
// model.
void QtModelTest::statisticsOutliveTheirModel()
{
    auto model = load();
    PeloraStatistics statistics(model.get(), nullptr);
    model.reset();
    QCOMPARE(statistics.fileVer(), QString());
    QCOMPARE(statistics.partCount(), 0);
    QCOMPARE(statistics.drawMode(), QString());
}

// A core application is enough, as nothing here opens a window.
QTEST_GUILESS_MAIN(QtModelTest)
#include "tst_qt_model.moc"
