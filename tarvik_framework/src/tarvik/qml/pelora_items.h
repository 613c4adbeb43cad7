#pragma once

// The items through which QML sees one element of a model: a parameter, part or
// drawable by its id, a motion or expression by its position. An item finds the
// model through its parent (a PeloraModel) on every access and caches nothing.
//
// Nothing here throws. When the connection names nothing in the model, the
// properties give 0 or "" and writes and start() do nothing, after one Qt warning
// (see MissingElementWarning); while the parent has no model, reads do so quietly.

#include "tarvik/qml/connected_item.h"

#include <QObject>
#include <QString>

namespace Pelora::Tarvik::Framework::Qml {

class PeloraParameter : public ConnectedItem<Qt::Parameter, QString>
{
    Q_OBJECT
    Q_PROPERTY(QString connection READ connection WRITE setConnection)
    Q_PROPERTY(float value READ value WRITE setValue)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString id READ id)
    Q_PROPERTY(float defaultValue READ defaultValue)
    Q_PROPERTY(float max READ max)
    Q_PROPERTY(float min READ min)

public:
    explicit PeloraParameter(QObject* parent = nullptr);

    float value() const;
    // Clamped to the range by the parameter.
    void setValue(float value);
    QString name() const;
    QString id() const;
    float defaultValue() const;
    float max() const;
    float min() const;
};

class PeloraPart : public ConnectedItem<Qt::Part, QString>
{
    Q_OBJECT
    Q_PROPERTY(QString connection READ connection WRITE setConnection)
    Q_PROPERTY(float opacity READ opacity WRITE setOpacity)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString id READ id)

public:
    explicit PeloraPart(QObject* parent = nullptr);

    float opacity() const;
    void setOpacity(float opacity);
    QString name() const;
    QString id() const;
};

class PeloraDrawable : public ConnectedItem<Qt::Drawable, QString>
{
    Q_OBJECT
    Q_PROPERTY(QString connection READ connection WRITE setConnection)
    Q_PROPERTY(float opacity READ opacity)
    Q_PROPERTY(QString id READ id)
    Q_PROPERTY(int drawOrder READ drawOrder)
    Q_PROPERTY(int renderOrder READ renderOrder)

public:
    explicit PeloraDrawable(QObject* parent = nullptr);

    float opacity() const;
    QString id() const;
    int drawOrder() const;
    int renderOrder() const;
};

// The connection is the position among the model's motions, which is the motion's index.
class PeloraMotion : public PositionalItem<Qt::Motion>
{
    Q_OBJECT
    Q_PROPERTY(int connection READ connection WRITE setConnection)
    Q_PROPERTY(QString path READ path)
    Q_PROPERTY(QString file READ file)
    Q_PROPERTY(int index READ index)

public:
    explicit PeloraMotion(QObject* parent = nullptr);

    // Starts the motion on the model's motion manager, from its beginning.
    Q_INVOKABLE void start();
};

// The connection is the position among the model's expressions, which is the expression's index.
class PeloraExpression : public PositionalItem<Qt::Expression>
{
    Q_OBJECT
    Q_PROPERTY(int connection READ connection WRITE setConnection)
    Q_PROPERTY(QString path READ path)
    Q_PROPERTY(QString file READ file)
    Q_PROPERTY(int index READ index)

public:
    explicit PeloraExpression(QObject* parent = nullptr);

    // Starts the expression unless it is the model's current one already.
    Q_INVOKABLE void start();
};

} // namespace Pelora::Tarvik::Framework::Qml
