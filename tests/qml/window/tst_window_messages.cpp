// What the window tells the user: the message strip at its bottom and the list of the
// session's messages, after loading and registering as a user does.

#include "facerig_directory.h"
#include "fake_steam.h"
#include "window_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using TestSupport::writeFile;
using WindowTest::activate;
using WindowTest::answer;
using WindowTest::click;
using WindowTest::loggedLines;
using WindowTest::read;
using WindowTest::WindowFixture;

namespace {

// What the strip shows: its category label and its text, "" when it shows nothing.
QString shownMessage(WindowFixture& fixture)
{
    QQuickItem* category = fixture.item("messageCategory");
    if (!category || !category->isVisible())
        return read(fixture.item("messageText"), "text").toString();
    return read(category, "text").toString() + ": " + read(fixture.item("messageText"), "text").toString();
}

void useFacerig(WindowFixture& fixture)
{
    fixture.call("chooseFacerigFolder", {fixture.makeFacerig()});
    QMetaObject::invokeMethod(fixture.object("facerigPopup"), "close");
}

} // namespace

class WindowMessagesTest : public WindowTest::WindowTestCase
{
    Q_OBJECT

private slots:
    void modelThatCannotBeOpened_data();
    void modelThatCannotBeOpened();
    void whatAModelLeavesOutIsShown_data();
    void whatAModelLeavesOutIsShown();
    void facerigThatCannotBeStarted_data();
    void facerigThatCannotBeStarted();
    void failedRegistration();
    void successfulRegistration();
};

void WindowMessagesTest::modelThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("moc"); // what the copy's moc3 then holds; null: left as it is
    QTest::addColumn<QString>("shown");
    QTest::newRow("Japanese name") << "テスト" << QByteArray()
                                   << "エラー: モデル名に日本語が含まれているため読み込めません。";
    QTest::newRow("moc3 of a later version")
        << "broken" << QByteArray("MOC3\x7f").append(2043, '\0')
        << "を読み込めませんでした。Null MOC! (mrlReviveMocInPlace is failed. The Core unsupport later than moc3 ver:";
}

void WindowMessagesTest::modelThatCannotBeOpened()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, moc);
    QFETCH(QString, shown);
    WindowFixture fixture;
    fixture.openModel();
    const QString other = fixture.copyModel("models/other", name);
    if (!moc.isNull())
        writeFile(QFileInfo(other).path() + "/testmodel.moc3", moc);

    fixture.call("openModelFile", {other});

    const QString message = shownMessage(fixture);
    QVERIFY2(message.startsWith("エラー: ") && message.contains(shown), qPrintable(message));
    QVERIFY(read(fixture.item("messageDismiss"), "visible").toBool());
    // A later info line does not hide the error; the user dismisses it.
    fixture.call("writeLog", {"info", "an unrelated line"});
    QCOMPARE(shownMessage(fixture), message);
    activate(fixture);
    click(fixture, "messageDismiss");
    QCOMPARE(shownMessage(fixture), QString());
}

void WindowMessagesTest::whatAModelLeavesOutIsShown_data()
{
    QTest::addColumn<QString>("file"); // of the model copy, overwritten with text
    QTest::addColumn<QString>("shown");
    QTest::newRow("physics file")
        << "testmodel.physics3.json"
        << "警告: モデルの一部を使用できません。The physics file could not be read and is left out:";
    QTest::newRow("texture") << "testmodel.2048/texture_01.png"
                             << "警告: モデルの一部を使用できません。Texture 1 \"";
}

void WindowMessagesTest::whatAModelLeavesOutIsShown()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    WindowFixture fixture;
    writeFile(fixture.modelFolder() + "/" + file, "not what it should be");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read|is not used"));

    fixture.openModel();

    // Shown after the line that says the model was loaded, so it is what the strip shows.
    const QString message = shownMessage(fixture);
    QVERIFY2(message.startsWith(shown), qPrintable(message));
    QVERIFY(read(fixture.object("pelora"), "src").toString().endsWith("testmodel.model3.json"));
}

void WindowMessagesTest::facerigThatCannotBeStarted_data()
{
    QTest::addColumn<QString>("appId"); // of FaceRig's app manifest; empty for none
    QTest::addColumn<QString>("shown"); // "$LIBRARY" stands for the library's folder
    QTest::newRow("through Steam") << "274920"
                                   << "エラー: SteamからFaceRigを起動できませんでした。steam://rungameid/274920";
    QTest::newRow("the executable") << ""
                                    << "エラー: FaceRigの実行ファイルが見つかりませんでした。"
                                       "$LIBRARY/steamapps/common/FaceRig/Bin/FaceRig";
}

