/*
 * Decides where each array of an instance lies in one block of memory and how large that block
 * must be. Both answers come from the same walk: a cursor hands out addresses when there is a
 * block and merely adds up sizes when there is none. Since both modes make the same sequence of
 * takes, a block of the counted size fits the placement, and a new array needs just one take
 * outside any condition. Stores into the block itself are made only when the header pointer is not
 * null.
 */
#include "instance_layout.h"

#include <algorithm>

namespace Pelora::Mirell::Core {
namespace {

using namespace Moc3;

// Adds 15 and clears the low four bits: 1 becomes 16, 16 stays 16, 17 becomes 32 and 0 stays 0.
constexpr std::uint64_t roundUp16(std::uint64_t bytes)
{
    return (bytes + 15) & ~std::uint64_t(15);
}

// Hands out consecutive 16-byte aligned pieces of the block, or only counts them.
class BlockCursor
{
public:
    explicit BlockCursor(std::uint8_t* block)
        : m_block(block)
    {
    }

    // Returns the current position and advances by the rounded size. The block starts on a 16-byte
    // boundary and each step is a multiple of 16, so the pieces stay aligned: 3 floats are 12
    // bytes and advance the cursor by 16. A count of 0 advances nothing, so such a piece shares
    // its address with the next one and must not be written.
    template <typename T>
    T* take(std::uint64_t count)
    {
        // No constructors run here; the objects start from the zeroed bytes of the block.
        T* piece = m_block ? reinterpret_cast<T*>(m_block + m_used) : nullptr;
        m_used += roundUp16(count * sizeof(T));
        return piece;
    }

