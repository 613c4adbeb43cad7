#pragma once

// The item lists of a PeloraModel: the items it already has, followed by new ones
// for the elements that no item shows yet, so that reading a list twice gives the
// same objects and a later read adds items only for elements added since.

#include "tarvik/qt/qt_model.h"

#include <QList>
#include <QObject>
#include <QSet>

namespace Pelora::Tarvik::Framework::Qml {

// Every `Item` child of `owner` (recursive, tree order), then one new `Item` child per
// `Element` under `model` whose key (`keyOf`: its id or its index) no item covers yet,
// connected by that key. Empty without a model.
template <typename Item, typename Element, typename Key>
QList<Item*> itemList(QObject& owner, const Qt::Model* model, Key (Element::*keyOf)() const)
{
    if (!model)
        return {};
    QList<Item*> items = owner.findChildren<Item*>();
    QSet<Key> covered;
    for (const Item* item : items) {
        if (const Element* element = item->findConnected())
            covered.insert((element->*keyOf)());
    }
    for (const Element* element : model->findChildren<Element*>()) {
        const Key key = (element->*keyOf)();
        if (covered.contains(key))
            continue;
        auto* item = new Item(&owner);
        item->setConnection(key);
        items.append(item);
        covered.insert(key); // an id that occurs twice gets one item, as the lookup finds only the first
    }
    return items;
}

} // namespace Pelora::Tarvik::Framework::Qml
