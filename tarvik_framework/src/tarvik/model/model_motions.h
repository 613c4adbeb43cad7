#pragma once

// A model's motions and expressions: each ties a settings entry to its SDK
// animation object and to the manager it plays on.

#include "tarvik/model/motion_manager_holder.h"

#include <memory>
#include <string>
#include <vector>

namespace Pelora::Mirell::Framework {
class MirellMotion;
class MirellExpressionMotion;
} // namespace Pelora::Mirell::Framework

namespace Pelora::Tarvik::Framework {

namespace Setting {
class Model;
}

using SharedMotionManager = std::shared_ptr<Mirell::Framework::Ex::Stage1::MirellMotionManager>;
using MotionQueueHandle = std::intptr_t;

// The playbacks an owner has started on a manager, so that deleting the owner's
// motion can first detach it from those still queued.
class Playbacks
{
public:
    void add(const SharedMotionManager& manager, MotionQueueHandle handle);
    void detachAll(const SharedMotionManager& manager);

private:
    std::vector<MotionQueueHandle> m_handles;
};

class Motion
{
public:
    // Throws the framework exception naming the file when the bytes are no motion.
    Motion(const std::string& bytes, std::shared_ptr<Setting::Model> setting, int id);
    ~Motion();
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    int id() const { return m_id; }
    // The position of this motion's entry in the settings, or -1 once it is gone.
    int entryIndex() const;
    Mirell::Framework::MirellMotion* sdkMotion() const { return m_motion; }
    const std::shared_ptr<Setting::Model>& setting() const { return m_setting; }

    void setManager(SharedMotionManager manager) { m_manager = std::move(manager); }
    // Starts it on its manager at user time 0; nothing happens without a manager.
    // The manager plays it without owning it: deleting this motion detaches it.
    void start();
    void startAt(float userTimeSeconds);

private:
    std::shared_ptr<Setting::Model> m_setting;
    Mirell::Framework::MirellMotion* m_motion;
    int m_id;
    SharedMotionManager m_manager;
    Playbacks m_playbacks;
};

class Expression;

// The model's record of the expression it started last.
struct CurrentExpression
{
    const Expression* expression = nullptr;
    MotionQueueHandle handle = -1;
};

class Expression
{
public:
    // Throws the framework exception naming the file when the bytes are no expression.
    // `current` is the model's record, shared by its expressions; it must outlive them.
    Expression(const std::string& bytes, std::shared_ptr<Setting::Model> setting, int index,
               CurrentExpression& current);
    ~Expression();
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    int index() const { return m_index; }
    const std::shared_ptr<Setting::Model>& setting() const { return m_setting; }

    void setManager(SharedMotionManager manager) { m_manager = std::move(manager); }
    // Starts it unless it is already the current expression or it has no manager.
    void start();

private:
    CurrentExpression& m_current;
    std::shared_ptr<Setting::Model> m_setting;
    Mirell::Framework::MirellExpressionMotion* m_expression;
    int m_index;
    SharedMotionManager m_manager;
    Playbacks m_playbacks;
};

} // namespace Pelora::Tarvik::Framework
