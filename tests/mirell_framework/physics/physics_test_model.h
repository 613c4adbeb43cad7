#pragma once

// A small model for the physics: the given parameters and two parts, written by
// the moc3 writer and loaded through MirellMoc. Shared by the tests and the fuzz
// target, so it lives in this header only.

#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/model/mirell_model.h"
#include "mirell_framework/model/mirell_moc.h"
#include "moc3_writer/moc3_writer.h"

#include <string>
#include <vector>

namespace PhysicsTest {

struct ParameterRange
{
    std::string id;
    float minimum;
    float maximum;
    float defaultValue;
};

inline Moc3Writer::FileBytes writeTestMoc(const std::vector<ParameterRange>& parameters)
{
    Moc3Writer::Model description;
    description.canvas.flags = Moc3Writer::Layout::canvasKeepsCoordinatesFlag;
    for (const ParameterRange& range : parameters) {
        Moc3Writer::Parameter parameter;
        parameter.id = range.id;
        parameter.minimum = range.minimum;
        parameter.maximum = range.maximum;
        parameter.defaultValue = range.defaultValue;
        description.parameters.push_back(parameter);
    }
    description.parts = {{"PartHair", -1, true, true, {}, {500}}, {"PartBody", -1, true, true, {}, {500}}};
    return Moc3Writer::writeMoc3(description);
}

class TestModel
{
public:
    explicit TestModel(const std::vector<ParameterRange>& parameters)
    {
        const Moc3Writer::FileBytes bytes = writeTestMoc(parameters);
        m_moc = Pelora::Mirell::Framework::MirellMoc::Create(bytes.data(), bytes.size());
        m_model = m_moc ? m_moc->CreateModel() : nullptr;
    }
    TestModel(const TestModel&) = delete;
    TestModel& operator=(const TestModel&) = delete;
    ~TestModel()
    {
        Pelora::Mirell::Framework::MirellMoc::DeleteModel(m_model);
        Pelora::Mirell::Framework::MirellMoc::Delete(m_moc);
    }

    Pelora::Mirell::Framework::MirellModel* get() const { return m_model; }

    // The core value of a parameter the model has.
    float& value(const char* id) const
    {
        const int index =
            m_model->GetParameterIndex(Pelora::Mirell::Framework::MirellFramework::GetIdManager()->GetId(id));
        return m_model->GetParameterValues()[index];
    }

private:
    Pelora::Mirell::Framework::MirellMoc* m_moc = nullptr;
    Pelora::Mirell::Framework::MirellModel* m_model = nullptr;
};

} // namespace PhysicsTest