    std::uint64_t used() const { return m_used; }

private:
    std::uint8_t* m_block;
    std::uint64_t m_used = 0;
};

// Adds up the combination slots of one family, object by object. Two objects that use the same
// list of 2 bindings count 4 slots each, 8 together, because each has its own run.
std::uint64_t totalCapacity(const MocSections& moc, Section bindingLists, CountEntry objects)
{
    const std::int32_t* lists = moc.get<std::int32_t>(bindingLists);
    std::uint64_t total = 0;
    for (int i = 0; i < moc.count(objects); ++i)
        total += std::uint64_t(bindingListCapacity(moc, lists[i]));
    return total;
}

// The result starts at 0, so an empty table gives 0 and a negative entry has no effect.
std::int32_t largest(const std::int32_t* values, int count)
{
    std::int32_t result = 0;
    for (int i = 0; i < count; ++i)
        result = std::max(result, values[i]);
    return result;
}

} // namespace

std::uint64_t layoutInstance(const MocSections& moc, std::uint8_t* block)
{
    BlockCursor cursor(block);
    // This must remain the first take, because the start of the block is read as the Instance.
    Instance* instance = cursor.take<Instance>(1);
    Instance scratch{}; // receives the addresses when only counting
    Instance& header = instance ? *instance : scratch;

    const int parameterCount = moc.count(ParameterCount);
    header.parameters.states = cursor.take<ParameterState>(parameterCount);
    header.parameters.values = cursor.take<float>(parameterCount);
    header.bindings = cursor.take<BindingState>(moc.count(BindingCount));

    const int listCount = moc.count(BindingListCount);
    // Offsets and weights belong to the binding list, so here a list counts once, however many
    // objects use it.
    std::uint64_t listCapacity = 0;
    for (int i = 0; i < listCount; ++i)
        listCapacity += std::uint64_t(bindingListCapacity(moc, i));
    header.bindingLists = cursor.take<BindingListState>(listCount);
    std::int32_t* listOffsets = cursor.take<std::int32_t>(listCapacity);
    float* listWeights = cursor.take<float>(listCapacity);
    // The list records lie inside the block and can be written only when there is one. The shared
    // arrays are cut in the order they were summed: lists of 2 and 3 bindings begin at 0 and 4,
    // and 12 slots are used.
    if (instance) {
        std::int64_t begin = 0;
        for (int i = 0; i < listCount; ++i) {
            header.bindingLists[i].offsets = listOffsets + begin;
            header.bindingLists[i].weights = listWeights + begin;
            begin += bindingListCapacity(moc, i);
        }
    }

    const int partCount = moc.count(PartCount);
    // The weights and gathered values need a slot for each combination a part may produce, while
    // the other part arrays need one for each part.
    const std::uint64_t partCapacity = totalCapacity(moc, PartBindingListIndices, PartCount);
    PartArrays& parts = header.parts;
    parts.records = cursor.take<PartRecord>(partCount);
    parts.combinations = cursor.take<Combinations>(partCount);
    parts.enabled = cursor.take<std::int32_t>(partCount);
    parts.drawOrders = cursor.take<std::int32_t>(partCount);
    parts.effectiveOpacities = cursor.take<float>(partCount);
    parts.ownOpacities = cursor.take<float>(partCount);
    parts.weights = cursor.take<float>(partCapacity);
    parts.gatheredDrawOrders = cursor.take<float>(partCapacity);

    const int deformerCount = moc.count(DeformerCount);
    DeformerArrays& deformers = header.deformers;
    deformers.records = cursor.take<DeformerRecord>(deformerCount);
    deformers.enabled = cursor.take<std::int32_t>(deformerCount);
    deformers.opacities = cursor.take<float>(deformerCount);
    deformers.scales = cursor.take<float>(deformerCount);

    const int warpCount = moc.count(WarpDeformerCount);
    const std::uint64_t warpCapacity = totalCapacity(moc, WarpBindingListIndices, WarpDeformerCount);
    WarpArrays& warps = header.warps;
    warps.records = cursor.take<WarpRecord>(warpCount);
    warps.enabled = cursor.take<std::int32_t>(warpCount);
    warps.combinations = cursor.take<Combinations>(warpCount);
    warps.weights = cursor.take<float>(warpCapacity);
    warps.gatheredOpacities = cursor.take<float>(warpCapacity);
    // Gathering stores the addresses of grids, not their points, so a combination costs one
    // pointer whatever the size of the grid.
    warps.gatheredGrids = cursor.take<const mrlXY*>(warpCapacity);
    const std::int32_t* warpVertexCounts = moc.get<std::int32_t>(WarpVertexCounts);
    for (int i = 0; i < warpCount; ++i) {
        // The take stays outside the condition so that the counting run includes the grid. Each
        // grid is rounded up on its own: 9 points of 8 bytes occupy 80 bytes, not 72.
        mrlXY* grid = cursor.take<mrlXY>(std::uint64_t(warpVertexCounts[i]));
        if (instance)
            warps.records[i].grid = grid;
    }

    const int rotationCount = moc.count(RotationDeformerCount);
    const std::uint64_t rotationCapacity = totalCapacity(moc, RotationBindingListIndices, RotationDeformerCount);
    RotationArrays& rotations = header.rotations;
    rotations.records = cursor.take<RotationRecord>(rotationCount);
    rotations.enabled = cursor.take<std::int32_t>(rotationCount);
    rotations.combinations = cursor.take<Combinations>(rotationCount);
    rotations.weights = cursor.take<float>(rotationCapacity);
    rotations.gatheredOpacities = cursor.take<float>(rotationCapacity);
    rotations.gatheredAngles = cursor.take<float>(rotationCapacity);
    rotations.gatheredOriginXs = cursor.take<float>(rotationCapacity);
    rotations.gatheredOriginYs = cursor.take<float>(rotationCapacity);
    rotations.gatheredScales = cursor.take<float>(rotationCapacity);

    const int artMeshCount = moc.count(ArtMeshCount);
    const std::uint64_t artMeshCapacity = totalCapacity(moc, ArtMeshBindingListIndices, ArtMeshCount);
    ArtMeshArrays& artMeshes = header.artMeshes;
    artMeshes.records = cursor.take<ArtMeshRecord>(artMeshCount);
    artMeshes.combinations = cursor.take<Combinations>(artMeshCount);
    artMeshes.enabled = cursor.take<std::int32_t>(artMeshCount);
    artMeshes.dynamicFlags = cursor.take<std::uint8_t>(artMeshCount);
    artMeshes.renderOrders = cursor.take<std::int32_t>(artMeshCount);
    artMeshes.drawOrders = cursor.take<std::int32_t>(artMeshCount);
    // This array holds one pointer for each mesh; the vertex buffers they lead to are taken one by
    // one below.
    artMeshes.positions = cursor.take<mrlXY*>(artMeshCount);
    artMeshes.opacities = cursor.take<float>(artMeshCount);
    artMeshes.weights = cursor.take<float>(artMeshCapacity);
    artMeshes.gatheredPositions = cursor.take<const mrlXY*>(artMeshCapacity);
    artMeshes.gatheredOpacities = cursor.take<float>(artMeshCapacity);
    artMeshes.gatheredDrawOrders = cursor.take<float>(artMeshCapacity);
    const std::int32_t* vertexCounts = moc.get<std::int32_t>(ArtMeshVertexCounts);
    for (int i = 0; i < artMeshCount; ++i) {
        mrlXY* positions = cursor.take<mrlXY>(std::uint64_t(vertexCounts[i]));
        if (instance)
            artMeshes.positions[i] = positions;
    }

    const int groupCount = moc.count(DrawOrderGroupCount);
    const std::int32_t* maxima = moc.get<std::int32_t>(DrawOrderGroupMaximumDrawOrders);
    const std::int32_t* minima = moc.get<std::int32_t>(DrawOrderGroupMinimumDrawOrders);
    // The subtraction is done in 64 bits because two 32-bit bounds can lie further apart than 32
    // bits can express. Without groups the range stays 0 and the buckets take no space.
    std::int64_t largestRange = 0;
    for (int i = 0; i < groupCount; ++i)
        largestRange = std::max<std::int64_t>(largestRange, std::int64_t(maxima[i]) - minima[i] + 1);
    DrawOrderGroupArrays& groups = header.groups;
    groups.records = cursor.take<DrawOrderGroupRecord>(groupCount);
    groups.objects = cursor.take<DrawOrderGroupObject>(moc.count(DrawOrderGroupObjectCount));
    groups.bucketHeads = cursor.take<std::int32_t>(std::uint64_t(largestRange));
    groups.bucketTails = cursor.take<std::int32_t>(std::uint64_t(largestRange));
    // Sized for the group with the most objects rather than for all objects together, so it has
    // room for the links of one group at a time.
    groups.nextObjects = cursor.take<std::int32_t>(
        std::uint64_t(largest(moc.get<std::int32_t>(DrawOrderGroupObjectCounts), groupCount)));

    const int glueCount = moc.count(GlueCount);
    const std::uint64_t glueCapacity = totalCapacity(moc, GlueBindingListIndices, GlueCount);
    GlueArrays& glues = header.glues;
    glues.records = cursor.take<GlueRecord>(glueCount);
    glues.combinations = cursor.take<Combinations>(glueCount);
    glues.weights = cursor.take<float>(glueCapacity);
    glues.gatheredIntensities = cursor.take<float>(glueCapacity);

    return cursor.used();
}

} // namespace Pelora::Mirell::Core
