// The window at its smallest size with the desktop's fonts: what it shows lies whole
// inside its frames, clear of their borders and of each other.

#include "window_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using WindowTest::click;
using WindowTest::read;
using WindowTest::WindowFixture;

namespace {

// The rectangle `item` covers, in its window's coordinates.
QRectF sceneRect(const QQuickItem* item)
{
    // Starts from the item's own origin, so every parent's offset is included. Each window has a
    // scene of its own: rectangles can be compared within one window, not between a pop-up and the
    // main window.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Fails unless `inner` lies inside `outer` (a pixel of rounding allowed).
void verifyInside(const QRectF& inner, const QRectF& outer, const QString& what)
{
    // Half a pixel on each side: a frame from 0 to 400 accepts -0.5 to 400.5. QRectF::contains()
    // is false for a rectangle without width or height, so a collapsed item fails as well.
    const QRectF allowed = outer.adjusted(-0.5, -0.5, 0.5, 0.5);
    QVERIFY2(allowed.contains(inner), qPrintable(QStringLiteral("%1 at (%2, %3) %4 × %5 leaves (%6, %7) %8 × %9")
                                                     .arg(what)
                                                     .arg(inner.x())
                                                     .arg(inner.y())
                                                     .arg(inner.width())
                                                     .arg(inner.height())
                                                     .arg(outer.x())
                                                     .arg(outer.y())
                                                     .arg(outer.width())
                                                     .arg(outer.height())));
}

// Fails when a text is wider or higher than the item that shows it.
void verifyTextFits(QQuickItem* text, const QString& what)
{
    // Comes before the reads, so that a text that was not found is reported by its name instead of
    // being dereferenced.
    QVERIFY2(text, qPrintable(what));
    // The content size is that of the text as laid out. It can exceed the item's own size, which
    // alone would not reveal an overflow.
    const qreal width = read(text, "contentWidth").toReal();
    const qreal height = read(text, "contentHeight").toReal();
    QVERIFY2(width <= text->width() + 0.5 && height <= text->height() + 0.5,
             qPrintable(QStringLiteral("%1: %2 × %3 in %4 × %5")
                            .arg(what)
                            .arg(width)
                            .arg(height)
                            .arg(text->width())
                            .arg(text->height())));
}

// For items held in a property, such as a control's contentItem. The result is null when the
// property holds no item.
QQuickItem* itemProperty(QObject* object, const char* name)
{
    return read(object, name).value<QQuickItem*>();
}

} // namespace

// The checks share no state: each test or data row opens its own window and measures it there,
// mostly through sceneRect() and the two verify helpers.
class WindowLayoutTest : public WindowTest::WindowTestCase
{
    Q_OBJECT

private slots:
    void popupShowsItsMessageAndButtons_data();
    void popupShowsItsMessageAndButtons();
    void previewToggleKeysLieInTwoRows();
    void menuShowsEveryEntryWithItsShortcut_data();
    void menuShowsEveryEntryWithItsShortcut();
    void shownShortcutStillWorks();
    void facerigHintStaysInsideItsPanel_data();
    void facerigHintStaysInsideItsPanel();
};

// Each row names a pop-up, the model that leads to it and what must be visible in it. The long
// model name stretches the messages that contain it.
void WindowLayoutTest::popupShowsItsMessageAndButtons_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("modelName"); // of the model opened first
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("lines"); // of the message as shown: its own lines, unwrapped

    const QString longName("a_model_whose_name_is_long_enough_to_wrap");
    QTest::newRow("folder name differs") << "modelNamePopup"
                                         << "testmodel"
                                         << "modelNamePopupMessage"
                                         << QStringList{"modelNamePopupYes", "modelNamePopupNo"} << 2;
    QTest::newRow("command file exists") << "localConfigPopup"
                                         << "testmodel"
                                         << "localConfigPopupMessage"
                                         << QStringList{"localConfigPopupYes", "localConfigPopupNo"} << 1;
    // Past the widest the pop-up grows to, the message wraps; the buttons move down.
    QTest::newRow("command file exists, long model name")
        << "localConfigPopup" << longName << "localConfigPopupMessage"
        << QStringList{"localConfigPopupYes", "localConfigPopupNo"} << 2;
    // The message's object name is spelt with a capital R, the pop-up's without; names are matched
    // exactly.
    QTest::newRow("FaceRig not found") << "facerigPopup"
                                       << "testmodel"
                                       << "faceRigPopupMessage"
                                       << QStringList{"faceRigPopupSearchAgain", "faceRigPopupClose"} << 1;
    // The same long name as above, but here the message must still fit on one line.
    QTest::newRow("model loaded, long model name")
        << "modelPopup" << longName << "modelPopupMessage" << QStringList{"modelPopupNext"} << 1;
}

