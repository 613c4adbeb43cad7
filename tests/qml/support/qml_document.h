#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace QmlTest {

// A QML engine set up as the program sets up its own: resources, settings identity and
// every application and developer type registered. Call once per test program, after
// the application object exists.
void prepareProgramTypes();

// Loads one document of the program's resources ("KoSwitch.qml") with the given initial
// properties. An item is shown in a window of its own size (plus margins) so that it can
// take mouse and key events; a window document is shown as it is. Load errors fail the
// test through QVERIFY in the caller (`object()` is null).
class Document
{
public:
    // `prepareEngine` runs before the document is created (context properties).
    Document(const QString& fileName, const QVariantMap& initialProperties = {},
             const std::function<void(QQmlEngine&)>& prepareEngine = {});
    ~Document();

    QObject* object() const { return m_object; }
    QQuickItem* item() const;
    QQuickWindow* window() const { return m_window; }
    QQmlEngine& engine() { return m_engine; }
    QString errors() const { return m_errors; }

    // The first descendant of the document with this objectName, or null.
    template <typename T = QObject>
    T* find(const QString& objectName) const
    {
        return m_object ? m_object->findChild<T*>(objectName) : nullptr;
    }
    QQuickItem* findItem(const QString& objectName) const;

private:
    QQmlEngine m_engine;
    QObject* m_object = nullptr;
    QQuickWindow* m_window = nullptr;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    QString m_errors;
};

// The centre of `item` in its window's coordinates.
QPoint centreOf(const QQuickItem* item);

// The delegate of `row` in the grid view inside `item` (a hotkey grid), scrolled into sight.
QQuickItem* gridCell(QQuickItem* item, int row);

// Drags files over `item` as the desktop does; true when the item takes the drag.
bool dragEnter(QQuickItem* item, const QList<QUrl>& urls);
// Drops the files on `item` (after dragEnter), or lets the drag leave it again.
void drop(QQuickItem* item, const QList<QUrl>& urls);
void dragLeave(QQuickItem* item);

} // namespace QmlTest
