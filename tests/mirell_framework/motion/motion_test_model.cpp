/*
 * Writes a small moc in memory, revives it and makes one model from it, and turns short pieces of
 * JSON into motion and expression objects. Parameters are reached by text through id(), which asks
 * the framework's id manager, so the framework must be running before those lookups. The file
 * helpers join their arguments as they stand, so a caller has to pass text that is already JSON.
 */
#include "motion_test_model.h"

#include "mirell_framework/id/mirell_id_manager.h"
#include "moc3_writer/moc3_writer.h"

namespace MotionTest {
namespace {

Moc3Writer::FileBytes testModelFile()
{
    Moc3Writer::Model model;
    model.canvas.flags = Moc3Writer::Layout::canvasKeepsCoordinatesFlag;
    model.parameters = {{"ParamA", -30, 30, 0}, {"ParamB", -30, 20, 0}, {"PartArm", 0, 1, 1}};
    model.parts = {{"PartArm", -1, true, true, {}, {500}}, {"PartBody", -1, true, true, {}, {500}}};
    model.drawOrderGroups = {{}};
    return Moc3Writer::writeMoc3(model);
}

} // namespace

TestModel::TestModel()
{
    const Moc3Writer::FileBytes bytes = testModelFile();
    m_moc = MirellMoc::Create(bytes.data(), bytes.size());
    // A refused moc leaves both pointers null.
    m_model = m_moc ? m_moc->CreateModel() : nullptr;
}

TestModel::~TestModel()
{
    // The model goes first, since it was made from the moc.
    MirellMoc::DeleteModel(m_model);
    MirellMoc::Delete(m_moc);
}

float TestModel::value(const char* parameterId) const
{
    return m_model->GetParameterValue(id(parameterId));
}

void TestModel::set(const char* parameterId, float value)
{
    m_model->SetParameterValue(id(parameterId), value);
}

MirellIdHandle id(const char* text)
{
    return MirellFramework::GetIdManager()->GetId(text);
}

MotionPtr createMotion(const std::string& file)
{
    return MotionPtr(MirellMotion::Create(file.data(), file.size()));
}

ExpressionPtr createExpression(const std::string& file)
{
    return ExpressionPtr(MirellExpressionMotion::Create(file.data(), file.size()));
}

std::string motionFile(const std::string& curves, const std::string& meta, const std::string& userData)
{
    return R"({"Version": 3, "Meta": {)" + meta + R"(}, "Curves": )" + curves + R"(, "UserData": )" + userData + "}";
}

std::string curve(const char* target, const char* id, const std::string& segments, const std::string& extra)
{
    std::string text = std::string(R"({"Target": ")") + target + R"(", "Id": ")" + id + R"(", "Segments": )" + segments;
    // The comma is added only with extra members, because JSON allows none before the closing
    // brace.
    return text + (extra.empty() ? "" : ", " + extra) + "}";
}

} // namespace MotionTest
