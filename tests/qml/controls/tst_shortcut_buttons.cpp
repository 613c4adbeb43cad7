// The preview's key buttons: a motion key plays its motion and names it on the play
// banner, a toggle key switches its parameter on the scene, both answer their keyboard
// shortcut only while enabled, and neither fails when what it drives is missing.

#include "qml_document.h"
#include "message_log.h"

#include <QPair>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

// Stands in for a motion of the scene.
class MotionStandIn : public QObject
{
    Q_OBJECT

public:
    // A count, not a flag, so that one click starting the motion twice would fail the comparison
    // with 1.
    int starts = 0;
    Q_INVOKABLE void start() { ++starts; }
};

// Stands in for the preview's play banner.
class BannerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)

public:
    QString name;
    // Lets the test tell a banner that was only given a name from one that was also played.
    int plays = 0;
    Q_INVOKABLE void play() { ++plays; }
};

// Stands in for a parameter of the scene.
class ParameterStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)

public:
    // Every write expected in the toggle rows carries this id, so it shows that the button passes
    // on its parameter's own id.
    QString id() const { return QStringLiteral("ParamCheek"); }
};

// Stands in for the preview scene; records every parameter value written to it.
class SceneStandIn : public QObject
{
    Q_OBJECT

public:
    // Kept in call order, so ON followed by OFF is a different result from OFF followed by ON.
    QList<QPair<QString, double>> writes;
    Q_INVOKABLE void setParameterValue(const QString& id, double value) { writes.append({id, value}); }
};

const QString motionKeyDocument("MotionButton.qml");
const QString toggleKeyDocument("ParameterSwitchButton.qml");

QVariant objectValue(QObject* object)
{
    return QVariant::fromValue(object);
}

using Writes = QList<QPair<QString, double>>;

} // namespace

// Test data columns store their values in QVariant, so the type has to be known to the meta-type
// system. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(Writes)

class ShortcutButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, and so before any Document is loaded.
    void initTestCase() { QmlTest::prepareProgramTypes(); }
    void motionKeyClick_data();
    void motionKeyClick();
    void toggleKeyClicks_data();
    void toggleKeyClicks();
    void shortcutClicksTheButton_data();
    void shortcutClicksTheButton();

private:
    MotionStandIn m_motion;
    BannerStandIn m_banner;
    ParameterStandIn m_parameter;
    SceneStandIn m_scene;
};

void ShortcutButtonsTest::motionKeyClick_data()
{
    QTest::addColumn<bool>("withMotion");
    QTest::addColumn<bool>("withBanner");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("plays");

    QTest::newRow("plays and names the motion") << true << true << 1 << 1;
    // The motion must start even though there is nothing to show its name on.
    QTest::newRow("no banner: plays only") << true << false << 1 << 0;
    QTest::newRow("no motion: nothing") << false << true << 0 << 0;
}

void ShortcutButtonsTest::motionKeyClick()
{
    QFETCH(bool, withMotion);
    QFETCH(bool, withBanner);
    QFETCH(int, starts);
    QFETCH(int, plays);

    m_motion.starts = 0;
    m_banner.name.clear();
    m_banner.plays = 0;
    // Declared before the document, so it is in place while the document loads and is destroyed
    // after it.
    const TestSupport::MessageLog recorder;
    QmlTest::Document doc(motionKeyDocument, {{"text", "Q"},
                                              {"motionName", "wave"},
                                              {"motion", objectValue(withMotion ? &m_motion : nullptr)},
                                              {"info", objectValue(withBanner ? &m_banner : nullptr)}});
    // The click below needs the item for its position, so a document that failed to load has to
    // end the test here.
    QVERIFY2(doc.item(), qPrintable(doc.errors()));

    QTest::mouseClick(doc.window(), Qt::LeftButton, Qt::NoModifier, QmlTest::centreOf(doc.item()));

    QCOMPARE(m_motion.starts, starts);
    QCOMPARE(m_banner.plays, plays);
    // The name is expected only where a play is: 1 play gives "wave", 0 plays leave the name empty
    // as it was cleared above.
    QCOMPARE(m_banner.name, plays ? QStringLiteral("wave") : QString());
    QCOMPARE(recorder.warnings(), QStringList());
}

