// The model types used from a QML document, as the program's developer screens use
// them: items declared inside a PeloraModel find its model through their parent, the
// lists reach JavaScript as arrays, and no failure reaches the QML engine as an
// exception: each ends in a warning.

#include "loaded_model.h"
#include "message_log.h"

#include <tarvik/model/model.h>
#include <tarvik/qml/pelora_items.h>
#include <tarvik/qml/pelora_model.h>
#include <tarvik/qt/qt_model.h>
#include <tarvik/qt/qt_model_children.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

namespace Framework = Pelora::Tarvik::Framework;
namespace QtModel = Pelora::Tarvik::Framework::Qt;
using namespace Pelora::Tarvik::Framework::Qml;
using QmlTypesTest::settingsPathOf;
using TestSupport::MessageLog;

namespace {

// `src` comes first, so that the items below are made for the loaded model.
const char* const declaredModel = R"(
import QtQml 2.15
import Vantor.Develop.Test 0.3

PeloraModel {
    src: "%1"
    autoConvertIdVer2: true

    PeloraParameter { id: angle; connection: "ParamAngleX" }
    PeloraPart { id: head; connection: "PartHead" }
    PeloraDrawable { id: face; connection: "ArtMeshFace" }
    PeloraMotion { id: firstMotion; connection: 0 }
    PeloraExpression { id: smile; connection: 0 }
    PeloraParameter { id: nothing; connection: "ParamNothing" }

    function readAll() {
        return {
            angleId: angle.id,
            angleMax: angle.max,
            headName: head.name,
            faceId: face.id,
            motionFile: firstMotion.file,
            smileIndex: smile.index,
            nothingValue: nothing.value,
            parameterCount: parameters.length,
            angleListedFirst: parameters[0] === angle,
            motionCount: motions.length,
            hasMask: hasMask,
            hasBlend: hasBlend,
            partCount: statistics.partCount,
            developModel: modelForDevelop() !== null,
            hasAngle: hasParameter("ParamAngleX")
        }
    }

    function drive() {
        angle.value = 12
        head.opacity = 0.5
        firstMotion.start()
        smile.start()
        nothing.value = 3
        setParameterValue("ParamAngleY", 5)
        addMotion("/nowhere/none.motion3.json")
        eventEnabled = false
        return angle.value
    }

    function load(path) {
        src = path
        return loadError
    }
}
)";

// Makes the text fit inside a double-quoted JavaScript string. Backslashes are doubled first: done
// after the quotes, that step would also double the backslash just put before a quote, and the
// quote would end the string early.
QString jsString(QString text)
{
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, so the two tests get their
// own folder, engine and document, and what drive() writes in one cannot be seen in the other.
class QmlDocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void declaredItemsShowTheModel();
    void nothingThrowsIntoQml();

private:
    QVariant call(const char* function, const QVariant& argument = {});

    std::unique_ptr<TarvikTest::ModelFolderCopy> m_copy;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_document;
};

// The URI and version must match the import line in declaredModel, here 0.3 as major 0 and minor
// 3. Registration holds for the whole process, so it is done once, before the first init()
// compiles the document.
void QmlDocumentsTest::initTestCase()
{
    const char* uri = "Vantor.Develop.Test";
    qmlRegisterType<PeloraModel>(uri, 0, 3, "PeloraModel");
    qmlRegisterType<PeloraParameter>(uri, 0, 3, "PeloraParameter");
    qmlRegisterType<PeloraPart>(uri, 0, 3, "PeloraPart");
    qmlRegisterType<PeloraDrawable>(uri, 0, 3, "PeloraDrawable");
    qmlRegisterType<PeloraMotion>(uri, 0, 3, "PeloraMotion");
    qmlRegisterType<PeloraExpression>(uri, 0, 3, "PeloraExpression");
}

void QmlDocumentsTest::init()
{
    m_copy = std::make_unique<TarvikTest::ModelFolderCopy>();
    m_engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(m_engine.get());
    // Fills %1, the one place marker in the text, with the escaped settings path. setData() reads
    // UTF-8, so a folder name outside Latin-1 survives the conversion.
    component.setData(QString::fromLatin1(declaredModel).arg(jsString(settingsPathOf(*m_copy))).toUtf8(), QUrl());
    // create() returns null when the text does not compile or the root item cannot be made; the
    // check then shows the engine's error text instead of letting the tests use a null document.
    m_document.reset(component.create());
    QVERIFY2(m_document, qPrintable(component.errorString()));
}

// Takes things down in reverse order of dependence: the document while its engine still exists,
// then the engine, then the folder the model was loaded from.
void QmlDocumentsTest::cleanup()
{
    m_document.reset();
    m_engine.reset();
    m_copy.reset();
}

