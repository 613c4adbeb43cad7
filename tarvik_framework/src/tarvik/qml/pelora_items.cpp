#include "tarvik/qml/pelora_items.h"

#include "tarvik/model/model_motions.h"

namespace Pelora::Tarvik::Framework::Qml {

PeloraParameter::PeloraParameter(QObject* parent)
    : ConnectedItem(parent)
{
}

float PeloraParameter::value() const
{
    return read(&Qt::Parameter::value);
}

void PeloraParameter::setValue(float value)
{
    if (Qt::Parameter* parameter = shown(ItemAccess::Change))
        parameter->setValue(value);
}

QString PeloraParameter::name() const
{
    return read(&Qt::Parameter::name);
}

QString PeloraParameter::id() const
{
    // This is the id of the parameter found, not the connection, so it is empty when nothing
    // matches.
    return read(&Qt::Parameter::id);
}

float PeloraParameter::defaultValue() const
{
    return read(&Qt::Parameter::defaultValue);
}

float PeloraParameter::max() const
{
    return read(&Qt::Parameter::maxValue);
}

float PeloraParameter::min() const
{
    return read(&Qt::Parameter::minValue);
}

PeloraPart::PeloraPart(QObject* parent)
    : ConnectedItem(parent)
{
}

float PeloraPart::opacity() const
{
    return read(&Qt::Part::opacity);
}

void PeloraPart::setOpacity(float opacity)
{
    if (Qt::Part* part = shown(ItemAccess::Change))
        part->setOpacity(opacity);
}

QString PeloraPart::name() const
{
    return read(&Qt::Part::name);
}

QString PeloraPart::id() const
{
    return read(&Qt::Part::id);
}

PeloraDrawable::PeloraDrawable(QObject* parent)
    : ConnectedItem(parent)
{
}

float PeloraDrawable::opacity() const
{
    return read(&Qt::Drawable::opacity);
}

QString PeloraDrawable::id() const
{
    return read(&Qt::Drawable::id);
}

int PeloraDrawable::drawOrder() const
{
    return read(&Qt::Drawable::drawOrder);
}

int PeloraDrawable::renderOrder() const
{
    return read(&Qt::Drawable::renderOrder);
}

PeloraMotion::PeloraMotion(QObject* parent)
    : PositionalItem(parent)
{
}

void PeloraMotion::start()
{
    if (Qt::Motion* motion = shown(ItemAccess::Change))
        motion->motion()->start();
}

PeloraExpression::PeloraExpression(QObject* parent)
    : PositionalItem(parent)
{
}

void PeloraExpression::start()
{
    if (Qt::Expression* expression = shown(ItemAccess::Change))
        expression->expression()->start();
}

} // namespace Pelora::Tarvik::Framework::Qml
