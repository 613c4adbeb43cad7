/*
 * Loads a private copy of the model folder into a PeloraModel and hands tests the layers beneath
 * it: the Qt model it holds and the framework model inside that. The two free functions look
 * elements up by id in the framework model.
 */
#include "loaded_model.h"

#include <mirell_core/mirell_core.h>
#include <tarvik/model/model.h>
#include <tarvik/qt/qt_model.h>

#include <QtTest>

namespace QmlTypesTest {

QString settingsPathOf(const TarvikTest::ModelFolderCopy& copy)
{
    return QString::fromStdString(copy.settings().string());
}

LoadedModel::LoadedModel()
{
    // m_copy is declared before m_model, so the folder copy exists before the model reads it and
    // outlives the model.
    m_model.setSrc(settingsPath());
    QVERIFY2(m_model.internalModel(), qPrintable(m_model.loadError()));
}

Pelora::Tarvik::Framework::Qt::Model& LoadedModel::qtModel() const
{
    // Needs a load that succeeded, since the pointer is dereferenced unchecked; framework()
    // depends on this too.
    return *m_model.internalModel();
}

Pelora::Tarvik::Framework::Model& LoadedModel::framework() const
{
    return qtModel().model();
}

const Pelora::Tarvik::Framework::Parameter* parameterView(const Pelora::Tarvik::Framework::Model& model,
                                                          const QString& id)
{
    for (const auto& parameter : model.parameters()) {
        if (QString::fromStdString(parameter->id()) == id)
            return parameter.get();
    }
    return nullptr;
}

QVector<QPointF> vertexPositions(const Pelora::Tarvik::Framework::Model& model, const QString& drawableId)
{
    QVector<QPointF> positions;
    for (const auto& drawable : model.drawables()) {
        if (QString::fromStdString(drawable->id()) != drawableId)
            continue;
        // The values are copied out, so a later model update leaves an earlier result as it was
        // and the two can be compared.
        for (int i = 0; i < drawable->vertexCount(); ++i)
            positions << QPointF(drawable->vertexPositions()[i].X, drawable->vertexPositions()[i].Y);
    }
    return positions;
}

} // namespace QmlTypesTest
