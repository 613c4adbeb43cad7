/*
 * Presents framework drawables, parameters, parts, motions and expressions to QML as QObjects.
 * Each of these views shares ownership of its framework object and reads it on every call, so no
 * copy can go stale. Constructors set the object name from the id, path or entry name, and
 * Qt::Model finds drawables, parameters and parts by that name. Setters compare with the current
 * state first, so writing an equal value emits no signal. Motions and expressions look their files
 * up in the settings.
 */
#include "tarvik/qt/qt_model_children.h"

#include "tarvik/model/display_info.h"
#include "tarvik/model/model_motions.h"
#include "tarvik/model/model_views.h"
#include "tarvik/setting/settings_record.h"

#include <mirell_core/mirell_core.h>
#include <mirell_framework/motion/mirell_motion.h>

#include <cmath>

namespace Pelora::Tarvik::Framework::Qt {
namespace {

// Ids and display names are UTF-8, whereas file paths and expression names from the settings are
// in the local 8-bit encoding; mixing up the two helpers garbles non-ASCII text.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

QString fromLocal8Bit(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), int(text.size()));
}

} // namespace

Drawable::Drawable(std::shared_ptr<Framework::Drawable> drawable, QObject* parent)
    : QObject(parent)
    , m_drawable(std::move(drawable))
{
    setObjectName(id());
}

QString Drawable::id() const
{
    return fromUtf8(m_drawable->id());
}

float Drawable::opacity() const
{
    return m_drawable->opacity();
}

int Drawable::drawOrder() const
{
    return m_drawable->drawOrder();
}

int Drawable::renderOrder() const
{
    return m_drawable->renderOrder();
}

// The flag states the opposite, double-sided, so culling is on when the bit is clear.
bool Drawable::isCulling() const
{
    return (m_drawable->constantFlags() & Mirell::Core::mrlFlagDoubleSided) == 0;
}

bool Drawable::isVisible() const
{
    return (m_drawable->dynamicFlags() & Mirell::Core::mrlFlagVisible) != 0;
}

Parameter::Parameter(std::shared_ptr<Framework::Parameter> parameter, QObject* parent)
    : QObject(parent)
    , m_parameter(std::move(parameter))
{
    setObjectName(id());
}

QString Parameter::id() const
{
    return fromUtf8(m_parameter->id());
}

QString Parameter::name() const
{
    const std::shared_ptr<DisplayInfo> displayInfo = m_parameter->displayInfo();
    if (!displayInfo)
        return QString();
    return fromUtf8(displayInfo->parameterName(m_parameter->id()).value_or(std::string()));
}

float Parameter::value() const
{
    return m_parameter->value();
}

// With a range of -30 to 30, 45 becomes 30. NaN fails both comparisons and comes back unchanged.
float Parameter::clamped(float value) const
{
    if (value > m_parameter->maximum())
        return m_parameter->maximum();
    if (value < m_parameter->minimum())
        return m_parameter->minimum();
    return value;
}

// The comparison uses the clamped value: at a maximum of 30, setting 45 while the value is already
// 30 writes nothing and emits nothing.
void Parameter::setValue(float value)
{
    const float next = clamped(value);
    if (next == m_parameter->value())
        return;
    m_parameter->setValue(next);
    emit valueChanged(next);
}

float Parameter::overrideValue() const
{
    return m_parameter->overrideValue;
}

void Parameter::setOverrideValue(float value)
{
    // Enabling comes before the early return, because a value equal to the stored override must
    // still switch it on: with 0 stored, setting 0 enables the override without a signal.
    m_parameter->overrideEnabled = true;
    const float next = clamped(value);
    if (next == m_parameter->overrideValue)
        return;
    m_parameter->overrideValue = next;
    emit overrideValueChanged(next);
}

float Parameter::maxValue() const
{
    return m_parameter->maximum();
}

float Parameter::minValue() const
{
    return m_parameter->minimum();
}

float Parameter::defaultValue() const
{
    return m_parameter->defaultValue();
}

