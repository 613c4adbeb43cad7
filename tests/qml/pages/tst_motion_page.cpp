// The motion page with the test model: the keys rebuilt from the motion
// manager, assignments by clicking grid rows, the preview partners and the play
// banner, and motion files added by the adding flow and by dropping them on the
// page.

#include "page_test_case.h"

#include <tarvik/qml/pelora_items.h>

#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace PagesTest;

namespace {

// A key's number is its position here plus one: Q is 1, Y is 6.
const QStringList keyNames{"Q", "W", "E", "R", "T", "Y"};
// The test model has four motions; loading puts them on Q to R.
const MotionAssignments asLoaded{{1, 0}, {2, 1}, {3, 2}, {4, 3}};
// The drop zone's colour while an accepted drag is over it; otherwise the zone is white.
const QColor dropColor(QStringLiteral("#e9d5d8"));
const QColor hoverColor(QStringLiteral("#f2f5f7"));

// Selects what writeMotionFile() puts on disk: a copy of idle_01, JSON that breaks off in the
// middle, or nothing at all.
enum class MotionFile { Valid, Corrupt, Missing };

// Returns a copy of `assignments` with `changes` laid over it. An existing key is replaced and a
// new one added, so with(asLoaded, {{6, 0}}) has five entries; it cannot remove a key, which is
// why rows with removals spell out their whole map.
MotionAssignments with(MotionAssignments assignments, const MotionAssignments& changes)
{
    for (auto change = changes.begin(); change != changes.end(); ++change)
        assignments.insert(change.key(), change.value());
    return assignments;
}

// Counts the "(なし)" row as well, so the motion at position n of the scene's list stands in row n +
// 1.
int rowCount(const PageFixture& fixture)
{
    return fixture.page()->property("motionList").value<QObject*>()->property("count").toInt();
}

// Calls the list model's own get(), which returns the row as a JavaScript object; hence the
// QJSValue.
QString lastRowName(const PageFixture& fixture)
{
    QObject* list = fixture.page()->property("motionList").value<QObject*>();
    QJSValue row;
    QMetaObject::invokeMethod(list, "get", Q_RETURN_ARG(QJSValue, row), Q_ARG(int, rowCount(fixture) - 1));
    return row.property(QStringLiteral("motionName")).toString();
}

// A motion file at `relativePath` in the model copy; returns its path.
QString writeMotionFile(const PageFixture& fixture, const QString& relativePath, MotionFile kind)
{
    const std::string relative = relativePath.toStdString();
    if (kind == MotionFile::Valid)
        fixture.model.write(relative, fixture.model.read("motions/idle_01.motion3.json"));
    else if (kind == MotionFile::Corrupt)
        fixture.model.write(relative, "{ \"Version\": 3, \"Meta\": ");
    // For MotionFile::Missing the path is returned all the same, though nothing was written there.
    return QString::fromStdString(fixture.model.file(relative).generic_string());
}

// Every key, its partner on the preview and the motion manager show `expected`.
void verifyKeys(PageFixture& fixture, const MotionAssignments& expected)
{
    // A failing check here returns from this helper only. The test is marked as failed, but its
    // caller goes on with the next statement.
    QCOMPARE(fixture.motionAssignments(), expected);
    const auto motions = fixture.scene.motions();
    for (int keyNumber = 1; keyNumber <= keyNames.size(); ++keyNumber) {
        const QString name = keyNames[keyNumber - 1];
        const bool registered = expected.contains(keyNumber);
        QQuickItem* key = fixture.item("motionKey_" + name);
        QObject* partner = fixture.previewButton("previewMotion_" + name);
        QVERIFY2(key, qPrintable(name));
        QVERIFY2(partner, qPrintable(name));
        QCOMPARE(key->property("keyNumber").toInt(), keyNumber);
        QCOMPARE(key->property("registered").toBool(), registered);
        // The key's index is a grid row, one more than the motion's position because row 0 is
        // "(なし)". With motion 3 on Q the index is 4; a key without a motion has 0.
        QCOMPARE(key->property("index").toInt(), registered ? expected[keyNumber] + 1 : 0);
        QCOMPARE(partner->property("enabled").toBool(), registered);
        if (registered) {
            auto* motion = motions[expected[keyNumber]];
            // Compares pointers: the partner must hold the scene's own motion object, not merely
            // one with the same name.
            QCOMPARE(partner->property("motion").value<QObject*>(), motion);
            QCOMPARE(partner->property("motionName").toString(), motionNameOf(motion->file()));
        }
    }
    QCOMPARE(fixture.page()->property("anyRegistered").toBool(), !expected.isEmpty());
}

} // namespace

// Lets QVariant carry the enum, which addColumn() and QFETCH need. The macro must stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(MotionFile)

