/*
 * Loads a QML document out of the program's resources, brings it up in a real window and sends it
 * drag events, for tests. The types are registered first; the Document constructor then compiles,
 * creates and shows the object, or leaves the reason in m_errors. The lookups find items inside
 * that document, and the free functions send events through an item's window, so the item has to
 * be in one.
 */
#include "qml_document.h"

#include "application.h"
#include "tarvik/qt3d/render_loop.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace QmlTest {

void prepareProgramTypes()
{
    Vantor::initialiseResources();
    Pelora::Tarvik::Framework::Qt3D::setupRenderLoop();
    // The cast is dereferenced, so the running application object has to be a QGuiApplication or
    // derived from it.
    Vantor::setupApplicationIdentity(*qobject_cast<QGuiApplication*>(QCoreApplication::instance()));
    Vantor::registerApplicationTypes();
    Vantor::registerDeveloperTypes();
}

Document::Document(const QString& fileName, const QVariantMap& initialProperties,
                   const std::function<void(QQmlEngine&)>& prepareEngine)
{
    if (prepareEngine)
        prepareEngine(m_engine);
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/") + fileName));
    // On a timeout the macro returns from the constructor: m_object stays null and m_errors empty.
    QTRY_VERIFY_WITH_TIMEOUT(!component.isLoading(), 10000);
    if (!component.isReady()) { // creating from a component in error crashes
        m_errors = component.errorString();
        return;
    }
    m_object = component.createWithInitialProperties(initialProperties);
    if (!m_object) {
        m_errors = component.errorString();
        return;
    }
    m_object->setParent(&m_engine);
    if (auto* window = qobject_cast<QQuickWindow*>(m_object)) {
        m_window = window;
    } else if (auto* item = qobject_cast<QQuickItem*>(m_object)) {
        m_ownWindow = std::make_unique<QQuickWindow>();
        m_window = m_ownWindow.get();
        const int margin = 20;
        // An item 100 wide gets a window 140 wide; one without a size counts as 1, giving 41.
        m_window->resize(qMax(1, int(item->width())) + 2 * margin, qMax(1, int(item->height())) + 2 * margin);
        item->setParentItem(m_window->contentItem());
        item->setPosition(QPointF(margin, margin));
    }
    if (m_window) {
        m_window->show();
        // Only the message is set here; object() stays valid.
        if (!QTest::qWaitForWindowExposed(m_window))
            m_errors = QStringLiteral("the window was not shown");
    }
}

Document::~Document()
{
    // Taken out of the window's visual tree first, then deleted while m_engine still lives; the
    // members go after this body.
    if (auto* item = this->item())
        item->setParentItem(nullptr);
    delete m_object;
}

QQuickItem* Document::item() const
{
    return qobject_cast<QQuickItem*>(m_object);
}

namespace {

// Items made by a Repeater have no QObject parent: search the visual tree too.
QQuickItem* findInVisualTree(QQuickItem* root, const QString& objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findInVisualTree(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

QQuickItem* Document::findItem(const QString& objectName) const
{
    if (auto* item = find<QQuickItem>(objectName))
        return item;
    // Unlike findChild, this walk also tests its starting item.
    return findInVisualTree(m_window ? m_window->contentItem() : item(), objectName);
}

QQuickItem* gridCell(QQuickItem* item, int row)
{
    QQuickItem* gridView = nullptr;
    // With several grid views inside the item, the last one found is used.
    for (auto* child : item->findChildren<QQuickItem*>()) {
        if (child->inherits("QQuickGridView"))
            gridView = child;
    }
    const int contain = 4; // GridView.Contain
    // Scrolling comes first because itemAtIndex gives null for a row whose delegate the view has
    // not created.
    QMetaObject::invokeMethod(gridView, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, contain));
    QQuickItem* cell = nullptr;
    QMetaObject::invokeMethod(gridView, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, cell), Q_ARG(int, row));
    return cell;
}

bool dragEnter(QQuickItem* item, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(centreOf(item), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &enter);
    return enter.isAccepted();
}

void drop(QQuickItem* item, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDropEvent event(centreOf(item), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &event);
}

void dragLeave(QQuickItem* item)
{
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(item->window(), &leave);
}

QPoint centreOf(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace QmlTest
