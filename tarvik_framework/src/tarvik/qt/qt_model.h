#pragma once

// The QObject tree over one model: containers "Drawables", "Parameters", "Parts",
// "Motions" and "Expressions" with one named child per element, so QML and the
// renderer find everything by name. It owns the framework model.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace Pelora::Tarvik::Framework {
class AbstractLoader;
class Model;
} // namespace Pelora::Tarvik::Framework

namespace Pelora::Tarvik::Framework::Qt {

class Drawable;
class Parameter;
class Part;
class Motion;

class Model : public QObject
{
    Q_OBJECT

public:
    // Loads the model (the framework exception passes through) and builds the tree.
    explicit Model(std::shared_ptr<AbstractLoader> loader, QObject* parent = nullptr);
    ~Model() override;

    Framework::Model& model() const { return *m_model; }

    // The child of that kind named `id`; throws the framework exception when there is none.
    Drawable* drawable(const QString& id) const;
    Parameter* parameter(const QString& id) const;
    Part* part(const QString& id) const;

    // Overrides the parameter with (1 - weight) x current + weight x value;
    // throws "No Parameter!" when the model has no parameter `id`.
    void setParameterValue(const QString& id, float value, float weight) const;

    // Adds the motion file `path` to the model and a Motion child for it; throws
    // the framework exception, adding nothing, when the file is no motion.
    void addMotion(const QString& path);
    // Removes every motion of the file `path`. Their Motion objects leave the
    // tree without being deleted, since QML may still hold them: whoever keeps
    // one owns it.
    void removeMotion(const QString& path);

    QStringList textures() const;
    // 0 normal, 1 additive, 2 multiplicative, for every blend mode a drawable uses.
    QSet<int> blendModes() const;
    int maskCountSum() const;
    int invertedMaskCountSum() const;
    // Distinct ids of the drawables that mask some drawable, in ascending order.
    QStringList maskIds() const;

signals:
    void requestRepaint();
    void motionCountChanged(int count);
    void motionAdded(Motion* motion);
    void motionRemoved(QString path);

public slots:
    void resetParameters();

private:
    std::unique_ptr<Framework::Model> m_model;
    QPointer<QObject> m_drawables;
    QPointer<QObject> m_parameters;
    QPointer<QObject> m_parts;
    QPointer<QObject> m_motions;
    QPointer<QObject> m_expressions;
};

} // namespace Pelora::Tarvik::Framework::Qt
