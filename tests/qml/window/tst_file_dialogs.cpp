// The window's file dialogs as a user meets them: opened from the menu and the pages,
// listing only the files they ask for, and opening what is typed into them.

#include "window_fixture.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QQuickWindow>
#include <QtTest>

using WindowTest::click;
using WindowTest::loggedLines;
using WindowTest::read;
using WindowTest::shownFileDialog;
using WindowTest::WindowFixture;

namespace {

// The names the dialog lists for its current folder, sorted.
QStringList listedNames(QFileDialog* dialog)
{
    QStringList names;
    auto* files = dialog->findChild<QFileSystemModel*>();
    if (!files)
        return names;
    const QModelIndex folder = files->index(dialog->directory().absolutePath());
    for (int row = 0; row < files->rowCount(folder); ++row)
        names << files->fileName(files->index(row, 0, folder));
    names.sort();
    return names;
}

// Types into the dialog's file name field and presses Enter, as a user does.
void typeAndEnter(QFileDialog* dialog, const QString& text)
{
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

class FileDialogsTest : public WindowTest::WindowTestCase
{
    Q_OBJECT

private slots:
    void listsOnlyWhatItAsksFor_data();
    void listsOnlyWhatItAsksFor();
    void folderDialogChoosesAFolder();
};

void FileDialogsTest::listsOnlyWhatItAsksFor_data()
{
    QTest::addColumn<QString>("page");   // the tab the opener is on; empty for the menu
    QTest::addColumn<QString>("opener"); // a button, or empty for the menu's Ctrl+O
    QTest::addColumn<QString>("folder"); // inside the demo model folder
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("opened"); // what the log says after the chosen file's path
    QTest::newRow("model") << QString() << QString() << QString() << "Model3 Json (*.model3.json)"
                           << QStringList{"expressions", "motions", "vantorchan.1024", "vantorchan.model3.json"}
                           << "vantorchan.model3.json"
                           << "を読み込みます。";
    QTest::newRow("motion") << "motionTabButton"
                            << "motionDropZone"
                            << "motions"
                            << "Motion3 Json (*.motion3.json)"
                            << QStringList{"extra.motion3.json", "idle_01.motion3.json", "idle_02.motion3.json",
                                           "wave.motion3.json"}
                            << "extra.motion3.json"
                            << "を読み込みました。";
    QTest::newRow("icon") << "detailsTabButton"
                          << "iconDropZone"
                          << "vantorchan.1024"
                          << "Image files (*.png)" << QStringList{"texture_00.png", "texture_01.png"}
                          << "texture_01.png"
                          << "を読み込みます。";
}

void FileDialogsTest::listsOnlyWhatItAsksFor()
{
    QFETCH(QString, page);
    QFETCH(QString, opener);
    QFETCH(QString, folder);
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    QFETCH(QString, chosen);
    QFETCH(QString, opened);
    WindowFixture fixture;
    const QString settings = fixture.copyDemoModel("home/vantorchan");
    const QString modelFolder = QFileInfo(settings).absolutePath();
    const QString shownFolder = QDir::cleanPath(modelFolder + "/" + folder);
    // A motion the settings file does not name, so that choosing it adds a motion.
    QVERIFY(QFile::copy(modelFolder + "/motions/wave.motion3.json", modelFolder + "/motions/extra.motion3.json"));
    // What a filter of all JSON files would list too.
    TestSupport::writeFile(shownFolder + "/notes.json", "{}");
    if (opener.isEmpty()) {
        WindowTest::activate(fixture);
        QTest::keyClick(fixture.quickWindow(), Qt::Key_O, Qt::ControlModifier);
    } else {
        fixture.call("setModel", {settings});
        QMetaObject::invokeMethod(fixture.object("modelPopup"), "close");
        click(fixture, page);
        click(fixture, opener);
    }
    QTRY_VERIFY(shownFileDialog());
    QFileDialog* dialog = shownFileDialog();
    QCOMPARE(dialog->nameFilters(), QStringList{filter});
    typeAndEnter(dialog, shownFolder);
    QTRY_COMPARE(dialog->directory().absolutePath(), shownFolder);
    QTRY_COMPARE(listedNames(dialog), listed);

    const QString path = shownFolder + "/" + chosen;
    typeAndEnter(dialog, chosen);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY2(loggedLines().contains("info " + path + opened), qPrintable(loggedLines().join('\n')));
    if (page.isEmpty()) {
        QCOMPARE(read(fixture.object("pelora"), "src").toString(), settings);
    } else if (opener == "motionDropZone") {
        const QJSValue motions = fixture.script(fixture.object("pelora")).property("motions");
        const int last = motions.property("length").toInt() - 1;
        QCOMPARE(motions.property(last).property("file").toString(), QDir(modelFolder).relativeFilePath(path));
    } else {
        QCOMPARE(read(fixture.object("iconView"), "source").toUrl().toString(), "image://picture/" + path);
        QTRY_COMPARE(read(fixture.object("iconView"), "status").toInt(), 1); // Image.Ready
    }
}

void FileDialogsTest::folderDialogChoosesAFolder()
{
    WindowFixture fixture;
    const QString facerig = fixture.makeFacerig();
    click(fixture, "facerigFolderButton");
    QTRY_VERIFY(shownFileDialog());
    QFileDialog* dialog = shownFileDialog();
    QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
    typeAndEnter(dialog, facerig);
    QTRY_VERIFY(!dialog->isVisible());
    QTRY_VERIFY(read(fixture.window(), "found").toBool());
    QVERIFY2(loggedLines().contains("info FaceRigの保存先が見つかりました<br/>" + facerig),
             qPrintable(loggedLines().join('\n')));
}

QTEST_MAIN(FileDialogsTest)

#include "tst_file_dialogs.moc"