// Brings up one pop-up by the calls that lead to it, then measures its message and buttons against
// the pop-up's own window.
void WindowLayoutTest::popupShowsItsMessageAndButtons()
{
    QFETCH(QString, popup);
    QFETCH(QString, modelName);
    QFETCH(QString, message);
    QFETCH(QStringList, buttons);
    QFETCH(int, lines);
    WindowFixture fixture;
    const QString settings = fixture.copyModel("opened/" + modelName, modelName);
    // What an earlier registration left; registering again asks whether to keep it.
    TestSupport::writeFile(QFileInfo(settings).absolutePath() + "/cc_" + modelName + ".cfg", "\n");
    fixture.call("setModel", {settings});
    // Loading the model brings up modelPopup. It stays open just for the row that measures it.
    if (popup != "modelPopup")
        QMetaObject::invokeMethod(fixture.object("modelPopup"), "close");
    // The folder decides which pop-up comes: out/avatar differs from the model's name and raises
    // the question about it, out/<model> agrees with it and leads on to the cfg question, and the
    // empty out is no FaceRig folder.
    QDir().mkpath(fixture.path("out"));
    if (popup == "modelNamePopup")
        fixture.call("exportTo", {fixture.path("out/avatar")});
    else if (popup == "localConfigPopup")
        fixture.call("saveFile", {fixture.path("out/" + modelName)});
    else if (popup == "facerigPopup")
        fixture.call("chooseFacerigFolder", {fixture.path("out")});

    // A pop-up is a window of its own, so its frame starts at 0, 0 and not at its place over the
    // main window.
    auto* window = fixture.find<QQuickWindow>(popup);
    QVERIFY(window);
    // Showing a window takes a few turns of the event loop; QTRY_VERIFY keeps them running until
    // it is on screen.
    QTRY_VERIFY(window->isExposed());
    const QRectF frame(0, 0, window->width(), window->height());
    QQuickItem* messageRow = itemProperty(window, "messageRow");
    for (QQuickItem* part : messageRow->childItems()) {
        // Hidden parts take no place in the picture, so their geometry does not count.
        if (part->isVisible())
            verifyInside(sceneRect(part), frame, "message part");
    }
    QQuickItem* text = fixture.item(message);
    verifyTextFits(text, message);
    // lineCount includes lines made by wrapping, so 1 also proves that the message did not wrap.
    QCOMPARE(read(text, "lineCount").toInt(), lines);
    for (const QString& name : buttons) {
        QQuickItem* button = fixture.item(name);
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        verifyInside(sceneRect(button), frame, name);
        // Measured from the bottom of the whole row, which grows with a wrapped message; buttons
        // that stayed where they were would fail here.
        QVERIFY2(sceneRect(button).top() >= sceneRect(messageRow).bottom(), qPrintable(name + " covers the message"));
    }
    QMetaObject::invokeMethod(window, "close");
}

