/*
 * Builds a model from what its loader reads and advances it frame by frame. The constructor goes
 * from settings to moc and SDK model, then to the optional files, the motions and expressions, and
 * last the views, which need the data made before them. update() plays the time since its previous
 * call. The settings' motion list leads and m_motions follows: addMotion and removeMotion change
 * the list, and syncMotions brings the loaded motions in line by entry id.
 */
#include "tarvik/model/model.h"

#include "tarvik/framework/auto_setup.h"
#include "tarvik/framework/core_error_line.h"
#include "tarvik/framework/exception.h"
#include "tarvik/framework/model_problems.h"
#include "tarvik/model/display_info.h"
#include "tarvik/model/loader.h"
#include "tarvik/setting/settings_record.h"

#include <mirell_framework/model/mirell_model.h>
#include <mirell_framework/model/mirell_moc.h>
#include <mirell_framework/physics/mirell_physics.h>
#include <mirell_framework/pose/mirell_pose.h>

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Pelora::Tarvik::Framework {
namespace {

using namespace Mirell::Framework;

// "Idle@X" counts as "Idle"; "Idle@X@Y" and "Idle" count as themselves.
std::string effectiveGroupName(const std::string& group)
{
    // A lone '@' ends the name wherever it stands: "Idle@" gives "Idle" and "@X" gives an empty
    // name.
    const std::size_t at = group.find('@');
    if (at == std::string::npos || group.find('@', at + 1) != std::string::npos)
        return group;
    return group.substr(0, at);
}

// A uniform double in [0, 1) from two 32-bit outputs of the engine.
double uniformFraction(std::mt19937& engine)
{
    // Two statements fix which output is the low half, as operands of one expression may be
    // evaluated in either order. With low 0 and high 2147483648 the sum is 2^63 and the result
    // 0.5.
    const double low = double(engine());
    const double high = double(engine());
    return (low + high * 4294967296.0) / 18446744073709551616.0;
}

// The bytes of the motion and expression files read while a model is built, which
// entries naming one large file again and again would otherwise multiply.
class MotionBytesBudget
{
public:
    // Counts `bytes` and hands them on; throws once all counted exceed the limit.
    std::string take(std::string bytes)
    {
        m_total += bytes.size();
        if (m_total > FileSizeLimit::motionsInAll)
            TARVIK_THROW("Too much motion data! The motion and expression files hold more than "
                             + std::to_string(FileSizeLimit::motionsInAll) + " bytes in all",
                         "");
        return bytes;
    }

private:
    std::uintmax_t m_total = 0;
};

} // namespace

Model::Model(std::shared_ptr<AbstractLoader> loader, FrameClock clock)
    : m_loader(std::move(loader))
    , m_pose(nullptr, MirellPose::Delete)
    , m_physics(nullptr, MirellPhysics::Delete)
    , m_moc(nullptr, MirellMoc::Delete)
    , m_model(nullptr, MirellMoc::DeleteModel)
    , m_clock(std::move(clock))
{
    autoSetup();
    const std::string path = m_loader->path();
    if (!path.empty())
        m_setting.reset(Setting::Model::loadFromModel3Json(path, m_loader->readModelJson()));
    else
        m_setting = std::make_shared<Setting::Model>("", "");
    m_loader->setSetting(m_setting);

    const std::string moc = m_loader->readMoc();
    if (moc.empty())
        TARVIK_THROW("Null MOC!", "");
    // Takes away a line left by earlier core work, so that the reason attached below belongs to
    // this attempt.
    takeCoreErrorLine();
    m_moc.reset(MirellMoc::Create(moc.data(), moc.size()));
    if (!m_moc)
        TARVIK_THROW_BECAUSE("Null MOC!", "", takeCoreErrorLine());
    m_model.reset(m_moc->CreateModel());
    if (!m_model)
        TARVIK_THROW_BECAUSE("Invalid Model", "", takeCoreErrorLine());

    // Physics, pose and display information are optional: empty bytes mean there is none, and
    // bytes that cannot be parsed cost only a warning, whereas a failed moc or model ends the
    // construction.
    if (const std::string physics = m_loader->readPhysics(); !physics.empty()) {
        m_physics.reset(MirellPhysics::Create(physics.data(), physics.size()));
        if (!m_physics)
            qCWarning(modelProblems).noquote() << "The physics file could not be read and is left out:"
                                               << QString::fromLocal8Bit(m_setting->physics.c_str());
    }
    if (const std::string pose = m_loader->readPose(); !pose.empty()) {
        m_pose.reset(MirellPose::Create(pose.data(), pose.size()));
        if (!m_pose)
            qCWarning(modelProblems).noquote() << "The pose file could not be read and is left out:"
                                               << QString::fromLocal8Bit(m_setting->pose.c_str());
    }
    if (const std::string displayInfo = m_loader->readDisplayInfo(); !displayInfo.empty()) {
        m_displayInfo = DisplayInfo::create(displayInfo);
        if (!m_displayInfo)
            qCWarning(modelProblems).noquote() << "The display information file could not be read and is left out:"
                                               << QString::fromLocal8Bit(m_setting->displayInfo.c_str());
    }

    // Motions and expressions play on separate managers, so a running expression does not keep
    // update() from seeing the motions as finished.
    m_motionManager = {m_setting, std::make_shared<Ex::Stage1::MirellMotionManager>()};
    m_expressionManager = {m_setting, std::make_shared<Ex::Stage1::MirellMotionManager>()};
    MotionBytesBudget budget;
    for (int i = 0; i < int(m_setting->motions.size()); ++i) {
        // The motion is tied to its entry by id rather than by i, since removing an entry shifts
        // the positions after it.
        auto motion = std::make_shared<Motion>(budget.take(m_loader->readMotion(i)), m_setting,
                                               m_setting->motions[std::size_t(i)].id);
        motion->setManager(m_motionManager.manager);
        m_motions.push_back(std::move(motion));
    }
    if (m_setting->motions.empty())
        m_eventEnabled = false;
    for (const Setting::ExpressionEntry& entry : m_setting->expressions) {
        auto expression = std::make_shared<Expression>(budget.take(m_loader->readExpression(entry.index)), m_setting,
                                                       entry.index, m_currentExpression);
        expression->setManager(m_expressionManager.manager);
        m_expressions.push_back(std::move(expression));
    }
    m_texturePaths = m_loader->texturePaths();
    m_modelData = std::make_unique<ModelData>(m_model->GetModel());
    buildViews();
}

// Members go in reverse order of declaration, so the SDK model and moc are gone before the motions
// and expressions. Those can still detach their playbacks, because each holds its manager through
// its own shared pointer.
Model::~Model() = default;

// Only appends, so it must run once; a second call would double every list.
void Model::buildViews()
{
    for (const IndexedRef& drawable : m_modelData->drawables)
        m_drawables.push_back(std::make_shared<Drawable>(drawable.index, drawable.ref));
    for (const IndexedRef& parameter : m_modelData->parameters)
        m_parameters.push_back(std::make_shared<Parameter>(parameter.index, parameter.ref, m_displayInfo));
    for (const IndexedRef& part : m_modelData->parts)
        m_parts.push_back(std::make_shared<Part>(part.index, part.ref, m_displayInfo));
}

Mirell::Core::mrlModel* Model::coreModel() const
{
    return m_model->GetModel();
}

void Model::update()
{
    const std::int64_t now = m_clock();
    const std::int64_t previous = m_lastTick;
    m_lastTick = now;
    // 0 stands for "no frame timed yet", so there is no span to advance by.
    if (previous == 0)
        return;
    // 10000 ticks make a millisecond, and the integer division keeps whole milliseconds: a gap of
    // 166667 ticks becomes 16, and dt 0.016 seconds.
    const float dt = float((now - previous) / 10000) / 1000.0f;

    if (m_eventEnabled && (*m_motionManager.manager)->IsFinished() && !m_motions.empty())
        startIdleMotion(dt);
    // Motions continue from the parameters saved last frame, and their result is saved before
    // anything else touches it. What expressions, overrides and physics add below is therefore
    // undone by the next load instead of piling up frame after frame.
    m_model->LoadParameters();
    (*m_motionManager.manager)->UpdateMotion(m_model.get(), dt);
    m_model->SaveParameters();
    (*m_expressionManager.manager)->UpdateMotion(m_model.get(), dt);
    if (m_pose)
        m_pose->UpdateParameters(m_model.get(), dt);
    // Overrides come after motions and expressions, so they replace what those wrote, and before
    // physics, so that physics works from the overridden values.
    for (const std::shared_ptr<Parameter>& parameter : m_parameters) {
        if (!parameter->overrideEnabled)
            continue;
        // An override of 40 on a parameter ranging from -30 to 30 is written as 30, while
        // overrideValue itself stays 40.
        float value = parameter->overrideValue;
        if (value > parameter->maximum())
            value = parameter->maximum();
        else if (value < parameter->minimum())
            value = parameter->minimum();
        parameter->setValue(value);
    }
    if (m_physics)
        m_physics->Evaluate(m_model.get(), dt);
    m_model->Update();
}

void Model::startIdleMotion(float dt)
{
    std::vector<std::shared_ptr<Motion>> idle;
    for (const std::shared_ptr<Motion>& motion : m_motions) {
        // An entry can leave the settings before the next sync; its motion then gives -1, which
        // must not be used as an index.
        const int entry = motion->entryIndex();
        if (entry >= 0 && effectiveGroupName(m_setting->motions[std::size_t(entry)].group) == "Idle")
            idle.push_back(motion);
    }
    if (idle.empty())
        return;
    const double u = uniformFraction(frameworkRandomEngine());
    // With 3 idle motions, u = 0.5 gives 1.5, cut to index 1. The min keeps the index at 2 should
    // u round up to 1.0, where the product would be 3.
    const std::size_t index = std::min(idle.size() - 1, std::size_t(u * double(idle.size())));
    idle[index]->startAt(dt);
}

std::string Model::settingsRelativePath(const std::string& path) const
{
    std::filesystem::path p(path);
    if (!p.is_absolute())
        return p.string();
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(p);
    // With the settings in /m/a, /m/b/x.json becomes ../b/x.json. The result is empty when no
    // relative path exists, such as between two Windows drives, and the absolute path is kept
    // instead.
    std::filesystem::path relative =
        canonical.lexically_relative(std::filesystem::weakly_canonical(std::filesystem::path(m_setting->dir)));
    if (relative.empty())
        relative = canonical;
    return relative.make_preferred().string();
}

std::shared_ptr<Motion> Model::addMotion(const std::string& path, const std::string& group, const std::string& sound,
                                         float fadeIn, float fadeOut)
{
    m_setting->motions.push_back({Setting::nextMotionId(), settingsRelativePath(path), group, sound, fadeIn, fadeOut});
    try {
        syncMotions();
    } catch (...) {
        // An entry whose file cannot be read would make every later sync fail too.
        m_setting->motions.pop_back();
        throw;
    }
    // The new entry is the last in the settings and syncMotions appends in entry order, so its
    // motion is the last one here.
    return m_motions.back();
}

void Model::removeMotion(const std::string& path)
{
    // Entries are matched by comparing text, so `path` must go through the same conversion as in
    // addMotion.
    const std::string file = settingsRelativePath(path);
    auto& motions = m_setting->motions;
    motions.erase(std::remove_if(motions.begin(), motions.end(),
                                 [&](const Setting::MotionEntry& entry) { return entry.file == file; }),
                  motions.end());
    syncMotions();
}

void Model::syncMotions()
{
    m_motions.erase(std::remove_if(m_motions.begin(), m_motions.end(),
                                   [](const std::shared_ptr<Motion>& motion) { return motion->entryIndex() < 0; }),
                    m_motions.end());
    const auto& entries = m_setting->motions;
    for (int i = 0; i < int(entries.size()); ++i) {
        const int id = entries[std::size_t(i)].id;
        const bool present = std::any_of(m_motions.begin(), m_motions.end(),
                                         [id](const std::shared_ptr<Motion>& motion) { return motion->id() == id; });
        if (present)
            continue;
        auto motion = std::make_shared<Motion>(m_loader->readMotion(i), m_setting, id);
        motion->setManager(m_motionManager.manager);
        m_motions.push_back(std::move(motion));
    }
}

} // namespace Pelora::Tarvik::Framework
