// Start-up pieces that need no display: the surface-format rule, the application
// identity and the QML interface of the four application types.

#include "application.h"
#include "facerig_directory.h"
#include "info_manager.h"
#include "model_directory.h"
#include "motion_manager.h"
#include "tarvik/qt3d/surface_format.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QtTest>

// QtTest keeps row values in typed columns, and this declaration lets a meta-object pointer be one
// of them.
Q_DECLARE_METATYPE(const QMetaObject*)

class ApplicationTypesTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this slot once before the others, so whatever it sets up is there for the tests
    // that read :/resources paths.
    void initTestCase() { Vantor::initialiseResources(); }
    void surfaceFormat_data();
    void surfaceFormat();
    // Slots run in the order declared, and the names and settings format set by this one stay in
    // force for those after it.
    void identity();
    void windowIcon();
    void splashPicture();
    void metaObjects_data();
    void metaObjects();
    void typesCreatableFromQml();
};

// The rows surround the boundary at 3.2: version 3.1 is the highest one replaced and 3.2 the
// lowest one kept.
void ApplicationTypesTest::surfaceFormat_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("2.0, Qt's default") << 2 << 0 << true;
    QTest::newRow("3.1") << 3 << 1 << true;
    QTest::newRow("3.2") << 3 << 2 << false;
    QTest::newRow("3.3") << 3 << 3 << false;
    // A higher major with a low minor. A rule that compared the minor alone would replace 4.0,
    // because 0 is below 2, so the major has to decide first.
    QTest::newRow("4.0") << 4 << 0 << false;
    QTest::newRow("4.1") << 4 << 1 << false;
    // The opposite trap: a minor of 5 is above 2 but must not make up for a major of 1.
    QTest::newRow("1.5") << 1 << 5 << true;
}

void ApplicationTypesTest::surfaceFormat()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, replaced);
    QSurfaceFormat platform;
    platform.setVersion(major, minor);
    // The result is an optional, and an empty one means that the platform's own format is good
    // enough to keep.
    const auto format = Pelora::Tarvik::Framework::Qt3D::replacementSurfaceFormat(platform);
    QCOMPARE(format.has_value(), replaced);
    // Rows that expect no replacement end here, since there is no format to look into. A mismatch
    // has already left the function at the comparison above.
    if (!replaced)
        return;
    // The replacement does not depend on how old the platform's version is: 1.5, 2.0 and 3.1 must
    // all lead to the same values.
    QCOMPARE(format->majorVersion(), 3);
    QCOMPARE(format->minorVersion(), 2);
    QCOMPARE(format->profile(), QSurfaceFormat::CoreProfile);
    QCOMPARE(format->depthBufferSize(), 24);
    QCOMPARE(format->samples(), 4);
    QCOMPARE(format->stencilBufferSize(), 8);
}

// The identity is stored in Qt's process-wide application properties, so the checks read it back
// through static getters rather than from a returned value.
void ApplicationTypesTest::identity()
{
    Vantor::setupApplicationIdentity(*qGuiApp);
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Pelora"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vantor"));
    // Compared with the constant instead of a literal, which ties the domain to the module name.
    QCOMPARE(QCoreApplication::organizationDomain(), Vantor::applicationModule);
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.1.0"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("jp.pelora.vantor"));
    QCOMPARE(QSettings::defaultFormat(), QSettings::IniFormat);
    // Only the end of the path is fixed, as the start depends on the user's settings folder. The
    // organization becomes the folder, the application the file name, and the INI format adds the
    // suffix.
    QVERIFY(QSettings().fileName().endsWith(QStringLiteral("/Pelora/Vantor.ini")));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
}

// Walks through all pictures of the icon file, checks each on its own, and collects the widths for
// one comparison at the end.
void ApplicationTypesTest::windowIcon()
{
    QImageReader reader(QStringLiteral(":/resources/vantorne.ico"));
    QCOMPARE(reader.imageCount(), 7);
    QList<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        // Selecting each picture by index makes sizes follow the order in the file, so the last
        // comparison covers the order as well as the set of sizes.
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        // With every picture known to be square, its width alone can stand for its size below.
        QCOMPARE(image.width(), image.height());
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // rounded corners are transparent
        sizes.append(image.width());
    }
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64, 128, 256}));
}

void ApplicationTypesTest::splashPicture()
{
    const QImage splash(QStringLiteral(":/resources/vantorne-splash.png"));
    // A picture that fails to load is a null image of size 0 x 0, so this comparison also catches
    // a missing or unreadable resource.
    QCOMPARE(splash.size(), QSize(310, 390));
    QVERIFY(splash.hasAlphaChannel());
    QCOMPARE(splash.pixelColor(0, 0).alpha(), 0);
    // This is the centre of the picture, half of 310 and half of 390. It must be opaque while the
    // corner is fully transparent.
    QCOMPARE(splash.pixelColor(155, 195).alpha(), 255);
}

