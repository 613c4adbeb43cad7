// The QML interface of the model types, as QML sees it: the base class, the class
// infos, and every signal, method and property each type declares, in order, with
// types, parameter names, access and change signal.

#include <tarvik/qml/pelora_items.h>
#include <tarvik/qml/pelora_model.h>

#include <QtTest>

using namespace Pelora::Tarvik::Framework::Qml;

// Makes the pointer type usable as a column of test data, which is stored by meta type. The macro
// specialises a Qt template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(const QMetaObject*)

namespace {

// Writes one method as a line of text, such as "method bool hasParameter(QString id)", so that a
// difference shows up in the test output as readable words.
QString methodLine(const QMetaMethod& method)
{
    const char* kind = method.methodType() == QMetaMethod::Signal ? "signal"
                       : method.methodType() == QMetaMethod::Slot ? "slot"
                                                                  : "method";
    QStringList parameters;
    // Types and names are two lists with matching positions. A parameter declared without a name
    // gives an empty one, so the line would end in "QString )" and the comparison would notice.
    for (int i = 0; i < method.parameterCount(); ++i)
        parameters << QString::fromLatin1(method.parameterTypes()[i] + ' ' + method.parameterNames()[i]);
    return QStringLiteral("%1 %2 %3(%4)")
        .arg(QLatin1String(kind), QLatin1String(method.typeName()), QLatin1String(method.name()),
             parameters.join(QStringLiteral(", ")));
}

// Writes one property as a line, such as "property QString loadError r notify loadErrorChanged",
// where r means read-only and rw writable.
QString propertyLine(const QMetaProperty& property)
{
    QString line = QStringLiteral("property %1 %2 %3")
                       .arg(QLatin1String(property.typeName()), QLatin1String(property.name()),
                            QLatin1String(property.isWritable() ? "rw" : "r"));
    // Without a change signal nothing is added, so an expected line with no "notify" also states
    // that the property has none.
    if (property.hasNotifySignal())
        line += QStringLiteral(" notify ") + QLatin1String(property.notifySignal().name());
    return line;
}

// What the class itself adds to its base: class infos, methods, then properties.
QStringList interfaceOf(const QMetaObject& meta)
{
    // The type must derive from another QObject type, because superClass() is null for QObject
    // itself.
    QStringList lines{QStringLiteral("base ") + QLatin1String(meta.superClass()->className())};
    // The counts include what is inherited, while the offset is where the class's own entries
    // begin. QObject has the property objectName, for instance, so the properties of a direct
    // subclass start at 1 and objectName is left out.
    for (int i = meta.classInfoOffset(); i < meta.classInfoCount(); ++i)
        lines << QStringLiteral("classinfo %1 %2").arg(meta.classInfo(i).name(), meta.classInfo(i).value());
    // Qt's moc stores signals first, then slots, then invokable methods, wherever they stand in
    // the class, so the expected lines follow that grouping.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        lines << methodLine(meta.method(i));
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        lines << propertyLine(meta.property(i));
    return lines;
}

// The read-only properties of a motion and an expression item.
const QStringList positionalItem{
    "base QObject",
    "method void start()",
    "property int connection rw",
    "property QString path r",
    "property QString file r",
    "property int index r",
};

} // namespace

class QmlMetaObjectsTest : public QObject
{
    Q_OBJECT

private slots:
    void declaredInterface_data();
    void declaredInterface();
};

// Each row pairs a type with its full list of lines. Renaming, reordering, adding or removing a
// member changes the list, so the row has to be changed along with the class.
void QmlMetaObjectsTest::declaredInterface_data()
{
    QTest::addColumn<const QMetaObject*>("meta");
    QTest::addColumn<QStringList>("expected");

    // The DefaultProperty info is what sends objects declared inside a PeloraModel to its items
    // property. In the meta object a method with a default argument appears twice, with and
    // without that argument, just as two overloads would. The statistics entry is a single line:
    // its two string literals have no comma between them and are joined.
    QTest::newRow("PeloraModel")
        << &PeloraModel::staticMetaObject
        << QStringList{
               "base QObject",
               "classinfo DefaultProperty items",
               "signal void statisticsChanged()",
               "signal void loadErrorChanged()",
               "method void update()",
               "method void addMotion(QString path)",
               "method QObject* modelForDevelop()",
               "method void open()",
               "method void openForAddMotion()",
               "method void openForRemoveMotion()",
               "method void setParameterValue(QString id, float value, float weight)",
               "method void setParameterValue(QString id, float value)",
               "method bool hasParameter(QString id)",
               "property QQmlListProperty<QObject> items r",
               "property QObject* entity rw",
               "property QString src rw",
               "property bool eventEnabled rw",
               "property QList<Pelora::Tarvik::Framework::Qml::PeloraParameter*> parameters r",
               "property QList<Pelora::Tarvik::Framework::Qml::PeloraPart*> parts r",
               "property QList<Pelora::Tarvik::Framework::Qml::PeloraDrawable*> drawables r",
               "property QList<Pelora::Tarvik::Framework::Qml::PeloraMotion*> motions r",
               "property QList<Pelora::Tarvik::Framework::Qml::PeloraExpression*> expressions r",
               "property Pelora::Tarvik::Framework::Qt::Model* internalModel r",
               "property bool hasMask r",
               "property bool hasBlend r",
               "property bool autoConvertIdVer2 rw",
               "property Pelora::Tarvik::Framework::Qml::PeloraStatistics* statistics r "
               "notify statisticsChanged",
               "property QString loadError r notify loadErrorChanged",
           };
    // No property of this type has a change signal, so a QML binding to value is not evaluated
    // again when the parameter changes.
    QTest::newRow("PeloraParameter") << &PeloraParameter::staticMetaObject
                                     << QStringList{
                                            "base QObject",
                                            "property QString connection rw",
                                            "property float value rw",
                                            "property QString name r",
                                            "property QString id r",
                                            "property float defaultValue r",
                                            "property float max r",
                                            "property float min r",
                                        };
    // The opacity of a part can be written, while that of a drawable, in the next row, can only be
    // read.
    QTest::newRow("PeloraPart") << &PeloraPart::staticMetaObject
                                << QStringList{
                                       "base QObject",
                                       "property QString connection rw",
                                       "property float opacity rw",
                                       "property QString name r",
                                       "property QString id r",
                                   };
    QTest::newRow("PeloraDrawable")
        << &PeloraDrawable::staticMetaObject
        << QStringList{
               "base QObject",          "property QString connection rw", "property float opacity r",
               "property QString id r", "property int drawOrder r",       "property int renderOrder r",
           };
    // Motions and expressions share one expected list, so a member added to just one of the two
    // types makes its row fail until the lists are separated.
    QTest::newRow("PeloraMotion") << &PeloraMotion::staticMetaObject << positionalItem;
    QTest::newRow("PeloraExpression") << &PeloraExpression::staticMetaObject << positionalItem;
}

void QmlMetaObjectsTest::declaredInterface()
{
    QFETCH(const QMetaObject*, meta);
    QFETCH(QStringList, expected);
    // The lists are compared as a whole, order included. For string lists Qt Test names the first
    // position that differs, which leads straight to the changed member.
    QCOMPARE(interfaceOf(*meta), expected);
}

// The test class is declared in a .cpp and not in a header, so the moc output for its Q_OBJECT is
// included here, after the class.
QTEST_MAIN(QmlMetaObjectsTest)
#include "tst_qml_meta_objects.moc"