// Walks the keys row by row from left to right. Each must lie inside the area, clear of the key
// before it and level with the first key of its row.
void WindowLayoutTest::previewToggleKeysLieInTwoRows()
{
    WindowFixture fixture;
    fixture.openModel();
    click(fixture, "parameterTabButton");
    // Fixes the width the test is about; in a wider window the keys could fit without proving
    // anything for the smallest one.
    QCOMPARE(fixture.quickWindow()->width(), 1024);

    QQuickItem* area = fixture.item("shortcutArea");
    QVERIFY(area);
    const QStringList plain{"Z", "X", "C", "V"};
    const QStringList shifted{"Shift+Z", "Shift+X", "Shift+C", "Shift+V"};
    qreal rowTop[2] = {};
    for (int row = 0; row < 2; ++row) {
        const QStringList& keys = row == 0 ? plain : shifted;
        // Reset for each row and left of any place in the window, so that the first key passes the
        // overlap check.
        qreal previousRight = -1;
        for (const QString& key : keys) {
            QQuickItem* button = fixture.item("previewToggle_" + key);
            QVERIFY2(button && button->isVisible(), qPrintable(key));
            const QRectF place = sceneRect(button);
            verifyInside(place, sceneRect(area), key);
            QVERIFY2(place.left() > previousRight, qPrintable(key + " overlaps the key before it"));
            previousRight = place.right();
            // The first key sets the height that the others of its row are compared with.
            if (key == keys.first())
                rowTop[row] = place.top();
            QCOMPARE(place.top(), rowTop[row]);
            verifyTextFits(itemProperty(button, "contentItem"), key);
        }
    }
    QVERIFY(rowTop[1] > rowTop[0]);
    // Under the two rows there is nothing but the area's padding.
    const QRectF lastKey = sceneRect(fixture.item("previewToggle_Shift+V"));
    // Equality rather than a limit: an empty third row or leftover spacing would make the gap
    // larger than the padding.
    QCOMPARE(sceneRect(area).bottom() - lastKey.bottom(), read(area, "bottomPadding").toReal());
}

void WindowLayoutTest::menuShowsEveryEntryWithItsShortcut_data()
{
    QTest::addColumn<int>("menuIndex");
    // The list also fixes the number of entries: four empty strings mean four entries, each
    // without a shortcut.
    QTest::addColumn<QStringList>("shortcuts"); // of the entries, in order; separators left out

    QTest::newRow("File") << 0 << QStringList{"Ctrl+O", "Ctrl+R", "Ctrl+S", "Ctrl+F", "Ctrl+D", "Ctrl+Q"};
    QTest::newRow("Help") << 1 << QStringList{"", "", "", ""};
}

// Opens a menu with a real click and goes through its items, checking that label and shortcut both
// fit and collecting the shortcuts in order.
void WindowLayoutTest::menuShowsEveryEntryWithItsShortcut()
{
    QFETCH(int, menuIndex);
    QFETCH(QStringList, shortcuts);
    WindowFixture fixture;
    QObject* menuBar = fixture.object("menuBar");
    QQuickItem* title = nullptr;
    // itemAt is a method of the QML object, so its result comes back through Q_RETURN_ARG. If the
    // call fails, `title` stays null and the next check stops the test.
    QMetaObject::invokeMethod(menuBar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, menuIndex));
    QVERIFY(title);
    QTest::mouseClick(fixture.quickWindow(), Qt::LeftButton, Qt::NoModifier, QmlTest::centreOf(title));
    QObject* menu = read(title, "menu").value<QObject*>();
    // `opened` turns true once the opening transition has ended; measuring earlier could catch the
    // menu in motion.
    QTRY_VERIFY(read(menu, "opened").toBool());

    QQuickItem* menuFrame = itemProperty(menu, "background");
    const QRectF frame = sceneRect(menuFrame);
    QStringList shown;
    for (int i = 0; i < read(menu, "count").toInt(); ++i) {
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
        QQuickItem* label = itemProperty(entry, "contentItem");
        // Entries are told from separators by this child. A missing label counts as a separator
        // too.
        auto* shortcut = label ? label->findChild<QQuickItem*>("menuItemShortcut") : nullptr;
        if (!shortcut)
            continue; // a separator
        const QString text = read(entry, "text").toString();
        verifyInside(sceneRect(entry), frame, text);
        // The label's text ends before the shortcut begins, and the shortcut inside the entry.
        const qreal labelEnd = read(label, "leftPadding").toReal() + read(label, "contentWidth").toReal();
        // A cut text reports the width of what is left of it, so it would pass the distance check
        // below; it has to be ruled out separately.
        QVERIFY2(!read(label, "truncated").toBool(), qPrintable(text + " is cut"));
        // Added before the check for an empty text, so that entries without a shortcut keep their
        // place in the list.
        shown << read(shortcut, "text").toString();
        if (shown.last().isEmpty())
            continue;
        QVERIFY2(labelEnd < shortcut->x(), qPrintable(text + " runs into its shortcut"));
        verifyInside(sceneRect(shortcut), sceneRect(entry), text + "'s shortcut");
    }
    QCOMPARE(shown, shortcuts);

    // An outline in a colour of its own sets the menu apart from the white page below it.
    const QImage picture = fixture.quickWindow()->grabWindow();
    // Halfway down the left edge, away from the corners. Scene coordinates serve as pixels of the
    // picture, which presumes a device pixel ratio of 1.
    const QColor edge = picture.pixelColor(int(frame.left()), int(frame.center().y()));
    // The outline must differ from what lies on either side of it, the white page and the menu's
    // own fill.
    QVERIFY2(edge != QColor(Qt::white) && edge != read(menuFrame, "color").value<QColor>(), qPrintable(edge.name()));
}

