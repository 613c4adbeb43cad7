#pragma once

// What every item type shares: a QObject connected to one element of its parent's
// model, by the element's id (parameters, parts, drawables) or by its position
// (motions, expressions). These templates have no meta-object of their own (no
// Q_OBJECT): each item type declares its whole QML interface itself.

#include "tarvik/qml/item_lookup.h"
#include "tarvik/qt/qt_model_children.h"

#include <QObject>
#include <QString>

namespace Pelora::Tarvik::Framework::Qml {

// The warning for a connection that names nothing; "%1" stands for the connection.
template <typename Element>
const char* notFoundText();
template <>
inline const char* notFoundText<Qt::Parameter>()
{
    return "Parameter not found! ID:%1";
}
template <>
inline const char* notFoundText<Qt::Part>()
{
    return "Part not found! ID:%1";
}
template <>
inline const char* notFoundText<Qt::Drawable>()
{
    return "Drawable not found! ID:%1";
}
template <>
inline const char* notFoundText<Qt::Motion>()
{
    return "Motion not found! Index:%1";
}
template <>
inline const char* notFoundText<Qt::Expression>()
{
    return "Expression not found! Index:%1";
}

// `Connection` is QString (an id) or int (a position).
template <typename Element, typename Connection>
class ConnectedItem : public QObject
{
public:
    Connection connection() const { return m_connection; }
    void setConnection(const Connection& connection) { m_connection = connection; }

    // The connected element, found anew; null when the connection names nothing.
    Element* findConnected() const { return findElement<Element>(internalModelOf(*this), m_connection); }

protected:
    explicit ConnectedItem(QObject* parent)
        : QObject(parent)
    {
    }

    // The connected element; null after the warning that the connection names nothing.
    Element* shown(ItemAccess access) const
    {
        return m_missing.checked(*this, findConnected(), access, notFoundText<Element>(), connectionText(m_connection));
    }

    // A property of the connected element; 0 or "" when there is none.
    template <typename Value>
    Value read(Value (Element::*property)() const) const
    {
        const Element* element = shown(ItemAccess::Read);
        return element ? (element->*property)() : Value();
    }

private:
    Connection m_connection{};
    mutable MissingElementWarning m_missing;
};

// A motion or expression item: the element at a position, with its path, file and index.
template <typename Element>
class PositionalItem : public ConnectedItem<Element, int>
{
public:
    QString path() const { return this->read(&Element::path); }
    QString file() const { return this->read(&Element::file); }
    int index() const { return this->read(&Element::index); }

protected:
    using ConnectedItem<Element, int>::ConnectedItem;
};

} // namespace Pelora::Tarvik::Framework::Qml
