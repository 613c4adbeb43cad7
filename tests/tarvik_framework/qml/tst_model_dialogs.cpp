// The file dialogs of PeloraModel: open a model, add a motion, remove a motion. Every
// dialog is answered from inside its own event loop, so no test waits for a person.

#include "file_dialog_answer.h"
#include "loaded_model.h"
#include "message_log.h"

#include <tarvik/model/model.h>
#include <tarvik/qml/pelora_items.h>
#include <tarvik/qml/pelora_model.h>
#include <tarvik/qt/qt_model.h>
#include <tarvik/qt/qt_model_children.h>

#include <QtTest>

#include <filesystem>
#include <memory>

namespace QtModel = Pelora::Tarvik::Framework::Qt;
using namespace Pelora::Tarvik::Framework::Qml;
using QmlTypesTest::FileDialogAnswer;
using QmlTypesTest::LoadedModel;
using QmlTypesTest::settingsPathOf;
using TestSupport::MessageLog;

namespace {

// Only builds the path; whether the file exists is not checked.
QString motionPath(const LoadedModel& loaded, const char* file)
{
    return QString::fromStdString(loaded.copy().file(file).string());
}

// Counts the Motion children of the Qt model itself, so the result does not depend on the QML
// items made for them.
int motionCount(const LoadedModel& loaded)
{
    return loaded.qtModel().findChildren<QtModel::Motion*>().size();
}

// Showing a dialog makes the offscreen platform say that it cannot size windows.
QStringList ownWarnings(const MessageLog& log)
{
    QStringList warnings = log.warnings();
    warnings.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    return warnings;
}

// Resolves links, so that two spellings of the same folder compare equal. For a folder that does
// not exist the result is empty.
QString canonical(const QString& folder)
{
    return QDir(folder).canonicalPath();
}

} // namespace

class ModelDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openLoadsTheChosenModel_data();
    void openLoadsTheChosenModel();
    void addMotion_data();
    void addMotion();
    void removeMotion_data();
    void removeMotion();
    void noModelShowsNoDialog();
    void modelGoneWhileTheDialogIsOpen_data();
    void modelGoneWhileTheDialogIsOpen();
};

// QtTest runs this once before the first test, so the attribute is set before any dialog is made.
void ModelDialogsTest::initTestCase()
{
    // Qt's own dialogs, which FileDialogAnswer can reach.
    QCoreApplication::setAttribute(::Qt::AA_DontUseNativeDialogs);
}

void ModelDialogsTest::openLoadsTheChosenModel_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void ModelDialogsTest::openLoadsTheChosenModel()
{
    QFETCH(bool, choose);
    TarvikTest::ModelFolderCopy copy;
    PeloraModel model;
    MessageLog log;
    // Has to exist before the dialog opens, because the call below returns only when the dialog
    // has closed. The empty string makes it cancel.
    FileDialogAnswer answer(choose ? settingsPathOf(copy) : QString());
    // Called by name on the same thread, so it runs directly and the checks below see its finished
    // result.
    QMetaObject::invokeMethod(&model, "open");

    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Open model3.json"));
    QCOMPARE(model.src(), choose ? settingsPathOf(copy) : QString());
    QCOMPARE(model.internalModel() != nullptr, choose);
    // Cancelling hands on an empty path, which gives exactly one warning and leaves the model
    // without a source.
    QCOMPARE(ownWarnings(log), choose ? QStringList() : QStringList{"Path is empty."});
}

void ModelDialogsTest::addMotion_data()
{
    QTest::addColumn<bool>("choose");
    QTest::addColumn<bool>("folderGone");
    QTest::newRow("chosen") << true << false;
    QTest::newRow("cancelled") << false << false;
    QTest::newRow("model folder gone") << false << true;
}

void ModelDialogsTest::addMotion()
{
    QFETCH(bool, choose);
    QFETCH(bool, folderGone);
    LoadedModel loaded;
    const int before = motionCount(loaded);
    // Taken before the folder is removed, since its canonical path would be empty afterwards.
    const QString modelFolder = canonical(QString::fromStdString(loaded.copy().folder().string()));
    const QString motion = motionPath(loaded, "motions/tap_body.motion3.json");
    // The model stays loaded and only its files go. The dialog then has no model folder to show
    // and opens in the current directory.
    if (folderGone)
        std::filesystem::remove_all(loaded.copy().folder());
    MessageLog log;

    FileDialogAnswer answer(choose ? motion : QString());
    loaded.model().openForAddMotion();
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Open motion3.json"));
    QCOMPARE(canonical(answer.folder()), folderGone ? canonical(QDir::currentPath()) : modelFolder);
    QCOMPARE(motionCount(loaded), before + (choose ? 1 : 0));
    QCOMPARE(ownWarnings(log), choose ? QStringList() : QStringList{"Path is empty."});
}