// The labels spell the keys without taking them from the menu's entries.
void WindowLayoutTest::shownShortcutStillWorks()
{
    WindowFixture fixture;
    // Ctrl+D opens the model folder of FaceRig, so a FaceRig folder has to be chosen first.
    fixture.call("chooseFacerigFolder", {fixture.makeFacerig()});
    QMetaObject::invokeMethod(fixture.object("facerigPopup"), "close");
    WindowTest::activate(fixture);
    // Has to exist before the key is pressed, as it records the URLs opened from then on.
    TestSupport::OpenedUrls opened;

    QTest::keyClick(fixture.quickWindow(), Qt::Key_D, Qt::ControlModifier);

    // Exactly one URL: if the label claimed the same keys as the entry, Qt would find the shortcut
    // ambiguous and trigger neither, leaving the list empty.
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(fixture.facerigModelFolder())});
}

void WindowLayoutTest::facerigHintStaysInsideItsPanel_data()
{
    // "FaceRig" is a mark for the folder the fixture makes; any other text is taken as a path in
    // the sandbox.
    QTest::addColumn<QString>("folder"); // chosen as FaceRig folder, inside the sandbox; empty: none
    QTest::newRow("at start, no FaceRig") << QString();
    QTest::newRow("FaceRig found") << "FaceRig";
    QTest::newRow("a long folder that is no FaceRig")
        << "a folder/with a name long enough/to fill the whole line of the panel/and more/and still more";
}

// The panel's texts change with the folder chosen. In each state they must fit their items, stay
// off the border and leave room for the panel below.
void WindowLayoutTest::facerigHintStaysInsideItsPanel()
{
    QFETCH(QString, folder);
    WindowFixture fixture;
    if (!folder.isEmpty()) {
        const QString chosen = folder == "FaceRig" ? fixture.makeFacerig() : fixture.path(folder);
        // Creates the long folder with its parents, and changes nothing where the fixture has
        // already made one.
        QDir().mkpath(chosen);
        fixture.call("chooseFacerigFolder", {chosen});
        QMetaObject::invokeMethod(fixture.object("facerigPopup"), "close");
    }

    QQuickItem* panel = fixture.item("facerigPanel");
    // The border is an object with a width of its own, hence the two reads.
    const qreal border = read(read(panel, "border").value<QObject*>(), "width").toReal();
    const QRectF inside = sceneRect(panel).adjusted(border, border, -border, -border);
    for (const char* line : {"facerigStatus", "facerigDetail", "facerigHint", "facerigFolderButton"}) {
        QQuickItem* item = fixture.item(line);
        // A button's caption is its contentItem, while the other three are texts themselves.
        // QByteArray makes this a comparison of characters rather than of pointers.
        verifyTextFits(line == QByteArray("facerigFolderButton") ? itemProperty(item, "contentItem") : item, line);
        // Clear of the border by the panel's own margin.
        verifyInside(sceneRect(item), inside.adjusted(8, 8, -8, -8), line);
    }
    // The model panel follows below it, still on the page.
    QQuickItem* modelPanel = fixture.item("modelPanel");
    QVERIFY(sceneRect(modelPanel).top() > sceneRect(panel).bottom());
    // A hint that grows pushes the model panel down; this keeps it from being squeezed to a strip
    // that would still pass the check above.
    QVERIFY(sceneRect(modelPanel).height() > 300);
}

QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