void ShortcutButtonsTest::toggleKeyClicks_data()
{
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<bool>("withScene");
    QTest::addColumn<bool>("withParameter");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<bool>("toggled");

    // Neither value is one of the defaults 1 and 0, so a button that ignored the given values
    // would fail these rows.
    const QVariantMap ownValues{{"onValue", 30.0}, {"offValue", -12.5}};
    QTest::newRow("first click: ON") << ownValues << true << true << 1 << Writes{{"ParamCheek", 30}} << true;
    // The list holds the writes of both clicks: 30 from the first and -12.5 from the second, after
    // which the button is off again.
    QTest::newRow("second click: OFF") << ownValues << true << true << 2
                                       << Writes{{"ParamCheek", 30}, {"ParamCheek", -12.5}} << false;
    // The empty map sets neither onValue nor offValue, so the two writes show the defaults of the
    // document.
    QTest::newRow("default values") << QVariantMap() << true << true << 2
                                    << Writes{{"ParamCheek", 1}, {"ParamCheek", 0}} << false;
    // The button must not show itself as switched on when nothing was written, so toggled stays
    // false after one click here and in the next row.
    QTest::newRow("no scene: nothing") << ownValues << false << true << 1 << Writes() << false;
    QTest::newRow("no parameter: nothing") << ownValues << true << false << 1 << Writes() << false;
}

void ShortcutButtonsTest::toggleKeyClicks()
{
    QFETCH(QVariantMap, values);
    QFETCH(bool, withScene);
    QFETCH(bool, withParameter);
    QFETCH(int, clicks);
    QFETCH(Writes, writes);
    QFETCH(bool, toggled);

    m_scene.writes.clear();
    // The map starts with the row's values, if it has any, and the properties common to all rows
    // are added to it.
    QVariantMap properties = values;
    properties.insert("text", "Z");
    properties.insert("pelora", objectValue(withScene ? &m_scene : nullptr));
    properties.insert("parameter", objectValue(withParameter ? &m_parameter : nullptr));
    const TestSupport::MessageLog recorder;
    QmlTest::Document doc(toggleKeyDocument, properties);
    QVERIFY2(doc.item(), qPrintable(doc.errors()));

    // Each click goes through the window to the centre of the item, as a user's would, so two
    // clicks switch on and then off.
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(doc.window(), Qt::LeftButton, Qt::NoModifier, QmlTest::centreOf(doc.item()));

    QCOMPARE(m_scene.writes, writes);
    QCOMPARE(doc.object()->property("toggled").toBool(), toggled);
    QCOMPARE(recorder.warnings(), QStringList());
}

void ShortcutButtonsTest::shortcutClicksTheButton_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");

    // The columns are of type int, so keys and modifiers are stored as numbers here and cast back
    // just before the key is sent.
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("motion key") << motionKeyDocument << "Q" << true << int(Qt::Key_Q) << none << 1;
    QTest::newRow("motion key, disabled") << motionKeyDocument << "Q" << false << int(Qt::Key_Q) << none << 0;
    QTest::newRow("motion key, other letter") << motionKeyDocument << "Q" << true << int(Qt::Key_W) << none << 0;
    QTest::newRow("toggle key") << toggleKeyDocument << "Z" << true << int(Qt::Key_Z) << none << 1;
    QTest::newRow("shifted toggle key") << toggleKeyDocument << "Shift+Z" << true << int(Qt::Key_Z) << shift << 1;
    QTest::newRow("shifted toggle key, disabled")
        << toggleKeyDocument << "Shift+Z" << false << int(Qt::Key_Z) << shift << 0;
    // This row and the next check that the modifiers have to match exactly, in both directions.
    QTest::newRow("plain key is not the shifted one")
        << toggleKeyDocument << "Shift+Z" << true << int(Qt::Key_Z) << none << 0;
    QTest::newRow("shifted key is not the plain one")
        << toggleKeyDocument << "Z" << true << int(Qt::Key_Z) << shift << 0;
}

// Presses the key on the window instead of clicking, and counts what the button did with it.
// Disabled buttons and other keys must give 0.
void ShortcutButtonsTest::shortcutClicksTheButton()
{
    QFETCH(QString, document);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);

    m_motion.starts = 0;
    m_scene.writes.clear();
    // The motion key gets no banner here, as starting the motion is enough to count a click.
    QVariantMap properties{{"text", text}, {"enabled", enabled}};
    if (document == motionKeyDocument) {
        properties.insert("motion", objectValue(&m_motion));
    } else {
        properties.insert("pelora", objectValue(&m_scene));
        properties.insert("parameter", objectValue(&m_parameter));
    }
    QmlTest::Document doc(document, properties);
    QVERIFY2(doc.item(), qPrintable(doc.errors()));
    // A shortcut fires by default only in the active window, so without this wait the key could be
    // sent too early and be lost.
    doc.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(doc.window()));

    QTest::keyClick(doc.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Only one kind of button is loaded in a row, so only one of the two terms can grow. A toggle
    // key writes once for each click, which makes the number of writes the number of clicks.
    QCOMPARE(m_motion.starts + m_scene.writes.size(), clicks);
}

// The classes with Q_OBJECT are declared in this .cpp, so the generated .moc has to be included
// after them.
QTEST_MAIN(ShortcutButtonsTest)
#include "tst_shortcut_buttons.moc"