class MotionPageTest : public PageTestCase
{
    Q_OBJECT

public:
    MotionPageTest()
        : PageTestCase(QStringLiteral("MotionPage.qml"), &PageFixture::fillMotionPage)
    {
    }

private slots:
    // Qt Test fills the table from the _data slot and runs the slot of the same name once per row.
    // init() and cleanup() run around each row, so rows do not see each other's changes.
    void keysFollowTheMotionManager_data();
    void keysFollowTheMotionManager();
    void clickingARowAssignsTheTargetKey_data();
    void clickingARowAssignsTheTargetKey();
    void hoveringARowPlaysItOnThePreview();
    void addingAMotionFile_data();
    void addingAMotionFile();
    void droppingFiles_data();
    void droppingFiles();
    void clickingTheDropZoneAsksForTheDialog();
};

// `removedKeys` is applied before `assigned`. The expected map lists what the manager and the
// page's keys must both show afterwards.
void MotionPageTest::keysFollowTheMotionManager_data()
{
    QTest::addColumn<QList<int>>("removedKeys");
    QTest::addColumn<MotionAssignments>("assigned");
    QTest::addColumn<MotionAssignments>("expected");

    QTest::newRow("as loaded") << QList<int>{} << MotionAssignments{} << asLoaded;
    QTest::newRow("Q removed") << QList<int>{1} << MotionAssignments{} << MotionAssignments{{2, 1}, {3, 2}, {4, 3}};
    // Motion 0 goes to Y while Q keeps it: a motion may sit on several keys, but a key holds one
    // motion.
    QTest::newRow("one motion on two keys") << QList<int>{} << MotionAssignments{{6, 0}} << with(asLoaded, {{6, 0}});
    QTest::newRow("Q replaced in place") << QList<int>{} << MotionAssignments{{1, 3}} << with(asLoaded, {{1, 3}});
    QTest::newRow("none left") << QList<int>{1, 2, 3, 4} << MotionAssignments{} << MotionAssignments{};
}

void MotionPageTest::keysFollowTheMotionManager()
{
    QFETCH(QList<int>, removedKeys);
    QFETCH(MotionAssignments, assigned);
    QFETCH(MotionAssignments, expected);

    PageFixture& fixture = page();
    for (int key : removedKeys)
        fixture.motionMgr.removeMotion(key);
    const auto motions = fixture.scene.motions();
    // The map's value is the motion's position in the scene and its key is the key number, so {6,
    // 0} registers the first motion on Y.
    for (auto assignment = assigned.begin(); assignment != assigned.end(); ++assignment)
        fixture.motionMgr.setMotion(motions[assignment.value()]->path(), assignment.value(), assignment.key());

    // The manager was changed directly above; this asks the page to rebuild its keys from it, as
    // fillMotionPage() does after loading.
    fixture.call("setMotionButton");

    verifyKeys(fixture, expected);
    // Q is the target key: the grid shows its row.
    QCOMPARE(fixture.item("motionGrid")->property("currentIndex").toInt(), expected.value(1, -1) + 1);
}

// Rows are one above motion positions: row 4 is motion 3, tap_body. The first two cases pick a
// motion that another key already has, which logs a warning but still assigns it. Row 0 clears the
// key, and its message names the motion that was taken off.
void MotionPageTest::clickingARowAssignsTheTargetKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<MotionAssignments>("expected");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("W gets tap_body") << "W" << 4 << with(asLoaded, {{2, 3}})
                                     << "warn tap_body.motion3.jsonは既にRキーに登録されています。";
    QTest::newRow("Y gets idle_03") << "Y" << 3 << with(asLoaded, {{6, 2}})
                                    << "warn idle_03.motion3.jsonは既にEキーに登録されています。";
    QTest::newRow("W back to none") << "W" << 0 << MotionAssignments{{1, 0}, {3, 2}, {4, 3}}
                                    << "info Wキーのidle_02.motion3.jsonの登録を解除しました。";
}

void MotionPageTest::clickingARowAssignsTheTargetKey()
{
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(MotionAssignments, expected);
    QFETCH(QString, logLine);

    PageFixture& fixture = page();
    QQuickItem* grid = fixture.item(QStringLiteral("motionGrid"));

    QQuickItem* keyButton = fixture.item("motionKey_" + key);
    fixture.click(keyButton);
    QVERIFY(keyButton->property("checked").toBool());
    QVERIFY(!fixture.item(QStringLiteral("motionKey_Q"))->property("checked").toBool());
    QCOMPARE(fixture.item(QStringLiteral("keyCaption"))->property("text").toString(), "【 " + key + " 】");
    // Read before the row is clicked, because the assignment changes the key's index. It is the
    // row that must lose its check mark: 2 for W, 0 for Y, which has no motion yet.
    const int keyRow = keyButton->property("index").toInt();
    QCOMPARE(grid->property("currentIndex").toInt(), keyRow);

    fixture.clickCell(QStringLiteral("motionGrid"), row);

    verifyKeys(fixture, expected);
    QCOMPARE(grid->property("currentIndex").toInt(), row);
    QVERIFY(fixture.cell(QStringLiteral("motionGrid"), row)->findChild<QQuickItem*>("cellCheck")->isVisible());
    // If the key's old row were the clicked one, it would rightly keep its check mark, so the
    // check is skipped then.
    if (keyRow != row)
        QVERIFY(!fixture.cell(QStringLiteral("motionGrid"), keyRow)->findChild<QQuickItem*>("cellCheck")->isVisible());
    // On failure the recorded log lines are printed, which shows what the page said instead.
    QVERIFY2(fixture.log.lines.contains(logLine), qPrintable(fixture.log.lines.join('\n')));
}

