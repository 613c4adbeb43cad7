#pragma once

// One loaded model: built from the files its loader gives, with flat views of its
// drawables, parameters and parts, and the per-frame update that plays motions,
// expressions, pose, parameter overrides and physics before the core recomputes
// the drawables.

#include "tarvik/model/frame_clock.h"
#include "tarvik/model/model_data.h"
#include "tarvik/model/model_motions.h"
#include "tarvik/model/model_views.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Pelora::Mirell::Framework {
class MirellMoc;
class MirellModel;
class MirellPhysics;
class MirellPose;
} // namespace Pelora::Mirell::Framework

namespace Pelora::Tarvik::Framework {

class AbstractLoader;
namespace Setting {
class Model;
}

class Model
{
public:
    // Builds the whole model; throws the framework exception when it cannot, and
    // then leaves nothing behind. `clock` measures the frames (tests pass their own).
    explicit Model(std::shared_ptr<AbstractLoader> loader, FrameClock clock = systemClockTicks);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // The per-frame step. The first call only records the time.
    void update();

    // Adds an entry for the motion file `path` to the settings and loads it.
    // Throws the framework exception when the file cannot be read or is no
    // motion; the settings are then left as they were.
    std::shared_ptr<Motion> addMotion(const std::string& path, const std::string& group, const std::string& sound,
                                      float fadeIn, float fadeOut);
    // Drops every settings entry naming `path`, then syncs the motions (below).
    void removeMotion(const std::string& path);
    // Makes `motions()` match the settings' motion list: drops the motions whose
    // entry went, loads the entries that have none. Throws the framework exception
    // when a file cannot be read; the motions loaded before it stay.
    void syncMotions();
    // `path` as the settings store it: an absolute path becomes relative to the
    // settings folder (both made weakly canonical); a relative one stays.
    std::string settingsRelativePath(const std::string& path) const;

    bool eventEnabled() const { return m_eventEnabled; }
    void setEventEnabled(bool enabled) { m_eventEnabled = enabled; }

    // The views below read and write this model's core arrays in place: shared
    // pointers keep a view object, not the model, so none may be used after the
    // model is gone.
    const std::shared_ptr<AbstractLoader>& loader() const { return m_loader; }
    const std::shared_ptr<Setting::Model>& setting() const { return m_setting; }
    const ModelData& modelData() const { return *m_modelData; }
    const std::vector<std::filesystem::path>& texturePaths() const { return m_texturePaths; }
    const std::vector<std::shared_ptr<Drawable>>& drawables() const { return m_drawables; }
    const std::vector<std::shared_ptr<Parameter>>& parameters() const { return m_parameters; }
    const std::vector<std::shared_ptr<Part>>& parts() const { return m_parts; }
    const std::vector<std::shared_ptr<Motion>>& motions() const { return m_motions; }
    const std::vector<std::shared_ptr<Expression>>& expressions() const { return m_expressions; }
    const std::shared_ptr<DisplayInfo>& displayInfo() const { return m_displayInfo; }
    const SharedMotionManager& motionManager() const { return m_motionManager.manager; }
    const SharedMotionManager& expressionManager() const { return m_expressionManager.manager; }
    Mirell::Framework::MirellModel& sdkModel() const { return *m_model; }
    const CurrentExpression& currentExpression() const { return m_currentExpression; }
    bool hasPhysics() const { return m_physics != nullptr; }
    bool hasPose() const { return m_pose != nullptr; }
    Mirell::Core::mrlModel* coreModel() const;

private:
    // A manager of the model with the settings it plays for.
    struct ManagerHolder
    {
        std::shared_ptr<Setting::Model> setting;
        SharedMotionManager manager;
    };
    template <typename T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void buildViews();
    void startIdleMotion(float dt);

    bool m_eventEnabled = true;
    std::shared_ptr<AbstractLoader> m_loader;
    std::int64_t m_lastTick = 0;
    std::unique_ptr<ModelData> m_modelData;
    std::vector<std::filesystem::path> m_texturePaths;
    std::vector<std::shared_ptr<Drawable>> m_drawables;
    std::vector<std::shared_ptr<Parameter>> m_parameters;
    std::vector<std::shared_ptr<Part>> m_parts;
    // Before the expressions, which clear it when the current one goes.
    CurrentExpression m_currentExpression;
    std::vector<std::shared_ptr<Motion>> m_motions;
    std::vector<std::shared_ptr<Expression>> m_expressions;
    std::shared_ptr<Setting::Model> m_setting;
    std::shared_ptr<DisplayInfo> m_displayInfo;
    ManagerHolder m_motionManager;
    ManagerHolder m_expressionManager;
    Owned<Mirell::Framework::MirellPose> m_pose;
    Owned<Mirell::Framework::MirellPhysics> m_physics;
    Owned<Mirell::Framework::MirellMoc> m_moc;
    Owned<Mirell::Framework::MirellModel> m_model; // released before the moc it comes from
    FrameClock m_clock;
};

} // namespace Pelora::Tarvik::Framework
