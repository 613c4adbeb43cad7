#pragma once

// A PeloraModel that has loaded its own copy of the generated test model through
// `src`, for tests that read, drive or change it.

#include "model_folder_fixture.h"

#include <tarvik/qml/pelora_model.h>

#include <QPointF>
#include <QString>
#include <QVector>

namespace Pelora::Tarvik::Framework {
class Model;
class Parameter;
} // namespace Pelora::Tarvik::Framework

namespace QmlTypesTest {

// The settings path of a folder copy, as QML hands it over.
QString settingsPathOf(const TarvikTest::ModelFolderCopy& copy);

class LoadedModel
{
public:
    // Fails the test (QVERIFY) when the copy does not load.
    LoadedModel();

    const TarvikTest::ModelFolderCopy& copy() const { return m_copy; }
    QString settingsPath() const { return settingsPathOf(m_copy); }
    Pelora::Tarvik::Framework::Qml::PeloraModel& model() { return m_model; }
    Pelora::Tarvik::Framework::Qt::Model& qtModel() const;
    Pelora::Tarvik::Framework::Model& framework() const;

private:
    TarvikTest::ModelFolderCopy m_copy;
    Pelora::Tarvik::Framework::Qml::PeloraModel m_model;
};

// The framework's view of the parameter `id` of `model`; null when it has none.
const Pelora::Tarvik::Framework::Parameter* parameterView(const Pelora::Tarvik::Framework::Model& model,
                                                          const QString& id);

// The current vertex positions of a drawable in the model core; empty for an unknown id.
QVector<QPointF> vertexPositions(const Pelora::Tarvik::Framework::Model& model, const QString& drawableId);

} // namespace QmlTypesTest
