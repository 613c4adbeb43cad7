#include "tarvik/qml/pelora_model.h"

#include "tarvik/framework/failure_warning.h"
#include "tarvik/framework/framework_log.h"
#include "tarvik/model/frame_clock.h"
#include "tarvik/model/loader.h"
#include "tarvik/model/model.h"
#include "tarvik/qml/item_lists.h"
#include "tarvik/qml/item_lookup.h"
#include "tarvik/qml/version2_id.h"
#include "tarvik/qt/qt_model_children.h"

#include <Qt3DCore/QNode>

#include <QDebug>
#include <QQmlEngine>
#include <QTimerEvent>

#include <filesystem>

namespace Pelora::Tarvik::Framework::Qml {

PeloraModel::PeloraModel(QObject* parent)
    : QObject(parent)
{
}

PeloraModel::~PeloraModel()
{
    releaseLoadedModel();
    // Items still parented here go with the QObject base; the detached ones have to be deleted by
    // hand, and the guarded pointers are null for those already gone.
    for (const QPointer<QObject>& item : m_detachedItems) {
        if (item && !item->parent()) // unless someone has taken it over since
            delete item.data();
    }
}

void PeloraModel::load(const QString& path)
{
    // Everything that can fail comes first: then the current model stays as it was.
    auto loader = std::make_shared<Loader>(std::filesystem::path(path.toLocal8Bit().toStdString()));
    auto model = std::make_unique<Qt::Model>(loader);
    model->model().update(); // the first update only starts the clock

    // Detaching comes before the new model is stored, so no old item finds the new model under its
    // old connection.
    detachAllItems();
    releaseLoadedModel();
    m_loader = std::move(loader);
    m_loadedModel = model.release();
    m_internalModel = m_loadedModel;
    connect(m_loadedModel, &Qt::Model::requestRepaint, this, &PeloraModel::update);
    if (m_entity)
        buildEntity();
}

void PeloraModel::setSrc(const QString& path)
{
    setLoadError(loadFailure(frameworkLog(), path, [&] { load(path); }).value_or(QString()));
}

QString PeloraModel::src() const
{
    return m_loader ? QString::fromStdString(m_loader->path()) : QString();
}

void PeloraModel::setInternalModel(Qt::Model* model)
{
    if (model == m_internalModel)
        return;
    detachAllItems(); // as for `src`: the items were made for the previous model
    releaseLoadedModel();
    // No entity is built for this model: m_loader is empty now, and setEntity() builds only with a
    // loader.
    m_internalModel = model;
}

void PeloraModel::releaseLoadedModel()
{
    // The display was built from the model, so it goes first, and the frame timer stops with it.
    clearEntity();
    m_loader.reset();
    delete m_loadedModel.data();
}

void PeloraModel::setEntity(QObject* entity)
{
    m_entity = entity;
    // With a null entity buildEntity() only takes the old display down.
    if (m_loader)
        buildEntity();
}

void PeloraModel::buildEntity()
{
    clearEntity();
    if (!m_entity || !m_internalModel)
        return;
    auto* parent = qobject_cast<Qt3DCore::QNode*>(m_entity.data());
    if (!parent) {
        qCWarning(frameworkLog) << "A PeloraModel builds its entity only under a Qt3D node, not under"
                                << m_entity.data();
        return;
    }
    m_display.build(*m_internalModel, parent);
    qCDebug(frameworkLog) << "create pelora entity. parent:" << m_entity.data();
    m_frameTimer.start(frameIntervalMs, ::Qt::CoarseTimer, this);
}

void PeloraModel::clearEntity()
{
    m_frameTimer.stop();
    m_display.clear();
}

void PeloraModel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_frameTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    if (m_loader)
        update();
}

void PeloraModel::update()
{
    if (!m_internalModel)
        return;
    orWarning(frameworkLog(), [this] {
        m_internalModel->model().update();
        m_display.update();
    });
}

bool PeloraModel::eventEnabled() const
{
    return m_internalModel && m_internalModel->model().eventEnabled();
}

void PeloraModel::setEventEnabled(bool enabled)
{
    // Without a model the setting is dropped, not kept for a later one.
    if (m_internalModel)
        m_internalModel->model().setEventEnabled(enabled);
}

void PeloraModel::addMotion(const QString& path)
{
    if (hasModelOrWarn())
        orWarning(frameworkLog(), [&] { m_internalModel->addMotion(path); });
}

bool PeloraModel::hasModelOrWarn() const
{
    if (!m_internalModel)
        qCWarning(frameworkLog).noquote() << QStringLiteral("No model is loaded.");
    return m_internalModel;
}

QObject* PeloraModel::modelForDevelop()
{
    // An invokable's parentless result would become the QML engine's to delete.
    if (m_internalModel)
        QQmlEngine::setObjectOwnership(m_internalModel, QQmlEngine::CppOwnership);
    return m_internalModel;
}