// Each row pins the complete list of methods a class adds, in meta-object order: signals first,
// then slots, then invokable methods. Adding, renaming or moving one of them means changing the
// row too. Signatures are in Qt's normalised form, where a const QString& parameter reads QString
// and no spaces remain.
void ApplicationTypesTest::metaObjects_data()
{
    QTest::addColumn<const QMetaObject*>("metaObject");
    QTest::addColumn<QStringList>("members");
    QTest::newRow("FacerigDirectory") << &FacerigDirectory::staticMetaObject
                                      << QStringList{
                                             "printLog(QString,QString)", "facerigPath()", "setFacerigDir(QString)",
                                             "facerigCustomDataPath()",   "runFacerig()",  "openFacerigDir()"};
    QTest::newRow("MotionManager") << &MotionManager::staticMetaObject
                                   << QStringList{"printLog(QString,QString)",
                                                  "isExistMotion()",
                                                  "countMotions()",
                                                  "getMotionIndex(int)",
                                                  "getMotionKey(int)",
                                                  "isExistParameter()",
                                                  "checkEffectivePath(QString)",
                                                  "setMotion(QString,int,int)",
                                                  "removeMotion(int)",
                                                  "clearMotion()",
                                                  "saveMotion(QString)",
                                                  "setParameter(QString,float,float,int)",
                                                  "removeParameter(int)",
                                                  "clearParameter()",
                                                  "setDefaultPosition(float,float)",
                                                  "setDefaultZoomScale(float)",
                                                  "getDefaultPositionX()",
                                                  "getDefaultPositionY()",
                                                  "getDefaultZoomScale()",
                                                  "setPosition(float,float)",
                                                  "setZoomScale(float)",
                                                  "readSettingFile(QString,QString)",
                                                  "writeSettingFile(QString,QString)",
                                                  "countParameters()",
                                                  "getParameterId(int)",
                                                  "getParameterOff(int)",
                                                  "getParameterOn(int)",
                                                  "getParameterKey(int)",
                                                  "restoreHotkeys(QString,QString,QStringList,QStringList)"};
    QTest::newRow("InfoManager") << &InfoManager::staticMetaObject
                                 << QStringList{"printLog(QString,QString)",
                                                "setName(QString)",
                                                "getName()",
                                                "setIcon(QString)",
                                                "getIcon()",
                                                "setDesc(QString)",
                                                "getDesc()",
                                                "loadIcon(QString,QString)",
                                                "saveIcon(QString,QString)",
                                                "readSettingFile(QString,QString)",
                                                "writeSettingFile(QString,QString)"};
    QTest::newRow("ModelDirectory")
        << &ModelDirectory::staticMetaObject
        << QStringList{
               "printLog(QString,QString)", "modelPath()",        "modelName()",         "lastPath()",
               "setModel(QString)",         "setMotion(QString)", "clearMotion()",       "setExpression(QString)",
               "clearExpression()",         "saveDir(QString)",   "isExistFile(QString)"};
}

void ApplicationTypesTest::metaObjects()
{
    QFETCH(const QMetaObject*, metaObject);
    QFETCH(QStringList, members);
    QStringList actual;
    // Starting at methodOffset() leaves out what is inherited, such as QObject's destroyed() and
    // deleteLater().
    for (int i = metaObject->methodOffset(); i < metaObject->methodCount(); ++i)
        actual.append(QString::fromLatin1(metaObject->method(i).methodSignature()));
    QCOMPARE(actual, members);
    // The list has matched by now, so the first own method is printLog. Its kind needs a separate
    // check because a signal and a slot have the same form of signature.
    QCOMPARE(metaObject->method(metaObject->methodOffset()).methodType(), QMetaMethod::Signal);
    QCOMPARE(metaObject->propertyCount(), metaObject->propertyOffset()); // no properties of their own
}

// Checks the registration from the QML side: the import must resolve, each of the four names must
// be creatable, and each must lead to the C++ class of the same name.
void ApplicationTypesTest::typesCreatableFromQml()
{
    // Set before any object is created, so INI settings of user scope opened from here on lie
    // below the temporary folder and not among the user's own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir::tempPath() + "/vantor-types-test");
    // Registration has to come before the component is given its text, or the import of the module
    // would not resolve.
    Vantor::registerApplicationTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport jp.pelora.vantor 0.1\n"
                      "Item { FacerigDirectory {} ModelDirectory {} MotionManager {} InfoManager {} }",
                      QUrl());
    // create() passes ownership to the caller, and the pointer, declared after the engine, deletes
    // the object before the engine goes. On an error in the text or the import it returns null,
    // and the check below prints the reason.
    QScopedPointer<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    QStringList classes;
    // Objects written inside Item become its children in the order of the text, and className()
    // reports the C++ class rather than the QML name.
    for (const QObject* child : item->children())
        classes.append(QString::fromLatin1(child->metaObject()->className()));
    QCOMPARE(classes, (QStringList{"FacerigDirectory", "ModelDirectory", "MotionManager", "InfoManager"}));
}

// The generated main() creates the application object that identity() reaches through qGuiApp.
QTEST_MAIN(ApplicationTypesTest)
#include "tst_application_types.moc"
