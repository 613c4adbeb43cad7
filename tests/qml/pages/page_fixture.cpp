/*
 * Builds a hotkey page around a test scene and drives it as a user would. The constructor loads
 * the scene, hands it and the motion manager to a new QML document, then attaches a preview built
 * by the same engine; it stops at the first failure and keeps the text for loadErrors(). The fill
 * functions then give the page its rows through call(), which invokes QML functions by name.
 * Clicks and hovers go to the window, while the reading methods look at the visual tree, the
 * motion manager or the recorded warnings.
 */
#include "page_fixture.h"

#include <tarvik/qml/pelora_items.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace PagesTest {

namespace {

// The page area of a 1024 × 768 window: below the menu and tab bars, inside the margins.
constexpr int pageWidth = 600;
// 768 - 25 - 64 - 32 leaves 647 pixels.
constexpr int pageHeight = 768 - 25 - 64 - 2 * 16;

QString toQString(const std::filesystem::path& path)
{
    return QString::fromStdString(path.generic_string());
}

// Repeaters leave their items without a QObject parent, so the search follows
// the visual tree.
QQuickItem* findVisual(QQuickItem* root, const QString& objectName)
{
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findVisual(child, objectName))
            return found;
    }
    return nullptr;
}

QVariantList objectList(const QList<QObject*>& objects)
{
    QVariantList list;
    for (QObject* object : objects)
        list << QVariant::fromValue(object);
    return list;
}

} // namespace

void LogRecorder::record(const QString& category, const QString& text)
{
    lines << category + QLatin1Char(' ') + text;
}

PageFixture::PageFixture(const QString& pageFile)
{
    scene.setSrc(toQString(model.settings()));
    if (!scene.loadError().isEmpty()) {
        m_errors = scene.loadError();
        return;
    }
    // Connected before the document exists, so messages the manager prints while the page is being
    // created are recorded too.
    QObject::connect(&motionMgr, &MotionManager::printLog, &log, &LogRecorder::record);

    m_document = std::make_unique<QmlTest::Document>(
        pageFile, QVariantMap{{QStringLiteral("pelora"), QVariant::fromValue<QObject*>(&scene)},
                              {QStringLiteral("motionMgr"), QVariant::fromValue<QObject*>(&motionMgr)}});
    if (!page()) {
        m_errors = m_document->errors();
        return;
    }
    // The page's signal is declared in QML and has no C++ member pointer, so the string form of
    // connect is needed.
    QObject::connect(page(), SIGNAL(log(QString, QString)), &log, SLOT(record(QString, QString)));

    QQmlComponent previewComponent(&m_document->engine(),
                                   QUrl::fromLocalFile(QStringLiteral(PAGES_TEST_DIR "/PreviewStandIn.qml")));
    m_preview = previewComponent.createWithInitialProperties(
        {{QStringLiteral("pelora"), QVariant::fromValue<QObject*>(&scene)}});
    if (!m_preview) {
        m_errors = previewComponent.errorString();
        return;
    }
    // The caller owns what createWithInitialProperties() returns; as a child of the page it is
    // deleted with it. This sets no visual parent, so previewButton() searches from m_preview
    // itself.
    m_preview->setParent(page());
    page()->setProperty("preview", QVariant::fromValue(m_preview));

    QQuickItem* pageItem = m_document->item();
    pageItem->setSize(QSizeF(pageWidth, pageHeight));
    m_document->window()->resize(pageWidth + 40, pageHeight + 40);
    // Runs the event loop for a moment so that the new sizes can take effect before a test aims at
    // coordinates.
    QTest::qWait(50);
}

PageFixture::~PageFixture() = default;

QString PageFixture::loadErrors() const
{
    return m_errors;
}

// The rows and the manager's assignments must both be in place before setMotionButton, which
// rebuilds the keys from the manager. Motion indexes 0 to 5 go to key numbers 1 to 6; a motion
// with index 6 or above gets a row but no key.
void PageFixture::fillMotionPage()
{
    call("resetMotions");
    motionMgr.clearMotion();
    for (auto* motion : scene.motions()) {
        call("addMotionRow", {motionNameOf(motion->file())});
        if (motion->index() < 6)
            motionMgr.setMotion(motion->path(), motion->index(), motion->index() + 1);
    }
    call("setMotionButton");
}

