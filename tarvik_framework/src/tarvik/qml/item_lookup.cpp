#include "tarvik/qml/item_lookup.h"

#include "tarvik/framework/framework_log.h"

#include <QDebug>
#include <QVariant>

namespace Pelora::Tarvik::Framework::Qml {

Qt::Model* internalModelOf(const QObject& item)
{
    const QObject* owner = item.parent();
    return owner ? owner->property("internalModel").value<Qt::Model*>() : nullptr;
}

void MissingElementWarning::write(const QString& warning)
{
    if (warning == m_written)
        return;
    m_written = warning;
    qCWarning(frameworkLog).noquote() << warning;
}

void MissingElementWarning::writeNoModel(const QObject& item, const QString& connection)
{
    // The class name without its namespaces: Pelora::Tarvik::Framework::Qml::PeloraMotion gives
    // PeloraMotion.
    const QString type = QString::fromLatin1(item.metaObject()->className()).section(QStringLiteral("::"), -1);
    write(QStringLiteral("%1 %2 has no model: its parent has no internalModel.").arg(type, connection));
}

} // namespace Pelora::Tarvik::Framework::Qml
