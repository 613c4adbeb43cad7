/*
 * Builds small models for the core tests, loads them through the real core and captures what the
 * core logs. The free functions put together a Moc3Writer description, which LoadedModel writes to
 * file bytes, revives in its own copy and turns into one or more instances. A test then sets
 * parameters, calls update and reads the vertex positions, which do not follow a new value until
 * that update. The captured log lines are shared by all LogCapture objects, so only one should be
 * in use at a time.
 */
#include "core_test_support.h"

#include <gtest/gtest.h>
#include <mirell_core/aligned_memory.h>

namespace CoreTest {
namespace {

// The log sink is a plain function without a context argument, so the lines need a place that it
// can reach by itself.
std::vector<std::string>& capturedLines()
{
    static std::vector<std::string> lines;
    return lines;
}

void captureLine(const char* message)
{
    capturedLines().emplace_back(message);
}

// Pairs the allocation with freeAligned, because the default delete does not fit memory from
// allocateAligned.
std::shared_ptr<std::uint8_t> alignedBlock(std::size_t size)
{
    return std::shared_ptr<std::uint8_t>(static_cast<std::uint8_t*>(allocateAligned(size, mrlModelAlignment)),
                                         freeAligned);
}

} // namespace

// Empties the shared lines before the sink is set, so nothing from an earlier capture is seen.
LogCapture::LogCapture()
{
    capturedLines().clear();
    mrlSetLogSink(captureLine);
}

LogCapture::~LogCapture()
{
    mrlSetLogSink(nullptr);
}

const std::vector<std::string>& LogCapture::lines() const
{
    return capturedLines();
}

void LogCapture::clear()
{
    capturedLines().clear();
}

LoadedModel::LoadedModel(const Moc3Writer::Model& description)
    : LoadedModel(Moc3Writer::writeMoc3(description))
{
}

// Works on its own copy because revival changes the bytes in place; that copy has to stay where it
// is while the moc is used. If revival fails, no instance is made.
LoadedModel::LoadedModel(const Moc3Writer::FileBytes& file)
    : m_file(file)
{
    m_moc = mrlReviveMocInPlace(m_file.data(), unsigned(m_file.size()));
    if (m_moc)
        m_model = addInstance();
}

// Needs a revived moc. All instances share it, but each has its own block. When the list of blocks
// grows, only the pointers move, so earlier instances stay valid.
mrlModel* LoadedModel::addInstance()
{
    const unsigned size = mrlGetSizeofModel(m_moc);
    m_blocks.push_back(alignedBlock(size));
    return mrlInitializeModelInPlace(m_moc, m_blocks.back().get(), size);
}

void LoadedModel::setParameter(const std::string& id, float value, mrlModel* instance)
{
    mrlModel* target = instance ? instance : m_model;
    const char** ids = mrlGetParameterIds(target);
    for (int i = 0; i < mrlGetParameterCount(target); ++i) {
        if (id == ids[i]) {
            mrlGetParameterValues(target)[i] = value;
            return;
        }
    }
    // Reports the failure without ending the test; no value has been changed by then.
    ADD_FAILURE() << "no parameter " << id;
}

void LoadedModel::update(mrlModel* instance)
{
    mrlUpdateModel(instance ? instance : m_model);
}

// Returns a copy, so positions taken before an update can be compared with those after it.
std::vector<mrlXY> LoadedModel::positions(int drawable, mrlModel* instance) const
{
    const mrlModel* target = instance ? instance : m_model;
    const mrlXY* first = mrlGetDrawableVertexPositions(target)[drawable];
    return std::vector<mrlXY>(first, first + mrlGetDrawableVertexCounts(target)[drawable]);
}

Moc3Writer::Model emptyModel()
{
    Moc3Writer::Model model;
    model.canvas = {100.0f, 50.0f, 60.0f, 1000.0f, 1200.0f, Layout::canvasKeepsCoordinatesFlag};
    return model;
}

Moc3Writer::Parameter parameter(const std::string& id, float minimum, float maximum, float defaultValue,
                                int decimalPlaces)
{
    Moc3Writer::Parameter result;
    result.id = id;
    result.minimum = minimum;
    result.maximum = maximum;
    result.defaultValue = defaultValue;
    result.decimalPlaces = decimalPlaces;
    return result;
}

// The first keyform's positions double as texture coordinates, which gives the right count for any
// mesh. At least one keyform is needed.
Moc3Writer::ArtMesh mesh(const std::string& id, const std::vector<std::vector<Moc3Writer::Point>>& keyformPositions)
{
    Moc3Writer::ArtMesh result;
    result.id = id;
    result.uvs = keyformPositions.front();
    for (const auto& positions : keyformPositions)
        result.keyforms.push_back({1.0f, 500.0f, positions});
    return result;
}

// Call it after the meshes are added, since it lists those present now. The root has to be the
// first group, so groups already there move up by one.
void addRootGroup(Moc3Writer::Model& model, int minimum, int maximum)
{
    Moc3Writer::DrawOrderGroup root;
    root.minimumDrawOrder = minimum;
    root.maximumDrawOrder = maximum;
    for (int i = 0; i < int(model.artMeshes.size()); ++i)
        root.objects.push_back(Moc3Writer::DrawOrderObject::artMesh(i));
    model.drawOrderGroups.insert(model.drawOrderGroups.begin(), root);
}

// Makes a mesh that shows the blend weights: it has as many vertices as keyforms, and keyform k
// moves only vertex k, to 1. With weights 0.25 and 0.75, vertex 0 ends at 0.25 and vertex 1 at
// 0.75.
Moc3Writer::ArtMesh weightProbe(const std::string& id, const Moc3Writer::BindingList& bindings)
{
    const std::size_t count = Moc3Writer::keyformCount(bindings);
    Moc3Writer::ArtMesh result;
    result.id = id;
    result.uvs.assign(count, {});
    result.bindings = bindings;
    for (std::size_t k = 0; k < count; ++k) {
        std::vector<Moc3Writer::Point> positions(count);
        positions[k] = {1.0f, 1.0f};
        result.keyforms.push_back({1.0f, 500.0f, positions});
    }
    return result;
}

std::vector<float> probedWeights(const LoadedModel& model, int drawable)
{
    std::vector<float> weights;
    for (const mrlXY& point : model.positions(drawable))
        weights.push_back(point.X);
    return weights;
}

Moc3Writer::Model sampleModel()
{
    using Moc3Writer::DrawOrderObject;
    Moc3Writer::Model model = emptyModel();
    model.parameters = {parameter("Angle", -30, 30, 0), parameter("Open", 0, 1, 1, 1), parameter("Sway", -1, 1, 0)};
    model.parts = {{"Body", -1, true, true, {}, {500}},
                   {"Face", 0, true, true, {{"Angle", {-30, 0, 30}}}, {400, 450, 600}}};

    Moc3Writer::WarpDeformer bend;
    bend.rows = 2;
    bend.columns = 2;
    bend.quadInterpolation = true;
    // One keyform for each key of Angle. The shift grows with the row: the top stays, and at a
    // lean of 2 the last row moves by 4.
    for (float lean : {-2.0f, 0.0f, 2.0f}) {
        Moc3Writer::WarpKeyform keyform;
        // Two cells need three points in each direction, hence nine points, stored row by row.
        for (int row = 0; row <= 2; ++row) {
            for (int column = 0; column <= 2; ++column)
                keyform.grid.push_back({column * 50.0f + lean * row, row * 60.0f});
        }
        bend.keyforms.push_back(keyform);
    }
    Moc3Writer::Deformer warp{"Bend", 0, -1, true, {{"Angle", {-30, 0, 30}}}, bend};
    Moc3Writer::RotationDeformer turn;
    turn.baseAngle = 5;
    turn.keyforms = {{1.0f, -20, 0.5f, 0.4f, 1.0f, false, false}, {0.8f, 20, 0.5f, 0.4f, 1.2f, false, false}};
    Moc3Writer::Deformer rotation{"Turn", 1, 0, true, {{"Sway", {-1, 1}}}, turn};
    // The order sets the numbers that parents refer to: Bend is 0 and Turn, which hangs on it, is
    // 1.
    model.deformers = {warp, rotation};

    Moc3Writer::ArtMesh face = mesh("FaceMesh", {{{0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}}});
    face.parentPart = 1;
    face.parentDeformer = 0;
    face.triangleIndices = {0, 1, 2, 1, 3, 2};
    face.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    Moc3Writer::ArtMesh eye = mesh("Eye", {{{-5, -1}, {5, -1}, {0, 3}}, {{-5, 0}, {5, 0}, {0, 0.5f}}});
    eye.parentPart = 1;
    eye.parentDeformer = 1;
    eye.bindings = {{"Open", {0, 1}}};
    eye.triangleIndices = {0, 1, 2};
    eye.uvs = {{0.25f, 0.1f}, {0.75f, 0.1f}, {0.5f, 0.6f}};
    eye.masks = {0};
    eye.constantFlags = 8;
    Moc3Writer::ArtMesh shadow = mesh("Shadow", {{{0, 0}, {20, 0}, {0, 20}}});
    shadow.parentPart = 0;
    shadow.triangleIndices = {0, 1, 2};
    shadow.keyforms[0].drawOrder = 700;
    shadow.constantFlags = 2;
    // The mask, the glue and the draw order groups refer to these meshes by position: 0, 1 and 2.
    model.artMeshes = {face, eye, shadow};

    Moc3Writer::Glue glue;
    glue.id = "Seam";
    glue.artMeshA = 0;
    glue.artMeshB = 2;
    glue.pairs = {{0, 0, 0.3f, 0.7f}};
    glue.bindings = {{"Sway", {-1, 1}}};
    glue.intensities = {0.0f, 1.0f};
    model.glues = {glue};

    Moc3Writer::DrawOrderGroup root;
    root.objects = {DrawOrderObject::part(1, 1), DrawOrderObject::artMesh(2)};
    Moc3Writer::DrawOrderGroup faceGroup;
    faceGroup.objects = {DrawOrderObject::artMesh(0), DrawOrderObject::artMesh(1)};
    // The root comes first; faceGroup is group 1 and holds the two meshes of the part Face.
    model.drawOrderGroups = {root, faceGroup};
    return model;
}

Moc3Writer::FileBytes fileOf(const Moc3Writer::Model& description)
{
    return Moc3Writer::writeMoc3(description);
}

} // namespace CoreTest