// Hovering must play a motion once on the preview and change no assignment. The banner's `plays`
// counter tells a new playback from an old name that is still showing.
void MotionPageTest::hoveringARowPlaysItOnThePreview()
{
    PageFixture& fixture = page();
    QObject* banner = fixture.playBanner();
    const QString grid = QStringLiteral("motionGrid");

    fixture.hoverCell(grid, 2);
    QCOMPARE(banner->property("name").toString(), QStringLiteral("idle_02"));
    QCOMPARE(banner->property("plays").toInt(), 1);
    QCOMPARE(fixture.cell(grid, 2)->property("color").value<QColor>(), hoverColor);

    // The "(なし)" row has nothing to play.
    fixture.hoverCell(grid, 0);
    // Still 1 from row 2: the pointer moved on, but no second playback began.
    QCOMPARE(banner->property("plays").toInt(), 1);
    QCOMPARE(fixture.cell(grid, 0)->property("color").value<QColor>(), hoverColor);
    // The row the pointer left must return to white, so only one row is highlighted.
    QCOMPARE(fixture.cell(grid, 2)->property("color").value<QColor>(), QColor(Qt::white));
    // Hovering assigns nothing.
    QCOMPARE(fixture.motionAssignments(), asLoaded);
}

// Each row describes the state before the file is added and what adding it must change. `addsRow`
// covers the page's list and the scene's motion list together, so a refused file must leave both
// as they were.
void MotionPageTest::addingAMotionFile_data()
{
    QTest::addColumn<QList<int>>("removedKeys");
    QTest::addColumn<QStringList>("addedBefore");
    QTest::addColumn<QString>("file"); // in the model folder
    QTest::addColumn<MotionFile>("kind");
    QTest::addColumn<bool>("addsRow");
    QTest::addColumn<MotionAssignments>("expected");
    QTest::addColumn<QString>("logLine"); // %1: the file's path

    const QString added = QStringLiteral("info %1を読み込みました。");
    // Keys 1 to 4 hold motions 0 to 3, so the fifth motion, at position 4, goes to key 5, which is
    // T.
    QTest::newRow("next free key") << QList<int>{} << QStringList{} << "motions/extra_a.motion3.json"
                                   << MotionFile::Valid << true << with(asLoaded, {{5, 4}}) << added;
    // Two keys assigned, so the new motion goes to key 3 and replaces what E had.
    QTest::newRow("Q and E assigned: E") << QList<int>{2, 4} << QStringList{} << "motions/extra_a.motion3.json"
                                         << MotionFile::Valid << true << MotionAssignments{{1, 0}, {3, 4}} << added;
    // extra_a and extra_b take the last free keys, T and Y. extra_c still gets a row and a place
    // in the scene, but no key.
    QTest::newRow("seventh motion has no key")
        << QList<int>{} << QStringList{"motions/extra_a.motion3.json", "motions/extra_b.motion3.json"}
        << "motions/extra_c.motion3.json" << MotionFile::Valid << true << with(asLoaded, {{5, 4}, {6, 5}}) << added;
    // The file lies in another folder and has its own path, so it is the motion name alone that
    // makes it a duplicate.
    QTest::newRow("name already listed") << QList<int>{} << QStringList{} << "elsewhere/idle_01.motion3.json"
                                         << MotionFile::Valid << false << asLoaded
                                         << QStringLiteral("warn %1は既に読み込まれています。");
    // The file's content is valid; the name alone has it refused. This message holds no %1, so the
    // path is not expected in it.
    QTest::newRow("Japanese name") << QList<int>{} << QStringList{} << "motions/おじぎ.motion3.json"
                                   << MotionFile::Valid << false << asLoaded
                                   << QStringLiteral("error モーション名に日本語が含まれているため読み込めません。");
    QTest::newRow("unreadable file") << QList<int>{} << QStringList{} << "motions/broken.motion3.json"
                                     << MotionFile::Corrupt << false << asLoaded
                                     << QStringLiteral("error %1を読み込めませんでした。");
    // A missing file gets the same message as one that cannot be parsed.
    QTest::newRow("missing file") << QList<int>{} << QStringList{} << "motions/absent.motion3.json"
                                  << MotionFile::Missing << false << asLoaded
                                  << QStringLiteral("error %1を読み込めませんでした。");
}