void PageFixture::fillParameterPage()
{
    call("resetParameters");
    motionMgr.clearParameter();
    const auto parameters = scene.parameters();
    QList<QObject*> objects;
    for (int i = 0; i < parameters.size(); ++i) {
        call("addParameterRow", {i, parameters[i]->id(), parameters[i]->name()});
        objects << parameters[i];
    }
    // The explicit QVariant keeps the list together as one argument; without it the braces could
    // be taken as the argument list itself, one argument per object.
    call("setDefaultParameter", {QVariant(objectList(objects))});
    const auto* first = parameters.first();
    call("presetValues", {first->min(), first->max(), first->defaultValue()});
}

// Untyped QML functions take and return QVariant, so each argument is passed as one. Unused slots
// stay empty and end the argument list; at most four arguments are passed. If no function matches,
// a warning is printed and the result is an invalid QVariant.
QVariant PageFixture::call(const char* function, const QVariantList& arguments)
{
    QVariant result;
    QGenericArgument args[4];
    for (int i = 0; i < arguments.size() && i < 4; ++i)
        args[i] = Q_ARG(QVariant, arguments[i]);
    const bool called =
        QMetaObject::invokeMethod(page(), function, Q_RETURN_ARG(QVariant, result), args[0], args[1], args[2], args[3]);
    if (!called)
        qWarning("the page has no function %s taking %d arguments", function, int(arguments.size()));
    return result;
}

QQuickItem* PageFixture::item(const QString& objectName) const
{
    return findVisual(m_document->item(), objectName);
}

QObject* PageFixture::previewButton(const QString& objectName) const
{
    return findVisual(qobject_cast<QQuickItem*>(m_preview), objectName);
}

QObject* PageFixture::playBanner() const
{
    return previewButton(QStringLiteral("playBanner"));
}

QQuickItem* PageFixture::cell(const QString& gridName, int row) const
{
    return QmlTest::gridCell(item(gridName), row);
}

void PageFixture::click(QQuickItem* target) const
{
    // The event is sent to the window at the target's centre, so an item lying on top there would
    // receive it instead.
    QTest::mouseClick(m_document->window(), Qt::LeftButton, Qt::NoModifier, QmlTest::centreOf(target));
}

void PageFixture::clickCell(const QString& gridName, int row) const
{
    click(cell(gridName, row));
}

void PageFixture::hoverCell(const QString& gridName, int row) const
{
    QTest::mouseMove(m_document->window(), QmlTest::centreOf(cell(gridName, row)));
}

// The map sorts by key number, so comparisons do not depend on the order in which the manager
// holds its motions.
MotionAssignments PageFixture::motionAssignments()
{
    MotionAssignments assignments;
    for (int i = 0; i < motionMgr.countMotions(); ++i)
        assignments.insert(motionMgr.getMotionKey(i), motionMgr.getMotionIndex(i));
    return assignments;
}

// Lets the manager write its real setting file into a temporary folder and keeps the toggle lines.
// Signals are blocked meanwhile, so writing adds nothing to `log`. An empty list means no toggles,
// or a file that could not be opened.
QStringList PageFixture::toggleLines()
{
    QTemporaryDir folder;
    const QSignalBlocker quiet(motionMgr);
    motionMgr.writeSettingFile(folder.path(), QStringLiteral("testmodel"));
    QFile file(folder.filePath(QStringLiteral("cc_testmodel.cfg")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    return lines.filter(QStringLiteral("set_special_pose_param"));
}

QStringList PageFixture::documentWarnings() const
{
    return m_warnings.warnings().filter(QRegularExpression(QStringLiteral("(qrc|file):/")));
}

// "motions\idle_01.motion3.json" gives "idle_01"; backslashes are turned first because QFileInfo
// splits on them only on Windows. Without ".motion3", indexOf() gives -1 and left() returns the
// whole file name.
QString motionNameOf(const QString& file)
{
    const QString fileName = QFileInfo(QString(file).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    return fileName.left(fileName.indexOf(QStringLiteral(".motion3")));
}

} // namespace PagesTest
