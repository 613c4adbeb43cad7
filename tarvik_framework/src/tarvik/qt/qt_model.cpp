/*
 * Wraps a framework model in a tree of QObjects and keeps the two in step. The constructor loads
 * the framework model first, then hangs one view per element under five containers. Lookups by id
 * search that tree by object name, while textures, masks and blend modes are read from the
 * framework model directly. Adding or removing a motion changes both sides before the signals go
 * out, so a receiver sees the finished state.
 */
#include "tarvik/qt/qt_model.h"

#include "tarvik/framework/exception.h"
#include "tarvik/model/model.h"
#include "tarvik/qt/qt_model_children.h"
#include "tarvik/setting/settings_record.h"

#include <mirell_core/mirell_core.h>

#include <filesystem>
#include <set>

namespace Pelora::Tarvik::Framework::Qt {
namespace {

QObject* container(const char* name, QObject* parent)
{
    auto* object = new QObject(parent);
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// The search goes through all levels and matches type as well as name, so a part and a parameter
// with the same id are not confused. `missing` must contain %1, which takes the id.
template <typename Child>
Child* findNamed(const QObject* root, const QString& id, const char* missing)
{
    Child* child = root->findChild<Child*>(id);
    if (!child)
        TARVIK_THROW(QString::fromLatin1(missing).arg(id).toStdString(), "");
    return child;
}

} // namespace

// The framework model is built in the initializer list, so a failed load leaves before any
// container exists. The views created below need no variable: each passes itself to its container
// as parent, which then owns it.
Model::Model(std::shared_ptr<AbstractLoader> loader, QObject* parent)
    : QObject(parent)
    , m_model(std::make_unique<Framework::Model>(std::move(loader)))
{
    setObjectName(QStringLiteral("Pelora Model"));
    m_drawables = container("Drawables", this);
    m_parameters = container("Parameters", this);
    m_parts = container("Parts", this);
    m_motions = container("Motions", this);
    m_expressions = container("Expressions", this);
    for (const auto& drawable : m_model->drawables())
        new Drawable(drawable, m_drawables);
    for (const auto& parameter : m_model->parameters())
        new Parameter(parameter, m_parameters);
    for (const auto& part : m_model->parts())
        new Part(part, m_parts);
    for (const auto& motion : m_model->motions())
        new Motion(motion, m_motions);
    for (const auto& expression : m_model->expressions())
        new Expression(expression, m_expressions);
}

// Left to QObject's own destructor, the children would go after m_model, which is a member and
// destroyed earlier. Each deletion takes the child out of children(), so the loop asks for the
// list again every round instead of iterating over it.
Model::~Model()
{
    // The child views share the framework's motions and expressions, and those reach
    // into the model when they go (an expression clears the model's record of the
    // current one): the children must go while the model is still alive.
    while (!children().isEmpty())
        delete children().constFirst();
}

Drawable* Model::drawable(const QString& id) const
{
    return findNamed<Drawable>(this, id, "Drawable not found! ID:%1");
}

Parameter* Model::parameter(const QString& id) const
{
    return findNamed<Parameter>(this, id, "Parameter not found! ID:%1");
}

Part* Model::part(const QString& id) const
{
    return findNamed<Part>(this, id, "Part not found! ID:%1");
}

// With a current value of 10, value 30 and weight 0.25 the override becomes 0.75 x 10 + 0.25 x 30
// = 15. The weight is not limited here; setOverrideValue() clamps the result to the parameter's
// range.
void Model::setParameterValue(const QString& id, float value, float weight) const
{
    Parameter* target = findChild<Parameter*>(id);
    if (!target)
        TARVIK_THROW("No Parameter!", "");
    target->setOverrideValue((1.0f - weight) * target->value() + weight * value);
}

void Model::addMotion(const QString& path)
{
    // The framework goes first: if it throws, no child has been made and no signal sent.
    const std::shared_ptr<Framework::Motion> added =
        m_model->addMotion(path.toLocal8Bit().toStdString(), std::string(), std::string(), 0.0f, 0.0f);
    auto* motion = new Motion(added, m_motions);
    emit motionAdded(motion);
    emit motionCountChanged(findChildren<Motion*>().size());
}

void Model::removeMotion(const QString& path)
{
    const std::string local = path.toLocal8Bit().toStdString();
    // Motion::file() gives the path as the settings list it, so the caller's path is brought to
    // that form before the comparison.
    const std::string file = m_model->settingsRelativePath(local);
    // This must run before the framework removes the motion: afterwards the entry index is -1,
    // file() returns "" and nothing would match. findChildren returns a separate list, so changing
    // parents inside the loop does not disturb it.
    for (Motion* motion : findChildren<Motion*>()) {
        if (motion->file().toLocal8Bit().toStdString() == file)
            motion->setParent(nullptr); // detached, not deleted: others may still hold it
    }
    m_model->removeMotion(local);
    emit motionRemoved(path);
    emit motionCountChanged(findChildren<Motion*>().size());
}

QStringList Model::textures() const
{
    QStringList paths;
    for (const std::filesystem::path& texture : m_model->texturePaths())
        paths.append(QString::fromLocal8Bit(texture.string().c_str()));
    return paths;
}

// The additive flag is tested first and wins if both flags are set; a drawable with neither counts
// as normal.
QSet<int> Model::blendModes() const
{
    QSet<int> modes;
    for (const auto& drawable : m_model->drawables()) {
        const unsigned char flags = drawable->constantFlags();
        if (flags & Mirell::Core::mrlFlagBlendAdd)
            modes.insert(1);
        else if (flags & Mirell::Core::mrlFlagBlendMultiply)
            modes.insert(2);
        else
            modes.insert(0);
    }
    return modes;
}

int Model::maskCountSum() const
{
    int sum = 0;
    for (const auto& drawable : m_model->drawables())
        sum += drawable->maskCount();
    return sum;
}

// The flag belongs to the drawable and not to a single mask, so a flagged drawable adds all its
// masks.
int Model::invertedMaskCountSum() const
{
    int sum = 0;
    for (const auto& drawable : m_model->drawables()) {
        if (drawable->constantFlags() & Mirell::Core::mrlFlagInvertedMask)
            sum += drawable->maskCount();
    }
    return sum;
}

// Mask entries are positions in the model's drawable list, hence the lookup back into it. The set
// drops repeats and sorts: masks {4, 2} on one drawable and {2} on another give two ids.
QStringList Model::maskIds() const
{
    std::set<QString> ids;
    const auto& drawables = m_model->drawables();
    for (const auto& drawable : drawables) {
        for (int m = 0; m < drawable->maskCount(); ++m)
            ids.insert(QString::fromUtf8(drawables[std::size_t(drawable->masks()[m])]->id().c_str()));
    }
    return QStringList(ids.begin(), ids.end());
}

// Goes through Parameter::setValue(), so valueChanged is emitted just for parameters that were off
// their default. Overrides are left as they are.
void Model::resetParameters()
{
    for (Parameter* parameter : findChildren<Parameter*>())
        parameter->setValue(parameter->defaultValue());
}

} // namespace Pelora::Tarvik::Framework::Qt
