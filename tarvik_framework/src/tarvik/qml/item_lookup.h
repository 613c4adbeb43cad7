#pragma once

// How an item finds what it shows. The model is its parent's `internalModel`
// property, read anew on every access; the element is found in that model by id
// (parameters, parts, drawables) or by position (motions, expressions).

#include "tarvik/qt/qt_model.h"

#include <QList>
#include <QObject>
#include <QString>

namespace Pelora::Tarvik::Framework::Qml {

// The parent's `internalModel`; null without a parent or a model.
Qt::Model* internalModelOf(const QObject& item);

// The `Element` object named `id` under the model (searched recursively); null for
// none, and for an empty id, which findChild would take for "any name".
template <typename Element>
Element* findElement(const Qt::Model* model, const QString& id)
{
    return model && !id.isEmpty() ? model->findChild<Element*>(id) : nullptr;
}

// Entry `position` of all `Element` objects under the model in tree order; null when
// the position is outside the list.
template <typename Element>
Element* findElement(const Qt::Model* model, int position)
{
    if (!model || position < 0)
        return nullptr;
    const QList<Element*> elements = model->findChildren<Element*>();
    return position < elements.size() ? elements[position] : nullptr;
}

// A connection as a warning names it.
inline QString connectionText(const QString& id)
{
    return id;
}

inline QString connectionText(int position)
{
    return QString::number(position);
}

// What an item does with its element: reading it, or changing or starting it.
enum class ItemAccess { Read, Change };

// An item's report of a connection that names nothing in its model. QML reads a
// property again on every binding update, so the same failure is written once, not
// on every read; a different failure, or the same one after a successful lookup in
// between, is written again.
class MissingElementWarning
{
public:
    // `element` as it is. When it is null while the item's parent has a model, the
    // warning `missing` with `connection` in place of its "%1". Without a model a read
    // says nothing (that is how an item waits for its model), but a change says that
    // it went nowhere.
    template <typename Element>
    Element* checked(const QObject& item, Element* element, ItemAccess access, const char* missing,
                     const QString& connection)
    {
        if (element)
            m_written.clear();
        else if (internalModelOf(item))
            write(QString::fromLatin1(missing).arg(connection));
        else if (access == ItemAccess::Change)
            writeNoModel(item, connection);
        return element;
    }

private:
    void write(const QString& warning);
    void writeNoModel(const QObject& item, const QString& connection);

    QString m_written;
};

} // namespace Pelora::Tarvik::Framework::Qml