Part::Part(std::shared_ptr<Framework::Part> part, QObject* parent)
    : QObject(parent)
    , m_part(std::move(part))
{
    setObjectName(id());
}

QString Part::id() const
{
    return fromUtf8(m_part->id());
}

QString Part::name() const
{
    const std::shared_ptr<DisplayInfo> displayInfo = m_part->displayInfo();
    if (!displayInfo)
        return id();
    return fromUtf8(displayInfo->partName(m_part->id()).value_or(std::string()));
}

float Part::opacity() const
{
    return m_part->opacity();
}

// Unlike a parameter's value, the opacity is passed on without clamping, and the signal carries
// the number as given. NaN equals nothing, so it is written and signalled each time.
void Part::setOpacity(float opacity)
{
    const float current = m_part->opacity();
    if (opacity == current && !std::isnan(opacity))
        return;
    m_part->setOpacity(opacity);
    emit opacityChanged(opacity);
}

Motion::Motion(std::shared_ptr<Framework::Motion> motion, QObject* parent)
    : QObject(parent)
    , m_motion(std::move(motion))
{
    // The name is taken once: after the motion is removed path() turns to "", but the object name
    // keeps the old path.
    setObjectName(path());
}

// The index is tested before the cast, since -1 as a size_t would reach far outside the list.
// Directory and file are joined without a separator, so the directory must bring its own: "a/" and
// "b.json" give "a/b.json".
QString Motion::path() const
{
    const int entry = m_motion->entryIndex();
    if (entry < 0)
        return QString();
    const Setting::Model& setting = *m_motion->setting();
    return fromLocal8Bit(setting.dir + setting.motions[std::size_t(entry)].file);
}

QString Motion::file() const
{
    const int entry = m_motion->entryIndex();
    return entry < 0 ? QString() : fromLocal8Bit(m_motion->setting()->motions[std::size_t(entry)].file);
}

float Motion::fadeIn() const
{
    return m_motion->sdkMotion()->GetFadeInTime();
}

float Motion::fadeOut() const
{
    return m_motion->sdkMotion()->GetFadeOutTime();
}

int Motion::index() const
{
    return m_motion->entryIndex();
}

namespace {

// Matches on the stored index and not on the position in the list, and gives null when no entry
// has it, so callers must check. The pointer leads into the settings' own list and holds only
// while that list is unchanged.
const Setting::ExpressionEntry* entryOf(const Framework::Expression& expression)
{
    for (const Setting::ExpressionEntry& entry : expression.setting()->expressions) {
        if (entry.index == expression.index())
            return &entry;
    }
    return nullptr;
}

} // namespace

Expression::Expression(std::shared_ptr<Framework::Expression> expression, QObject* parent)
    : QObject(parent)
    , m_expression(std::move(expression))
{
    // An entry's name replaces the path as object name. Without an entry path() is empty as well,
    // and the object stays unnamed.
    setObjectName(path());
    if (const Setting::ExpressionEntry* entry = entryOf(*m_expression))
        setObjectName(fromLocal8Bit(entry->name));
}

QString Expression::path() const
{
    const Setting::ExpressionEntry* entry = entryOf(*m_expression);
    return entry ? fromLocal8Bit(entry->dir + entry->file) : QString();
}

QString Expression::file() const
{
    const Setting::ExpressionEntry* entry = entryOf(*m_expression);
    return entry ? fromLocal8Bit(entry->file) : QString();
}

int Expression::index() const
{
    return m_expression->index();
}

HitArea::HitArea(QString name, QString id, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_id(std::move(id))
{
}

// 7 is the length of "HitArea": the id "HitAreaHead" gives "Head", and "HitArea" alone gives "".
// The comparison is case-sensitive.
QString HitArea::name() const
{
    if (!m_name.isEmpty())
        return m_name;
    if (m_id.startsWith(QLatin1String("HitArea")))
        return m_id.mid(7);
    return QString();
}

} // namespace Pelora::Tarvik::Framework::Qt