void MotionPageTest::addingAMotionFile()
{
    QFETCH(QList<int>, removedKeys);
    QFETCH(QStringList, addedBefore);
    QFETCH(QString, file);
    QFETCH(MotionFile, kind);
    QFETCH(bool, addsRow);
    QFETCH(MotionAssignments, expected);
    QFETCH(QString, logLine);

    PageFixture& fixture = page();
    for (int key : removedKeys)
        fixture.motionMgr.removeMotion(key);
    // Brings the page's keys in line with the removals made directly in the manager before any
    // file is added.
    fixture.call("setMotionButton");
    for (const QString& before : addedBefore)
        fixture.call("setMotion", {writeMotionFile(fixture, before, MotionFile::Valid)});
    const QString path = writeMotionFile(fixture, file, kind);
    // Counted after the preparing files were added, so the difference comes from the file under
    // test alone.
    const int rowsBefore = rowCount(fixture);
    const int motionsBefore = fixture.scene.motions().size();

    fixture.call("setMotion", {path});

    QCOMPARE(rowCount(fixture), rowsBefore + (addsRow ? 1 : 0));
    QCOMPARE(fixture.scene.motions().size(), motionsBefore + (addsRow ? 1 : 0));
    if (addsRow)
        QCOMPARE(lastRowName(fixture), motionNameOf(file));
    verifyKeys(fixture, expected);
    // replace() changes the fetched copy of the line in place; a line without %1 stays as it is.
    QVERIFY2(fixture.log.lines.contains(logLine.replace("%1", path)), qPrintable(fixture.log.lines.join('\n')));
}

// A drag is accepted or refused as a whole: one unsuitable file among several is enough to refuse
// it. The two motions are listed with extra_b first, so an alphabetical order would not pass for
// the drop order.
void MotionPageTest::droppingFiles_data()
{
    QTest::addColumn<QStringList>("fileNames");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("one motion") << QStringList{"motions/extra_a.motion3.json"} << true;
    QTest::newRow("two motions, in order")
        << QStringList{"motions/extra_b.motion3.json", "motions/extra_a.motion3.json"} << true;
    QTest::newRow("a model file") << QStringList{"other.model3.json"} << false;
    QTest::newRow("a motion and a picture") << QStringList{"motions/extra_a.motion3.json", "icon.png"} << false;
}

void MotionPageTest::droppingFiles()
{
    QFETCH(QStringList, fileNames);
    QFETCH(bool, accepted);

    PageFixture& fixture = page();
    QList<QUrl> urls;
    // Each file gets valid motion content, even "icon.png" and "other.model3.json", so a refusal
    // has to come from the file names.
    for (const QString& fileName : fileNames)
        urls << QUrl::fromLocalFile(writeMotionFile(fixture, fileName, MotionFile::Valid));
    QQuickItem* zone = fixture.item(QStringLiteral("motionDropZone"));
    const int rowsBefore = rowCount(fixture);

    QCOMPARE(QmlTest::dragEnter(zone, urls), accepted);
    QCOMPARE(zone->property("color").value<QColor>(), accepted ? dropColor : QColor(Qt::white));
    // A refused drag ends by leaving the zone. Both ways out must turn the zone white again.
    if (accepted)
        QmlTest::drop(zone, urls);
    else
        QmlTest::dragLeave(zone);

    QCOMPARE(zone->property("color").value<QColor>(), QColor(Qt::white));
    QCOMPARE(rowCount(fixture), rowsBefore + (accepted ? fileNames.size() : 0));
    if (accepted) {
        // The drop order decides the keys: T, then Y.
        for (int i = 0; i < fileNames.size(); ++i) {
            // Keys 1 to 4 are taken after loading, so the first file goes to 5 (T) and the second
            // to 6 (Y).
            const int key = 5 + i;
            QCOMPARE(motionNameOf(fixture.scene.motions()[fixture.motionAssignments().value(key)]->file()),
                     motionNameOf(fileNames[i]));
        }
    }
}

void MotionPageTest::clickingTheDropZoneAsksForTheDialog()
{
    PageFixture& fixture = page();
    // The signal is declared in the page's QML, so the spy has to name it by string. The page only
    // asks for the dialog; no dialog opens in the test.
    QSignalSpy dialogRequests(fixture.page(), SIGNAL(motionDialogRequested()));

    fixture.click(fixture.item(QStringLiteral("motionDropZone")));

    QCOMPARE(dialogRequests.count(), 1);
}

QTEST_MAIN(MotionPageTest)
#include "tst_motion_page.moc"