void ModelDialogsTest::removeMotion_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void ModelDialogsTest::removeMotion()
{
    QFETCH(bool, choose);
    LoadedModel loaded;
    const int before = motionCount(loaded);
    // The items are fetched before the removal, so the test can compare them with those that exist
    // afterwards.
    const QList<PeloraMotion*> items = loaded.model().motions();
    MessageLog log;

    FileDialogAnswer answer(choose ? motionPath(loaded, "motions/idle_02.motion3.json") : QString());
    QMetaObject::invokeMethod(&loaded.model(), "openForRemoveMotion");
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Open motion3.json"));
    QCOMPARE(ownWarnings(log), choose ? QStringList() : QStringList{"Path is empty."});
    if (!choose) {
        QCOMPARE(motionCount(loaded), before);
        // The lists hold pointers, so equality means that cancelling kept the very same items.
        QCOMPARE(loaded.model().motions(), items);
        return;
    }
    QCOMPARE(motionCount(loaded), before - 1);
    // The old items must still exist here, because their parent is read. Removal takes them away
    // from the model but does not destroy them at once.
    for (const PeloraMotion* item : items)
        QCOMPARE(item->parent(), nullptr); // their positions moved: they are made anew
    const QList<PeloraMotion*> after = loaded.model().motions();
    QCOMPARE(after.size(), before - 1);
    for (const PeloraMotion* item : after) {
        // The old items are still alive, so a new one cannot share an address with them and
        // comparing pointers is enough. The cast is needed because the list holds non-const
        // pointers.
        QVERIFY(!items.contains(const_cast<PeloraMotion*>(item)));
        QVERIFY(!item->file().endsWith("idle_02.motion3.json"));
    }
}

void ModelDialogsTest::noModelShowsNoDialog()
{
    PeloraModel model;
    MessageLog log;
    // This path would be picked if a dialog appeared, but both calls return without running an
    // event loop, so the answer's timer never fires.
    FileDialogAnswer answer(QStringLiteral("/nowhere/none.motion3.json"));
    model.openForAddMotion();
    model.openForRemoveMotion();
    QVERIFY(!answer.answered());
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    QCOMPARE(ownWarnings(log), (QStringList{"No model is loaded.", "No model is loaded."}));
}

void ModelDialogsTest::modelGoneWhileTheDialogIsOpen_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("deleteQtModel"); // else the PeloraModel itself goes
    QTest::newRow("open, PeloraModel deleted") << "open" << false;
    QTest::newRow("add, PeloraModel deleted") << "openForAddMotion" << false;
    QTest::newRow("remove, PeloraModel deleted") << "openForRemoveMotion" << false;
    QTest::newRow("add, given model deleted") << "openForAddMotion" << true;
    QTest::newRow("remove, given model deleted") << "openForRemoveMotion" << true;
}

void ModelDialogsTest::modelGoneWhileTheDialogIsOpen()
{
    QFETCH(QString, method);
    QFETCH(bool, deleteQtModel);
    LoadedModel loaded;
    // A second Qt model from the same loader, owned by the test, so the callback can destroy it
    // while the loaded model stays whole.
    auto given = std::make_unique<QtModel::Model>(loaded.qtModel().model().loader());
    // A plain pointer, because either the callback or the end of the test deletes the object,
    // depending on the row.
    auto* model = new PeloraModel;
    // The PeloraModel does not become the owner: where it is deleted first, the unique_ptr still
    // destroys the given model at the end.
    model->setInternalModel(given.get());
    model->motions(); // items that a removal would detach
    // Becomes null by itself when the PeloraModel is deleted, so it can be tested without touching
    // the object.
    QPointer<PeloraModel> watched = model;
    MessageLog log;

    // The callback runs after the dialog was found and before the path is entered. The dialog is
    // then accepted with a real file, and the method that opened it goes on after its object or
    // its model has gone.
    FileDialogAnswer answer(motionPath(loaded, "motions/idle_01.motion3.json"), [&] {
        if (deleteQtModel)
            given.reset();
        else
            delete model;
    });
    QMetaObject::invokeMethod(model, qPrintable(method));
    QVERIFY(answer.answered());
    QCOMPARE(bool(watched), deleteQtModel);
    if (deleteQtModel) {
        // The items belonged to the destroyed model, so the list must be empty and not hold
        // leftovers.
        QVERIFY(model->motions().isEmpty());
        // In the other rows the callback has already deleted the object, and a second delete would
        // be an error.
        delete model;
    }
}

// File dialogs are widgets, so this test needs the QApplication that the macro makes.
QTEST_MAIN(ModelDialogsTest)
#include "tst_model_dialogs.moc"
