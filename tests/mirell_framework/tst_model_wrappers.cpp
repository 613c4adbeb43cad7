// MirellMoc and MirellModel over a model written by our moc3 writer.

#include "framework_test_support.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "mirell_framework/model/mirell_model.h"
#include "mirell_framework/model/mirell_moc.h"
#include "moc3_writer/moc3_writer.h"
#include "single_mesh_model.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Pelora::Mirell::Framework;

namespace {

// Ten parameters P0..P9 from -30 to 30 (P9 from 1 to 2), two parts, one mesh.
Moc3Writer::FileBytes tenParameterModel()
{
    // The tests lean on these ranges and defaults: P0 to P8 rest at 0 in the middle of a symmetric
    // range, so a write can overshoot either end.
    Moc3Writer::Model model;
    model.canvas.flags = Moc3Writer::Layout::canvasKeepsCoordinatesFlag;
    for (int i = 0; i < 10; ++i) {
        Moc3Writer::Parameter parameter;
        parameter.id = "P" + std::to_string(i);
        // P9's range leaves out 0, so a product of 0 has to end at the minimum 1 and cannot be
        // mistaken for an untouched or zeroed value.
        parameter.minimum = i == 9 ? 1.0f : -30.0f;
        parameter.maximum = i == 9 ? 2.0f : 30.0f;
        parameter.defaultValue = i == 9 ? 1.5f : 0.0f;
        model.parameters.push_back(parameter);
    }
    // PartB differs from PartA in its first flag, which is false; the part checks below expect its
    // opacity to be 0 at the start.
    model.parts = {{"PartA", -1, true, true, {}, {500}}, {"PartB", -1, false, true, {}, {500}}};
    FrameworkTest::addSingleMesh(model, -1);
    return Moc3Writer::writeMoc3(model);
}

// Holds one moc and one model made from it for the length of a scope. Use it as a local and do not
// copy it, since every copy would release the same pair.
struct LoadedModel
{
    LoadedModel()
    {
        // The bytes die at the end of this constructor while the moc lives on, so the moc may not
        // keep pointing into them.
        const Moc3Writer::FileBytes bytes = tenParameterModel();
        moc = MirellMoc::Create(bytes.data(), bytes.size());
        // When the bytes are refused both pointers end up null, so a test can check the model
        // alone.
        model = moc ? moc->CreateModel() : nullptr;
    }
    ~LoadedModel()
    {
        // The model was created by the moc, so it goes first and the moc after it.
        MirellMoc::DeleteModel(model);
        MirellMoc::Delete(moc);
    }
    MirellMoc* moc;
    MirellModel* model;
};

// The manager must hand out the same pointer for the same text: the tests compare ids by address,
// as in GetParameterId(3) against id("P3").
const MirellId* id(const char* text)
{
    return MirellFramework::GetIdManager()->GetId(text);
}

} // namespace

TEST(MirellMoc, CreateAndRelease)
{
    const long before = FrameworkTest::liveAllocations();
    {
        // The inner scope makes the destructor run before the allocations are counted again.
        LoadedModel loaded;
        ASSERT_NE(loaded.model, nullptr);
        EXPECT_EQ(loaded.moc->GetModelCount(), 1);
        EXPECT_EQ(loaded.model->GetParameterCount(), 10);
        EXPECT_EQ(loaded.model->GetPartCount(), 2);
        EXPECT_EQ(loaded.model->GetDrawableCount(), 1);
        EXPECT_EQ(loaded.model->GetParameterId(3), id("P3"));
        EXPECT_EQ(loaded.model->GetDrawableId(0), id("Mesh"));
    }
    // The copy of the file, the instance block and the containers are given back
    // (ids stay for the life of the process).
    const long afterFirst = FrameworkTest::liveAllocations();
    {
        // The first load may have registered new ids, which stay. The second load meets the same
        // ids, so from here the count has to come back exactly.
        LoadedModel again;
    }
    EXPECT_EQ(FrameworkTest::liveAllocations(), afterFirst);
    // Not an equality, because the ids registered by the first load may remain on top of the
    // earlier count.
    EXPECT_GE(afterFirst, before);

    // The bytes after the four letters are zero. The refusal has to return null and also leave no
    // allocation behind.
    const std::uint8_t garbage[128] = {'N', 'O', 'P', 'E'};
    EXPECT_EQ(MirellMoc::Create(garbage, sizeof garbage), nullptr);
    EXPECT_EQ(FrameworkTest::liveAllocations(), afterFirst);
}

TEST(MirellModel, VirtualParametersForUnknownIds)
{
    LoadedModel loaded;
    MirellModel& model = *loaded.model;
    // Taken before any unknown id is asked for, so that the loop below can show that virtual
    // writes leave the ten real values alone.
    const float* values = model.GetParameterValues();
    EXPECT_EQ(model.GetParameterIndex(id("P4")), 4);
    // Unknown ids are numbered after the ten real parameters in the order they are first asked
    // for: 10, then 11. Asking again for the first one gives 10 again, not 12.
    EXPECT_EQ(model.GetParameterIndex(id("Missing1")), 10);
    EXPECT_EQ(model.GetParameterIndex(id("Missing2")), 11);
    EXPECT_EQ(model.GetParameterIndex(id("Missing1")), 10);

    model.SetParameterValue(id("Missing1"), 123.0f);
    EXPECT_EQ(model.GetParameterValue(id("Missing1")), 123.0f); // not limited: no range
    // The weight blends old and new: 123 * 0.5 + 23 * 0.5 = 73.
    model.SetParameterValue(10, 23.0f, 0.5f);
    EXPECT_EQ(model.GetParameterValue(10), 73.0f);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(values[i], i == 9 ? 1.5f : 0.0f) << "core value " << i;

    EXPECT_EQ(model.GetPartIndex(id("PartB")), 1);
    // Parts are numbered apart from parameters: with two real parts the first unknown one gets
    // index 2.
    EXPECT_EQ(model.GetPartIndex(id("NoPart")), 2);
    model.SetPartOpacity(2, 0.25f);
    EXPECT_EQ(model.GetPartOpacity(2), 0.25f);
    EXPECT_EQ(model.GetPartOpacity(1), 0.0f); // invisible at start
}