bool PeloraModel::hasParameter(const QString& id) const
{
    return findElement<Qt::Parameter>(m_internalModel, id) != nullptr;
}

// The exact id wins; the converted one is tried only with m_autoConvertIdVer2 set, and an empty
// result means that no id tried is in the model.
QString PeloraModel::resolvedParameterId(const QString& id) const
{
    if (hasParameter(id))
        return id;
    if (m_autoConvertIdVer2 && !id.isEmpty()) {
        const QString converted = toVersion2Id(id);
        if (hasParameter(converted))
            return converted;
    }
    return QString();
}

void PeloraModel::setParameterValue(const QString& id, float value, float weight)
{
    const QString target = resolvedParameterId(id);
    if (!target.isEmpty())
        orWarning(frameworkLog(), [&] { m_internalModel->setParameterValue(target, value, weight); });
}

void PeloraModel::setParameterValue(const QString& id, float value)
{
    setParameterValue(id, value, 1.0f);
}

bool PeloraModel::hasMask() const
{
    return m_internalModel && (m_internalModel->maskCountSum() != 0 || m_internalModel->invertedMaskCountSum() != 0);
}

bool PeloraModel::hasBlend() const
{
    if (!m_internalModel)
        return false;
    const QSet<int> modes = m_internalModel->blendModes();
    return modes.contains(1) || modes.contains(2); // additive, multiplicative
}

PeloraStatistics* PeloraModel::statistics()
{
    // Every call makes a new object, which stays as a child until this object is destroyed or
    // someone deletes it.
    return new PeloraStatistics(m_internalModel, this);
}

QList<PeloraParameter*> PeloraModel::parameters()
{
    return itemList<PeloraParameter>(*this, m_internalModel, &Qt::Parameter::id);
}

QList<PeloraPart*> PeloraModel::parts()
{
    return itemList<PeloraPart>(*this, m_internalModel, &Qt::Part::id);
}

QList<PeloraDrawable*> PeloraModel::drawables()
{
    return itemList<PeloraDrawable>(*this, m_internalModel, &Qt::Drawable::id);
}

QList<PeloraMotion*> PeloraModel::motions()
{
    // With three motions and an existing item for index 1, the list holds the items for 1, 0 and
    // 2, in that order.
    return itemList<PeloraMotion>(*this, m_internalModel, &Qt::Motion::index);
}

QList<PeloraExpression*> PeloraModel::expressions()
{
    return itemList<PeloraExpression>(*this, m_internalModel, &Qt::Expression::index);
}

// A detached item stays alive but has no parent, so its reads quietly give 0 or an empty text; the
// destructor deletes it unless it was given a new parent.
void PeloraModel::detach(QObject* item)
{
    item->setParent(nullptr);
    m_detachedItems.append(item);
}

void PeloraModel::detachAllItems()
{
    // findChildren returns a separate list, so changing parents inside the loops does not disturb
    // them.
    for (QObject* item : findChildren<PeloraDrawable*>())
        detach(item);
    for (QObject* item : findChildren<PeloraParameter*>())
        detach(item);
    for (QObject* item : findChildren<PeloraPart*>())
        detach(item);
    for (QObject* item : findChildren<PeloraMotion*>())
        detach(item);
    for (QObject* item : findChildren<PeloraExpression*>())
        detach(item);
}

void PeloraModel::setLoadError(const QString& error)
{
    if (error == m_loadError)
        return;
    m_loadError = error;
    emit loadErrorChanged();
}

QQmlListProperty<QObject> PeloraModel::items()
{
    // The list functions get &m_items back through list->data, so their casts must name exactly
    // its type.
    return QQmlListProperty<QObject>(this, &m_items, &appendItem, &itemCount, &itemAt, &clearItems);
}

// The list functions act on the list alone; they leave the objects' parents as they are.

void PeloraModel::appendItem(QQmlListProperty<QObject>* list, QObject* item)
{
    static_cast<QList<QPointer<QObject>>*>(list->data)->append(item);
}

int PeloraModel::itemCount(QQmlListProperty<QObject>* list)
{
    // Objects deleted meanwhile still count; itemAt() gives null for them.
    return static_cast<QList<QPointer<QObject>>*>(list->data)->size();
}

QObject* PeloraModel::itemAt(QQmlListProperty<QObject>* list, int index)
{
    const auto& items = *static_cast<QList<QPointer<QObject>>*>(list->data);
    return index >= 0 && index < items.size() ? items[index].data() : nullptr;
}

void PeloraModel::clearItems(QQmlListProperty<QObject>* list)
{
    static_cast<QList<QPointer<QObject>>*>(list->data)->clear();
}

} // namespace Pelora::Tarvik::Framework::Qml
