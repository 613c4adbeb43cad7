// Descriptions the writer cannot turn into a consistent file.

#include "sample_model.h"

#include <moc3_writer/moc3_writer.h>

#include <gtest/gtest.h>

#include <functional>

namespace Moc3WriterTest {
namespace {

using Moc3Writer::Model;

struct RefusalCase
{
    const char* name;
    std::function<void(Model&)> breakModel;
    const char* reason; // part of the error message
};

void PrintTo(const RefusalCase& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class Moc3WriterRefusal : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(Moc3WriterRefusal, NamesTheObjectAndTheProblem)
{
    Model model = sampleModel();
    GetParam().breakModel(model);
    try {
        Moc3Writer::writeMoc3(model);
        FAIL() << "the description was written";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
}

Moc3Writer::WarpDeformer& warpOf(Model& model, std::size_t deformer)
{
    return std::get<Moc3Writer::WarpDeformer>(model.deformers[deformer].shape);
}

const RefusalCase refusalCases[] = {
    {"PartKeyformsShort", [](Model& m) { m.parts[1].drawOrders.pop_back(); },
     "part 1 \"PartFace\": it has 5 keyforms, its axes make 6"},
    {"NoAxesTwoKeyforms", [](Model& m) { m.parts[2].drawOrders.push_back(1); }, "it has 2 keyforms, its axes make 1"},
    {"NoAxesNoKeyform",
     [](Model& m) {
         m.glues[0].bindings.clear();
         m.glues[0].intensities.clear();
     },
     "glue 0 \"GlueLip\": it has 0 keyforms, its axes make 1"},
    {"RotationKeyforms",
     [](Model& m) { std::get<Moc3Writer::RotationDeformer>(m.deformers[1].shape).keyforms.resize(3); },
     "deformer 1 \"RotationHead\": it has 3 keyforms"},
    {"WarpGridPoints", [](Model& m) { warpOf(m, 0).keyforms[1].grid.pop_back(); },
     "deformer 0 \"WarpFace\": keyform 1 has 5 points for 6 grid points"},
    {"WarpWithoutRows", [](Model& m) { warpOf(m, 2).rows = 0; }, "at least one row and one column"},
    {"MeshPositions", [](Model& m) { m.artMeshes[0].keyforms[0].positions.pop_back(); },
     "art mesh 0 \"MeshEye\": keyform 0 has 3 points for 4 vertices"},
    {"UnknownParameter", [](Model& m) { m.artMeshes[0].bindings[0].parameter = "ParamNone"; },
     "unknown parameter \"ParamNone\""},
    {"RepeatedParameter", [](Model& m) { m.parameters[3].id = "ParamAngleX"; }, "another parameter has the same id"},
    {"EmptyKeys",
     [](Model& m) {
         m.parts[0].bindings[0].keys.clear();
         m.parts[0].drawOrders.clear();
     },
     "has no keys"},
    {"UnorderedKeys",
     [](Model& m) {
         m.parts[0].bindings[0].keys = {10, -10};
     },
     "not finite and ascending"},
    {"RepeatedKey",
     [](Model& m) {
         m.parts[0].bindings[0].keys = {10, 10};
     },
     "not finite and ascending"},
    {"ParentPartAfterChild", [](Model& m) { m.parts[0].parentPart = 2; }, "parent part 2 is not -1 or an index before"},
    {"ParentPartItself", [](Model& m) { m.parts[1].parentPart = 1; }, "parent part 1 is not -1 or an index before"},
    {"ParentDeformerAfterChild", [](Model& m) { m.deformers[1].parentDeformer = 2; },
     "deformer 1 \"RotationHead\": parent deformer 2"},
    {"DeformerPartOutOfRange", [](Model& m) { m.deformers[0].parentPart = 3; }, "parent part 3 is outside -1 to 2"},
    {"MeshDeformerOutOfRange", [](Model& m) { m.artMeshes[2].parentDeformer = -2; }, "parent deformer -2 is outside"},
    {"TriangleVertex", [](Model& m) { m.artMeshes[1].triangleIndices[2] = 3; }, "triangle vertex 3 is outside 0 to 2"},
    {"PartialTriangle", [](Model& m) { m.artMeshes[0].triangleIndices.pop_back(); }, "5 triangle indices"},
    {"MaskOutOfRange", [](Model& m) { m.artMeshes[1].masks[1] = 3; }, "mask 3 is outside 0 to 2"},
    {"GlueMesh", [](Model& m) { m.glues[0].artMeshB = 3; }, "art mesh B 3 is outside"},
    {"GlueVertex", [](Model& m) { m.glues[0].pairs[1].vertexB = 3; }, "vertex of art mesh B 3 is outside 0 to 2"},
    {"GroupMesh", [](Model& m) { m.drawOrderGroups[2].objects[0].index = 3; },
     "draw order group 2: art mesh 3 is outside"},
    {"GroupPart", [](Model& m) { m.drawOrderGroups[0].objects[1].index = -1; }, "part -1 is outside"},
    {"OpenedGroupBefore", [](Model& m) { m.drawOrderGroups[1].objects[1].openedGroup = 1; },
     "opened group 1 is outside 2 to 2"},
    {"OpenedGroupMissing", [](Model& m) { m.drawOrderGroups[1].objects[1].openedGroup = 3; }, "opened group 3"},
    {"IdTooLong", [](Model& m) { m.deformers[2].id = std::string(64, 'd'); }, "64 characters, at most 63 fit"},
    {"IdWithNul", [](Model& m) { m.parameters[0].id = std::string("Param\0X", 7); },
     "parameter 0 \"Param\\x00X\": the id holds a NUL"},
    {"VersionTooNew", [](Model& m) { m.format.version = 4; }, "version 4 is outside 0 to 3"},
    {"VersionNegative", [](Model& m) { m.format.version = -1; }, "version -1"},
};

INSTANTIATE_TEST_SUITE_P(Descriptions, Moc3WriterRefusal, testing::ValuesIn(refusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

} // namespace
} // namespace Moc3WriterTest