TEST(MirellModel, WeightedWritesAreLimitedToTheRange)
{
    struct Case
    {
        const char* name;
        int index;
        float start;
        // The setters are overloaded for an id and for an index; this member type picks the id
        // overload when the table takes their addresses.
        void (MirellModel::*write)(const MirellId*, float, float);
        float value, weight, expected;
    };
    // A set limits the value before blending: 50 becomes 30, then 10 * 0.5 + 30 * 0.5 = 20, where
    // blending first would give 30. A multiply weighs the factor's distance from 1: 10 * (1 + (2 -
    // 1) * 0.5) = 15, so weight 0 leaves 10 as it is.
    const std::vector<Case> cases = {
        {"set above the maximum", 0, 0, &MirellModel::SetParameterValue, 50, 1, 30},
        {"set with half weight", 0, 10, &MirellModel::SetParameterValue, 30, 0.5f, 20},
        {"set, limited, then blended", 0, 10, &MirellModel::SetParameterValue, 50, 0.5f, 20},
        {"add with weight", 0, 10, &MirellModel::AddParameterValue, 5, 0.5f, 12.5f},
        {"add beyond the maximum", 0, 25, &MirellModel::AddParameterValue, 10, 1, 30},
        {"multiply with weight", 0, 10, &MirellModel::MultiplyParameterValue, 2, 0.5f, 15},
        {"multiply with no weight", 0, 10, &MirellModel::MultiplyParameterValue, 2, 0, 10},
        {"multiply by 0 is limited to the minimum", 9, 1.5f, &MirellModel::MultiplyParameterValue, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model for every case, so no value carries over from the case before.
        LoadedModel loaded;
        MirellModel& model = *loaded.model;
        const MirellId* parameter = model.GetParameterId(c.index);
        model.SetParameterValue(parameter, c.start);
        (model.*c.write)(parameter, c.value, c.weight);
        // Read from the value array itself, so the limit must already hold in what is stored and
        // not just in what the getter returns.
        EXPECT_FLOAT_EQ(model.GetParameterValues()[c.index], c.expected);
    }
}

TEST(MirellModel, SaveAndLoadParameters)
{
    LoadedModel loaded;
    MirellModel& model = *loaded.model;
    model.SetParameterValue(2, 7.0f);
    model.LoadParameters(); // nothing saved yet: nothing changes
    EXPECT_EQ(model.GetParameterValue(2), 7.0f);

    model.SaveParameters();
    model.SetParameterValue(2, -3.0f);
    // P9 was still at its default when the snapshot was taken, so loading has to bring back 1.5:
    // the snapshot covers parameters that were never written.
    model.SetParameterValue(9, 2.0f);
    model.LoadParameters();
    EXPECT_EQ(model.GetParameterValue(2), 7.0f);
    EXPECT_EQ(model.GetParameterValue(9), 1.5f);

    model.SetParameterValue(2, 1.0f);
    model.SaveParameters(); // overwrites the snapshot
    model.SetParameterValue(2, 5.0f);
    model.LoadParameters();
    EXPECT_EQ(model.GetParameterValue(2), 1.0f);
}

// Many ids the model lacks, for parameters and parts: each keeps its virtual
// index and its own value, also after a value was written to an index no id has.
TEST(MirellModel, ManyVirtualIdsKeepTheirIndicesAndValues)
{
    LoadedModel loaded;
    MirellModel& model = *loaded.model;
    // Index 710 later falls to ManyMissing700. Its own write of 700 must then replace this 7, and
    // the early write must not shift the numbering of the ids before it.
    model.SetParameterValue(10 + 700, 7.0f); // an index that no id has yet
    constexpr int count = 1500;
    for (int i = 0; i < count; ++i) {
        const std::string name = "ManyMissing" + std::to_string(i);
        ASSERT_EQ(model.GetParameterIndex(id(name.c_str())), 10 + i);
        ASSERT_EQ(model.GetPartIndex(id(name.c_str())), 2 + i);
        model.SetParameterValue(id(name.c_str()), float(i));
        model.SetPartOpacity(2 + i, float(i) / count);
    }
    // A second pass after all the ids are in, so that an index or a value lost while the
    // containers grew would show here.
    for (int i = 0; i < count; ++i) {
        const std::string name = "ManyMissing" + std::to_string(i);
        SCOPED_TRACE(name);
        ASSERT_EQ(model.GetParameterIndex(id(name.c_str())), 10 + i);
        ASSERT_EQ(model.GetParameterValue(10 + i), float(i));
        ASSERT_EQ(model.GetPartOpacity(model.GetPartIndex(id(name.c_str()))), float(i) / count);
    }
    // The real ids still resolve to their own indices and P9 keeps its default after 1500 unknown
    // names.
    EXPECT_EQ(model.GetParameterIndex(id("P9")), 9);
    EXPECT_EQ(model.GetPartIndex(id("PartB")), 1);
    EXPECT_EQ(model.GetParameterValue(9), 1.5f);
}
