#pragma once

// The QObject views of one model's drawables, parameters, parts, motions and
// expressions, found as named children of a Qt::Model.

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace Pelora::Tarvik::Framework {
class Drawable;
class Parameter;
class Part;
class Motion;
class Expression;
namespace Setting {
struct HitAreaEntry;
}
} // namespace Pelora::Tarvik::Framework

namespace Pelora::Tarvik::Framework::Qt {

class Drawable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(float opacity READ opacity)
    Q_PROPERTY(int drawOrder READ drawOrder)
    Q_PROPERTY(int renderOrder READ renderOrder)
    Q_PROPERTY(bool isCulling READ isCulling)
    Q_PROPERTY(bool isVisible READ isVisible)

public:
    Drawable(std::shared_ptr<Framework::Drawable> drawable, QObject* parent);

    QString id() const;
    float opacity() const;
    int drawOrder() const;
    int renderOrder() const;
    bool isCulling() const;
    bool isVisible() const;

    const Framework::Drawable& view() const { return *m_drawable; }
    // The 3D entity that draws it, set by the renderer; null until then.
    QObject* entity() const { return m_entity; }
    void setEntity(QObject* entity) { m_entity = entity; }

private:
    std::shared_ptr<Framework::Drawable> m_drawable;
    QPointer<QObject> m_entity;
};

class Parameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(float value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(float overrideValue READ overrideValue WRITE setOverrideValue NOTIFY overrideValueChanged)
    Q_PROPERTY(float maxValue READ maxValue CONSTANT)
    Q_PROPERTY(float minValue READ minValue CONSTANT)
    Q_PROPERTY(float defaultValue READ defaultValue CONSTANT)

public:
    Parameter(std::shared_ptr<Framework::Parameter> parameter, QObject* parent);

    QString id() const;
    // The display name; "" when the model has no display information or lacks this id.
    QString name() const;
    float value() const;
    // Clamped to the range; nothing happens when it equals the current value.
    void setValue(float value);
    float overrideValue() const;
    // Enables the override for good, clamped to the range.
    void setOverrideValue(float value);
    float maxValue() const;
    float minValue() const;
    float defaultValue() const;

signals:
    void valueChanged(float value);
    void overrideValueChanged(float value);

private:
    float clamped(float value) const;

    std::shared_ptr<Framework::Parameter> m_parameter;
};

class Part : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(float opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)

public:
    Part(std::shared_ptr<Framework::Part> part, QObject* parent);

    QString id() const;
    // The display name ("" when not listed); the id when the model has no display information.
    QString name() const;
    float opacity() const;
    void setOpacity(float opacity);

signals:
    void opacityChanged(float value);

private:
    std::shared_ptr<Framework::Part> m_part;
};

class Motion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(QString file READ file CONSTANT)
    Q_PROPERTY(float fadeIn READ fadeIn CONSTANT)
    Q_PROPERTY(float fadeOut READ fadeOut CONSTANT)
    Q_PROPERTY(int index READ index)

public:
    Motion(std::shared_ptr<Framework::Motion> motion, QObject* parent);

    QString path() const;
    QString file() const;
    float fadeIn() const;
    float fadeOut() const;
    // The position of its entry in the settings' motion list; -1 once removed.
    int index() const;

    const std::shared_ptr<Framework::Motion>& motion() const { return m_motion; }

private:
    std::shared_ptr<Framework::Motion> m_motion;
};

class Expression : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(QString file READ file CONSTANT)
    Q_PROPERTY(int index READ index CONSTANT)

public:
    Expression(std::shared_ptr<Framework::Expression> expression, QObject* parent);

    QString path() const;
    QString file() const;
    int index() const;

    const std::shared_ptr<Framework::Expression>& expression() const { return m_expression; }

private:
    std::shared_ptr<Framework::Expression> m_expression;
};

class HitArea : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    HitArea(QString name, QString id, QObject* parent = nullptr);

    // The entry's name; else the id without a leading "HitArea"; else "".
    QString name() const;

private:
    QString m_name;
    QString m_id;
};

} // namespace Pelora::Tarvik::Framework::Qt
