// A program that runs on a QGuiApplication cannot make a file dialog (a widget made
// without a QApplication aborts the program): the open methods say so and go on.

#include "loaded_model.h"
#include "message_log.h"

#include <tarvik/qml/pelora_model.h>
#include <tarvik/qt/qt_model.h>
#include <tarvik/qt/qt_model_children.h>

#include <QGuiApplication>
#include <QtTest>

namespace QtModel = Pelora::Tarvik::Framework::Qt;
using QmlTypesTest::LoadedModel;
using TestSupport::MessageLog;

class DialogsWithoutWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void noDialogIsMade_data();
    void noDialogIsMade();
};

void DialogsWithoutWidgetsTest::noDialogIsMade_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("open") << "open";
    QTest::newRow("add motion") << "openForAddMotion";
    QTest::newRow("remove motion") << "openForRemoveMotion";
}

void DialogsWithoutWidgetsTest::noDialogIsMade()
{
    QFETCH(QString, method);
    LoadedModel loaded;
    QtModel::Model* shown = loaded.model().internalModel();
    const int motions = shown->findChildren<QtModel::Motion*>().size();
    MessageLog log;
    QMetaObject::invokeMethod(&loaded.model(), qPrintable(method));
    QCOMPARE(log.warnings(), QStringList{"No file dialog can be shown without a QApplication."});
    QCOMPARE(loaded.model().internalModel(), shown);
    QCOMPARE(shown->findChildren<QtModel::Motion*>().size(), motions);
}

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    DialogsWithoutWidgetsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogs_without_widgets.moc"