void WindowMessagesTest::facerigThatCannotBeStarted()
{
    QFETCH(QString, appId);
    QFETCH(QString, shown);
    // FaceRig in the second library of the home's Steam, found as the window opens.
    WindowFixture fixture([&](WindowFixture& sandbox) {
        using TestSupport::FakeSteam;
        const FakeSteam steam(QFileInfo(sandbox.path("home")).path());
        steam.makeLibrary(FakeSteam::nativeInstallation());
        steam.write(FakeSteam::nativeLibraryList(),
                    FakeSteam::newLayout({FakeSteam::nativeInstallation(), "library2"}));
        steam.installFacerig("library2", appId);
    });
    QVERIFY(read(fixture.object("runFacerigItem"), "enabled").toBool());
    TestSupport::RecordingLauncher launcher{false, {}};
    fixture.find<FacerigDirectory>("facerigDir")->setLauncher(launcher.launcher());
    activate(fixture);

    QTest::keyClick(fixture.quickWindow(), Qt::Key_F, Qt::ControlModifier);

    QCOMPARE(launcher.calls.size(), 1);
    QCOMPARE(shownMessage(fixture), shown.replace("$LIBRARY", fixture.path("library2")));
}

void WindowMessagesTest::failedRegistration()
{
    WindowFixture fixture;
    useFacerig(fixture);
    fixture.openModel();
    // A folder standing where the moc3 must be copied makes the copy fail.
    const QString exportFolder = fixture.facerigModelFolder() + "/testmodel";
    writeFile(exportFolder + "/testmodel.moc3/in the way");
    activate(fixture);
    loggedLines().clear();

    QTest::keyClick(fixture.quickWindow(), Qt::Key_R, Qt::ControlModifier);
    answer(fixture, "replacePopup", "replacePopupYes");

    const QString message = shownMessage(fixture);
    QVERIFY2(message.startsWith("エラー: モデルを登録できませんでした。ファイルのコピーに失敗しました。" + exportFolder
                                + "/testmodel.moc3"),
             qPrintable(message));
    QVERIFY(!read(fixture.item("messageOpenFolder"), "visible").toBool());
    // Nothing after the failure claims a success, in the window or on the console.
    QVERIFY2(loggedLines().filter("を書き出しました。").isEmpty(), qPrintable(loggedLines().join('\n')));
    QVERIFY(loggedLines().filter("に保存しました。").isEmpty());
    QVERIFY(loggedLines().filter("にモデルを登録しました。").isEmpty());
    QVERIFY(!QFileInfo::exists(exportFolder + "/cc_testmodel.cfg"));

    // Once the obstacle is gone, the next registration's success takes the error's place.
    QVERIFY(QDir(exportFolder + "/testmodel.moc3").removeRecursively());
    TestSupport::OpenedUrls opened;
    activate(fixture);
    QTest::keyClick(fixture.quickWindow(), Qt::Key_R, Qt::ControlModifier);
    answer(fixture, "replacePopup", "replacePopupYes");
    QCOMPARE(shownMessage(fixture), "情報: " + exportFolder + "にモデルを登録しました。");
}

void WindowMessagesTest::successfulRegistration()
{
    WindowFixture fixture;
    useFacerig(fixture);
    fixture.openModel();
    activate(fixture);
    TestSupport::OpenedUrls opened;

    click(fixture, "detailsTabButton");
    click(fixture, "registerButton");

    const QString exportFolder = fixture.facerigModelFolder() + "/testmodel";
    QCOMPARE(shownMessage(fixture), "情報: " + exportFolder + "にモデルを登録しました。");
    QVERIFY(loggedLines().contains("info " + exportFolder + "にモデルを登録しました。"));
    opened.urls.clear(); // the copy itself shows the folder, as it always did
    click(fixture, "messageOpenFolder");
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(exportFolder)});

    // The list holds the whole session, the files written among them.
    click(fixture, "messageHistoryButton");
    QObject* history = fixture.object("messageHistory");
    QTRY_VERIFY(read(history, "opened").toBool());
    auto* messages = qobject_cast<QAbstractItemModel*>(fixture.object("messages"));
    QVERIFY(messages);
    QStringList texts;
    for (int row = 0; row < messages->rowCount(); ++row)
        texts << messages->data(messages->index(row, 0), messages->roleNames().key("text")).toString();
    QVERIFY2(texts.contains(exportFolder + "/cc_testmodel.cfgを書き出しました。"), qPrintable(texts.join('\n')));
    QCOMPARE(texts.last(), exportFolder + "にモデルを登録しました。");
    QCOMPARE(read(fixture.item("messageHistoryList"), "count").toInt(), messages->rowCount());
    QTest::keyClick(fixture.quickWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!read(history, "visible").toBool());
}

QTEST_MAIN(WindowMessagesTest)
#include "tst_window_messages.moc"