// QML functions written without types take and return QVariant, so that is the type both macros
// name. An invalid argument means that the function is called with none. If the call cannot be
// made, the result stays invalid and converts to an empty map or 0, which the callers' comparisons
// reject.
QVariant QmlDocumentsTest::call(const char* function, const QVariant& argument)
{
    QVariant result;
    if (argument.isValid())
        QMetaObject::invokeMethod(m_document.get(), function, Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(m_document.get(), function, Q_RETURN_ARG(QVariant, result));
    return result;
}

// The values travel through JavaScript and are mostly compared with the QObject tree behind the
// same model, so few of the model's own numbers are repeated here. The log starts after init(), so
// the one expected warning comes from what readAll() touches.
void QmlDocumentsTest::declaredItemsShowTheModel()
{
    auto* model = qobject_cast<PeloraModel*>(m_document.get());
    QVERIFY(model);
    const QtModel::Model& qtModel = *model->internalModel();
    MessageLog log;
    const QVariantMap shown = call("readAll").toMap();

    QCOMPARE(shown["angleId"].toString(), QStringLiteral("ParamAngleX"));
    QCOMPARE(shown["angleMax"].toFloat(), qtModel.parameter("ParamAngleX")->maxValue());
    QCOMPARE(shown["headName"].toString(), qtModel.part("PartHead")->name());
    QCOMPARE(shown["faceId"].toString(), QStringLiteral("ArtMeshFace"));
    QCOMPARE(shown["motionFile"].toString(), qtModel.findChildren<QtModel::Motion*>().first()->file());
    QCOMPARE(shown["smileIndex"].toInt(), 0);
    QCOMPARE(shown["nothingValue"].toFloat(), 0.0f);
    // The declared items come first; the one that shows nothing is listed too.
    QCOMPARE(shown["parameterCount"].toInt(), qtModel.findChildren<QtModel::Parameter*>().size() + 1);
    QCOMPARE(shown["angleListedFirst"].toBool(), true);
    QCOMPARE(shown["motionCount"].toInt(), qtModel.findChildren<QtModel::Motion*>().size());
    QCOMPARE(shown["hasMask"].toBool(), true);
    QCOMPARE(shown["hasBlend"].toBool(), false);
    QCOMPARE(shown["partCount"].toInt(), qtModel.findChildren<QtModel::Part*>().size());
    QCOMPARE(shown["developModel"].toBool(), true);
    QCOMPARE(shown["hasAngle"].toBool(), true);
    QCOMPARE(log.warnings(), QStringList{"Parameter not found! ID:ParamNothing"});
}

// drive() has two failing steps, the write to nothing and the unknown motion. eventEnabled is set
// after both, so its check below would fail if an exception had ended the function halfway.
void QmlDocumentsTest::nothingThrowsIntoQml()
{
    auto* model = qobject_cast<PeloraModel*>(m_document.get());
    QtModel::Model* qtModel = model->internalModel();
    const Framework::Model& framework = qtModel->model();
    MessageLog log;

    QCOMPARE(call("drive").toFloat(), 12.0f);
    QCOMPARE(qtModel->parameter("ParamAngleX")->value(), 12.0f);
    QCOMPARE(qtModel->part("PartHead")->opacity(), 0.5f);
    QVERIFY(!(*framework.motionManager())->IsFinished());
    QCOMPARE(framework.currentExpression().expression, framework.expressions().front().get());
    // setParameterValue() lands in the override value, while the assignment to angle.value lands
    // in the value itself, so the two are read through different getters.
    QCOMPARE(qtModel->parameter("ParamAngleY")->overrideValue(), 5.0f);
    QVERIFY(!framework.eventEnabled());
    // The item that shows nothing and the motion that could not be added, nothing else.
    QCOMPARE(log.warnings().size(), 2);
    QCOMPARE(log.warnings().first(), QStringLiteral("Parameter not found! ID:ParamNothing"));

    const QString error = call("load", QStringLiteral("/nowhere/none.model3.json")).toString();
    QVERIFY(error.startsWith("File not exist!"));
    // A failed load keeps the earlier model: the pointer is unchanged and the declared items still
    // answer. readAll() reads the item for ParamNothing again, yet the count rises from 2 to 3 for
    // the failed load alone, so that item's warning is not repeated.
    QCOMPARE(model->internalModel(), qtModel);
    QCOMPARE(call("readAll").toMap()["angleId"].toString(), QStringLiteral("ParamAngleX"));
    QCOMPARE(log.warnings().size(), 3);
    QVERIFY(log.warnings().last().startsWith("The model /nowhere/none.model3.json could not be loaded"));
}

QTEST_MAIN(QmlDocumentsTest)
#include "tst_qml_documents.moc"
