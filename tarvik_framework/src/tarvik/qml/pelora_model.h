#pragma once

// A model as QML sees it. It either loads one itself (`src`; it then owns the Qt
// model, and once given an `entity` it builds its own Qt3D entity there and updates
// it every 32 ms), or it shows a Qt model that its owner points it at (the scene
// does this). Its item lists hand out one PeloraParameter, PeloraPart, ... per
// element; the items are its children and find the model through it.
//
// Nothing that QML reaches throws: failures become Qt warnings, and a failed `src`
// also sets `loadError` and keeps the current model.

#include "tarvik/qml/model_display.h"
#include "tarvik/qml/pelora_items.h"
#include "tarvik/qt/pelora_statistics.h"
#include "tarvik/qt/qt_model.h"

#include <QBasicTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>

#include <memory>

namespace Pelora::Tarvik::Framework {
class Loader;
}

namespace Pelora::Tarvik::Framework::Qml {

class PeloraModel : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "items")
    Q_PROPERTY(QQmlListProperty<QObject> items READ items)
    Q_PROPERTY(QObject* entity READ entity WRITE setEntity)
    Q_PROPERTY(QString src READ src WRITE setSrc)
    Q_PROPERTY(bool eventEnabled READ eventEnabled WRITE setEventEnabled)
    Q_PROPERTY(QList<Pelora::Tarvik::Framework::Qml::PeloraParameter*> parameters READ parameters)
    Q_PROPERTY(QList<Pelora::Tarvik::Framework::Qml::PeloraPart*> parts READ parts)
    Q_PROPERTY(QList<Pelora::Tarvik::Framework::Qml::PeloraDrawable*> drawables READ drawables)
    Q_PROPERTY(QList<Pelora::Tarvik::Framework::Qml::PeloraMotion*> motions READ motions)
    Q_PROPERTY(QList<Pelora::Tarvik::Framework::Qml::PeloraExpression*> expressions READ expressions)
    Q_PROPERTY(Pelora::Tarvik::Framework::Qt::Model* internalModel READ internalModel)
    Q_PROPERTY(bool hasMask READ hasMask)
    Q_PROPERTY(bool hasBlend READ hasBlend)
    Q_PROPERTY(bool autoConvertIdVer2 READ autoConvertIdVer2 WRITE setAutoConvertIdVer2)
    Q_PROPERTY(Pelora::Tarvik::Framework::Qml::PeloraStatistics* statistics READ statistics NOTIFY statisticsChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged)

public:
    explicit PeloraModel(QObject* parent = nullptr);
    // Deletes what it owns: the model it loaded, its entity, the items it detached.
    ~PeloraModel() override;

    // One frame: the model's update, then its own entity's refresh.
    Q_INVOKABLE void update();
    Q_INVOKABLE void addMotion(const QString& path);
    Q_INVOKABLE QObject* modelForDevelop();
    // File dialogs: open a model; add a motion to it; remove a motion from it.
    Q_INVOKABLE void open();
    Q_INVOKABLE void openForAddMotion();
    Q_INVOKABLE void openForRemoveMotion();
    // Overrides the parameter `id` (or, with autoConvertIdVer2, its upper-case form)
    // with (1 - weight) x current + weight x value; nothing for an unknown id.
    Q_INVOKABLE void setParameterValue(const QString& id, float value, float weight);
    Q_INVOKABLE void setParameterValue(const QString& id, float value);
    // Whether the model has a parameter with exactly this id.
    Q_INVOKABLE bool hasParameter(const QString& id) const;

    QQmlListProperty<QObject> items();
    QObject* entity() const { return m_entity; }
    // Builds the own entity under `entity` when a model was loaded through `src`.
    void setEntity(QObject* entity);
    // The path of the loaded settings file; "" when the model did not come from `src`.
    QString src() const;
    // Loads the model at `path` in place of the current one; a failure is written as a
    // warning, keeps the current model and sets loadError.
    void setSrc(const QString& path);
    bool eventEnabled() const;
    void setEventEnabled(bool enabled);

    // The items, existing ones first; empty without a model.
    QList<PeloraParameter*> parameters();
    QList<PeloraPart*> parts();
    QList<PeloraDrawable*> drawables();
    QList<PeloraMotion*> motions();
    QList<PeloraExpression*> expressions();

    Qt::Model* internalModel() const { return m_internalModel; }
    // Shows `model`, owned elsewhere, in place of the current one (whose items are detached).
    void setInternalModel(Qt::Model* model);
    bool hasMask() const;
    bool hasBlend() const;
    bool autoConvertIdVer2() const { return m_autoConvertIdVer2; }
    void setAutoConvertIdVer2(bool enabled) { m_autoConvertIdVer2 = enabled; }
    // A new object on every read, a child of this one.
    PeloraStatistics* statistics();
    // Why the last `src` write failed; "" after a successful load.
    QString loadError() const { return m_loadError; }

signals:
    void statisticsChanged();
    void loadErrorChanged();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    static void appendItem(QQmlListProperty<QObject>* list, QObject* item);
    static int itemCount(QQmlListProperty<QObject>* list);
    static QObject* itemAt(QQmlListProperty<QObject>* list, int index);
    static void clearItems(QQmlListProperty<QObject>* list);

    // The framework exception passes through, and then nothing has changed.
    void load(const QString& path);
    // Whether there is a model; writes a warning when there is none.
    bool hasModelOrWarn() const;
    // Takes the item out of the tree; it is kept until this object goes.
    void detach(QObject* item);
    void detachAllItems();
    // Forgets the loader and deletes the loaded model and its entity.
    void releaseLoadedModel();
    void buildEntity();
    void clearEntity();
    // The id under which the model has the parameter `id`; "" when it has none.
    QString resolvedParameterId(const QString& id) const;
    void setLoadError(const QString& error);

    QList<QPointer<QObject>> m_items;
    std::shared_ptr<Loader> m_loader;
    QPointer<Qt::Model> m_internalModel;
    // The model loaded through `src`, which this object deletes; null for one from outside.
    QPointer<Qt::Model> m_loadedModel;
    QPointer<QObject> m_entity;
    ModelDisplay m_display;
    // Runs while the own entity exists.
    QBasicTimer m_frameTimer;
    bool m_autoConvertIdVer2 = false;
    QList<QPointer<QObject>> m_detachedItems;
    QString m_loadError;
};

} // namespace Pelora::Tarvik::Framework::Qml
