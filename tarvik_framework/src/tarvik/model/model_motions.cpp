/*
 * Ties SDK animation objects to the managers that play them. Starting a motion or expression
 * queues it and records the handle in its Playbacks; its destructor uses those handles to clear
 * the queue entries before it deletes the SDK object. Expressions also share one record of the
 * current expression, which start() sets and the destructor clears.
 */
#include "tarvik/model/model_motions.h"

#include "tarvik/framework/exception.h"
#include "tarvik/setting/settings_record.h"

#include <mirell_framework/motion/mirell_expression_motion.h>
#include <mirell_framework/motion/mirell_motion.h>
#include <mirell_framework/motion/mirell_motion_queue_entry.h>

namespace Pelora::Tarvik::Framework {

void Playbacks::add(const SharedMotionManager& manager, MotionQueueHandle handle)
{
    // Playbacks that have ended are forgotten, so the list stays short.
    std::vector<MotionQueueHandle> live;
    // A handle the manager no longer finds an entry for has ended and needs no detaching.
    for (MotionQueueHandle known : m_handles) {
        if ((*manager)->GetMotionQueueEntry(known))
            live.push_back(known);
    }
    live.push_back(handle);
    m_handles.swap(live);
}

void Playbacks::detachAll(const SharedMotionManager& manager)
{
    if (!manager)
        return;
    for (MotionQueueHandle handle : m_handles) {
        if (Mirell::Framework::MirellMotionQueueEntry* entry = (*manager)->GetMotionQueueEntry(handle))
            entry->SetMotion(nullptr);
    }
    m_handles.clear();
}

Motion::Motion(const std::string& bytes, std::shared_ptr<Setting::Model> setting, int id)
    : m_setting(std::move(setting))
    , m_motion(Mirell::Framework::MirellMotion::Create(bytes.data(), bytes.size()))
    , m_id(id)
{
    // Throwing here skips the destructor, which is harmless as there is no SDK object to delete.
    if (!m_motion) {
        const int entry = entryIndex();
        const std::string file = entry >= 0 ? m_setting->dir + m_setting->motions[std::size_t(entry)].file : "";
        TARVIK_THROW("Invalid motion! path:" + file, "");
    }
}

Motion::~Motion()
{
    // Must come before the delete: a queue entry still pointing at the motion would make the
    // manager use freed memory.
    m_playbacks.detachAll(m_manager);
    Mirell::Framework::AMirellMotion::Delete(m_motion);
}

int Motion::entryIndex() const
{
    return m_setting->motionIndexOf(m_id);
}

void Motion::start()
{
    startAt(0.0f);
}

void Motion::startAt(float userTimeSeconds)
{
    // The false leaves ownership with this object, which deletes the motion itself.
    if (m_manager)
        m_playbacks.add(m_manager, (*m_manager)->StartMotion(m_motion, false, userTimeSeconds));
}

Expression::Expression(const std::string& bytes, std::shared_ptr<Setting::Model> setting, int index,
                       CurrentExpression& current)
    : m_current(current)
    , m_setting(std::move(setting))
    , m_expression(Mirell::Framework::MirellExpressionMotion::Create(bytes.data(), bytes.size()))
    , m_index(index)
{
    if (!m_expression) {
        std::string file;
        for (const Setting::ExpressionEntry& entry : m_setting->expressions) {
            if (entry.index == m_index)
                file = entry.dir + entry.file;
        }
        TARVIK_THROW("Invalid expression! path:" + file, "");
    }
}

Expression::~Expression()
{
    // A stale pointer could equal the address of an expression created later, whose start() would
    // then do nothing.
    if (m_current.expression == this)
        m_current = {};
    m_playbacks.detachAll(m_manager);
    Mirell::Framework::AMirellMotion::Delete(m_expression);
}

void Expression::start()
{
    // Starting A, A, B, A queues A, B and A: the second call finds A still current, even if its
    // playback has ended.
    if (m_current.expression == this || !m_manager)
        return;
    m_current.handle = (*m_manager)->StartMotion(m_expression, false, 0.0f);
    m_current.expression = this;
    m_playbacks.add(m_manager, m_current.handle);
}

} // namespace Pelora::Tarvik::Framework
