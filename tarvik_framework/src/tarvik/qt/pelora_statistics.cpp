/*
 * Answers display queries about one model through a guarded pointer to its Qt::Model, and builds
 * the framework's version string. Parts, parameters and drawables are counted as child objects of
 * the Qt tree, while vertex and index sums, canvas data and flags come from the framework model
 * beneath it. Each getter tests the pointer first, since the model may be deleted before the
 * statistics object.
 */
#include "tarvik/qt/pelora_statistics.h"

#include "tarvik/model/loader.h"
#include "tarvik/model/model.h"
#include "tarvik/model/simple_model.h"
#include "tarvik/qt/qt_model.h"
#include "tarvik/qt/qt_model_children.h"

namespace Pelora::Tarvik::Framework::Qml {
namespace {

// preRelease and build may be empty but not null: versionName() reads their first character to
// decide whether the suffix is written.
struct Version
{
    int major, minor, patch;
    const char* preRelease;
    const char* build;
};

constexpr Version frameworkVersion{0, 2, 0, "dev.0", ""};

// A number outside 0 to 3 stays visible in the text: 7 gives "Unknown version(7)".
QString mocVersionName(int version)
{
    switch (version) {
    case 0: return QStringLiteral("Unknown");
    case 1: return QStringLiteral("SDK3.0/Mirell3.0(3.2)");
    case 2: return QStringLiteral("SDK3.3/Mirell3.3");
    case 3: return QStringLiteral("SDK4.0/Mirell4.0");
    default: return QStringLiteral("Unknown version(%1)").arg(version);
    }
}

// The casts cut the fraction off instead of rounding: 1999.9 and 3000.0 give "1999x3000".
QString pixelPair(float x, float y)
{
    return QStringLiteral("%1x%2").arg(int(x)).arg(int(y));
}

} // namespace

PeloraStatistics::PeloraStatistics(Qt::Model* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
}

QString PeloraStatistics::fileVer() const
{
    if (!m_model)
        return QString();
    // The bytes need a named local: SimpleModel is handed just a pointer and a size, so the string
    // must stay alive while `simple` is in use.
    const std::string moc = m_model->model().loader()->readMoc();
    const SimpleModel simple({moc.data(), int(moc.size())});
    return mocVersionName(simple.mocVersion());
}

QString PeloraStatistics::canvasSize() const
{
    if (!m_model)
        return QString();
    const ModelData& data = m_model->model().modelData();
    return pixelPair(data.canvasWidth, data.canvasHeight);
}

QString PeloraStatistics::canvasCenter() const
{
    if (!m_model)
        return QString();
    const ModelData& data = m_model->model().modelData();
    return pixelPair(data.canvasOriginX, data.canvasOriginY);
}

double PeloraStatistics::pixelsPerUnit() const
{
    return m_model ? double(m_model->model().modelData().pixelsPerUnit) : 0.0;
}

// findChildren searches the whole tree, which is needed here because the parts sit under a
// container and not directly under the model.
int PeloraStatistics::partCount() const
{
    return m_model ? m_model->findChildren<Qt::Part*>().size() : 0;
}

int PeloraStatistics::parameterCount() const
{
    return m_model ? m_model->findChildren<Qt::Parameter*>().size() : 0;
}

int PeloraStatistics::drawableCount() const
{
    return m_model ? m_model->findChildren<Qt::Drawable*>().size() : 0;
}

int PeloraStatistics::vertexCount() const
{
    int sum = 0;
    if (m_model) {
        for (const auto& drawable : m_model->model().drawables())
            sum += drawable->vertexCount();
    }
    return sum;
}

int PeloraStatistics::polygonCount() const
{
    int sum = 0;
    if (m_model) {
        for (const auto& drawable : m_model->model().drawables())
            sum += drawable->indexCount();
    }
    return sum;
}

int PeloraStatistics::textureCount() const
{
    return m_model ? m_model->textures().size() : 0;
}

int PeloraStatistics::clippingCount() const
{
    return m_model ? m_model->maskCountSum() : 0;
}

// Counts distinct masking drawables: one drawable that masks three others adds 1 here but 3 to
// clippingCount().
int PeloraStatistics::maskIdType() const
{
    return m_model ? m_model->maskIds().size() : 0;
}

int PeloraStatistics::maskCount() const
{
    return clippingCount();
}

int PeloraStatistics::invertedMaskCount() const
{
    return m_model ? m_model->invertedMaskCountSum() : 0;
}

// The modes are tested one by one in a fixed order because a QSet has none of its own: {2, 0}
// reads "通常,乗算" each time. A model without drawables gives "".
QString PeloraStatistics::drawMode() const
{
    if (!m_model)
        return QString();
    const QSet<int> modes = m_model->blendModes();
    QStringList names;
    if (modes.contains(0))
        names.append(QStringLiteral("通常"));
    if (modes.contains(1))
        names.append(QStringLiteral("加算"));
    if (modes.contains(2))
        names.append(QStringLiteral("乗算"));
    return names.join(QLatin1Char(','));
}

PeloraInfo::PeloraInfo(QObject* parent)
    : QObject(parent)
{
}

QString PeloraInfo::versionName() const
{
    QString name =
        QStringLiteral("%1.%2.%3").arg(frameworkVersion.major).arg(frameworkVersion.minor).arg(frameworkVersion.patch);
    // An empty string starts with its terminating zero, so its separator is left out too; with
    // build "" no "+" appears.
    if (*frameworkVersion.preRelease)
        name += QLatin1Char('-') + QString::fromLatin1(frameworkVersion.preRelease);
    if (*frameworkVersion.build)
        name += QLatin1Char('+') + QString::fromLatin1(frameworkVersion.build);
    return name;
}

} // namespace Pelora::Tarvik::Framework::Qml
