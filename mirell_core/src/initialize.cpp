/*
 * Turns a block of memory into a ready instance. The block is cleared, the layout pass places the
 * arrays in it, a series of initializers copies fixed values from the moc's sections into the
 * records, and a first update follows. Much of the result is not copied but points into the moc,
 * such as keys, binding indices and keyform tables, so the moc must stay in place for as long as
 * the instance is used. The packed combination runs are handed out with the same capacities the
 * layout summed, and the two must stay in step. Glue writes into art mesh records and therefore
 * runs after the art meshes.
 */
#include "initialize.h"

#include "instance_layout.h"
#include "log.h"
#include "update.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Pelora::Mirell::Core {
namespace {

using namespace Moc3;

// Copies the limits, repeat flag and binding span of each parameter into its state and starts it
// at its default. The state and the separate values array each hold a copy of that value.
void initializeParameters(const MocSections& moc, Instance& instance)
{
    const float* minima = moc.get<float>(ParameterMinimumValues);
    const float* maxima = moc.get<float>(ParameterMaximumValues);
    const float* defaults = moc.get<float>(ParameterDefaultValues);
    const std::int32_t* repeats = moc.get<std::int32_t>(ParameterRepeatFlags);
    const std::int32_t* decimalPlaces = moc.get<std::int32_t>(ParameterDecimalPlaces);
    const std::int32_t* bindingBegins = moc.get<std::int32_t>(ParameterBindingBeginIndices);
    const std::int32_t* bindingCounts = moc.get<std::int32_t>(ParameterBindingCounts);
    for (int i = 0; i < instance.counts.parameters; ++i) {
        ParameterState& state = instance.parameters.states[i];
        state.minimum = minima[i];
        state.maximum = maxima[i];
        state.range = maxima[i] - minima[i];
        state.repeat = repeats[i];
        // The tolerance is one unit of the last decimal place: 2 places give 0.01 and a spacing
        // limit of 0.015, 0 places give 1 and 1.5.
        state.tolerance = float(std::pow(0.1, decimalPlaces[i]));
        state.spacingLimit = 1.5f * state.tolerance;
        state.bindingBegin = bindingBegins[i];
        state.bindingCount = bindingCounts[i];
        state.effectiveValue = defaults[i];
        // There is no earlier value to compare with, so the parameter starts out marked as
        // changed.
        state.changed = 1;
        instance.parameters.values[i] = defaults[i];
    }
}

// Points each binding at its keys in the shared key pool and each binding list at its run in the
// index pool. The offsets and weights of a list are not touched here, as the layout has already
// stored their addresses.
void initializeBindings(const MocSections& moc, Instance& instance)
{
    const std::int32_t* keyCounts = moc.get<std::int32_t>(BindingKeyCounts);
    const std::int32_t* keyBegins = moc.get<std::int32_t>(BindingKeyBeginIndices);
    const float* keys = moc.get<float>(Keys);
    for (int i = 0; i < instance.counts.bindings; ++i) {
        BindingState& binding = instance.bindings[i];
        binding.keyCount = keyCounts[i];
        binding.keys = keys + keyBegins[i];
        // Nothing has been computed for the binding yet, so index and fraction both count as
        // changed.
        binding.indexChanged = 1;
        binding.fractionChanged = 1;
    }

    const std::int32_t* listCounts = moc.get<std::int32_t>(BindingListCounts);
    const std::int32_t* listBegins = moc.get<std::int32_t>(BindingListBeginIndices);
    const std::int32_t* pool = moc.get<std::int32_t>(BindingIndexPool);
    for (int i = 0; i < instance.counts.bindingLists; ++i) {
        BindingListState& list = instance.bindingLists[i];
        list.bindingCount = listCounts[i];
        // A list of 3 bindings gets a capacity of 8 and an empty list still gets 1, which matches
        // the offset and weight slots the layout reserved for it.
        list.capacity = bindingListCapacity(moc, i);
        list.bindings = pool + listBegins[i];
        list.offsetsChanged = 1;
        list.weightsChanged = 1;
    }
}

// Gives each object its run of the family's packed combination arrays.
void placeCombinations(const MocSections& moc, const std::int32_t* bindingLists, int objectCount,
                       Combinations* combinations)
{
    // The runs follow one another without gaps: lists of 2, 0 and 1 bindings begin at 0, 4 and 5,
    // and the end, 7, is the total the layout reserved for the family. Only the begin is written;
    // the count keeps the zero of the cleared block until combinations are worked out.
    std::int32_t begin = 0;
    for (int i = 0; i < objectCount; ++i) {
        combinations[i].begin = begin;
        begin += bindingListCapacity(moc, bindingLists[i]);
    }
}

// Keeps the moc's binding list and keyform begin tables by address and copies the parent and
// enabled flag of each part into its record.
void initializeParts(const MocSections& moc, Instance& instance)
{
    PartArrays& parts = instance.parts;
    parts.bindingLists = moc.get<std::int32_t>(PartBindingListIndices);
    parts.keyformBegins = moc.get<std::int32_t>(PartKeyformBeginIndices);
    const std::int32_t* parents = moc.get<std::int32_t>(PartParentPartIndices);
    const std::int32_t* enabledFlags = moc.get<std::int32_t>(PartEnabledFlags);
    const std::int32_t* visibleFlags = moc.get<std::int32_t>(PartVisibleFlags);
    for (int i = 0; i < instance.counts.parts; ++i) {
        parts.records[i] = {parents[i], enabledFlags[i]};
        // A nonzero visible flag gives full opacity, zero gives none. The flag itself is not
        // stored in the record, so this starting opacity is what carries it into the instance.
        parts.ownOpacities[i] = visibleFlags[i] != 0 ? 1.0f : 0.0f;
    }
    placeCombinations(moc, parts.bindingLists, instance.counts.parts, parts.combinations);
}

// Fills the common deformer records first, then the warp and rotation arrays that a record refers
// to by its type and specific index. Combination runs are given to the warps and rotations, not to
// the common deformers, although those keep a binding list table too.
void initializeDeformers(const MocSections& moc, Instance& instance)
{
    DeformerArrays& deformers = instance.deformers;
    deformers.bindingLists = moc.get<std::int32_t>(DeformerBindingListIndices);
    const std::int32_t* parentParts = moc.get<std::int32_t>(DeformerParentPartIndices);
    const std::int32_t* parentDeformers = moc.get<std::int32_t>(DeformerParentDeformerIndices);
    const std::int32_t* types = moc.get<std::int32_t>(DeformerTypes);
    const std::int32_t* specificIndices = moc.get<std::int32_t>(DeformerSpecificIndices);
    const std::int32_t* enabledFlags = moc.get<std::int32_t>(DeformerEnabledFlags);
    for (int i = 0; i < instance.counts.deformers; ++i) {
        deformers.records[i] = {parentParts[i], parentDeformers[i], types[i], specificIndices[i], enabledFlags[i]};
        // An unknown type is reported but does not stop the setup. The record keeps the value as
        // read, so code that branches on the type has to cope with it.
        if (types[i] != WarpType && types[i] != RotationType)
            logMessage("[MRL] [E]InitializeDeformers(): Unknown Deformer Type.\n");
    }

    WarpArrays& warps = instance.warps;
    warps.bindingLists = moc.get<std::int32_t>(WarpBindingListIndices);
    warps.keyformBegins = moc.get<std::int32_t>(WarpKeyformBeginIndices);
    const std::int32_t* rows = moc.get<std::int32_t>(WarpRows);
    const std::int32_t* columns = moc.get<std::int32_t>(WarpColumns);
    const std::int32_t* vertexCounts = moc.get<std::int32_t>(WarpVertexCounts);
    // The quad flags are asked for from version 2 on. For a lower version the pointer stays null
    // and each warp gets 0 below.
    const std::int32_t* quadFlags = moc.version() >= 2 ? moc.get<std::int32_t>(WarpQuadFlags) : nullptr;
    for (int i = 0; i < instance.counts.warps; ++i) {
        // The fields are set one at a time because the record already holds the grid address
        // stored by the layout; assigning a whole new record would lose it.
        WarpRecord& warp = warps.records[i];
        warp.rows = rows[i];
        warp.columns = columns[i];
        warp.quad = quadFlags ? quadFlags[i] : 0;
        warp.vertexCount = vertexCounts[i];
    }
    placeCombinations(moc, warps.bindingLists, instance.counts.warps, warps.combinations);

    RotationArrays& rotations = instance.rotations;
    rotations.bindingLists = moc.get<std::int32_t>(RotationBindingListIndices);
    rotations.keyformBegins = moc.get<std::int32_t>(RotationKeyformBeginIndices);
    const float* baseAngles = moc.get<float>(RotationBaseAngles);
    // Only the base angle is fixed data. The rest of the record stays zero from the clear.
    for (int i = 0; i < instance.counts.rotations; ++i)
        rotations.records[i].baseAngle = baseAngles[i];
    placeCombinations(moc, rotations.bindingLists, instance.counts.rotations, rotations.combinations);
}

// Builds the art mesh records and their combination runs. The vertex buffers were placed by the
// layout and are left alone.
void initializeArtMeshes(const MocSections& moc, Instance& instance)
{
    ArtMeshArrays& artMeshes = instance.artMeshes;
    artMeshes.bindingLists = moc.get<std::int32_t>(ArtMeshBindingListIndices);
    artMeshes.keyformBegins = moc.get<std::int32_t>(ArtMeshKeyformBeginIndices);
    const std::int32_t* parentParts = moc.get<std::int32_t>(ArtMeshParentPartIndices);
    const std::int32_t* parentDeformers = moc.get<std::int32_t>(ArtMeshParentDeformerIndices);
    const std::int32_t* enabledFlags = moc.get<std::int32_t>(ArtMeshEnabledFlags);
    const std::int32_t* vertexCounts = moc.get<std::int32_t>(ArtMeshVertexCounts);
    // Each record is replaced as a whole, so marks that other initializers put into it, such as
    // the glued flag, must be set after this loop.
    for (int i = 0; i < instance.counts.artMeshes; ++i)
        artMeshes.records[i] = {parentParts[i], parentDeformers[i], enabledFlags[i], vertexCounts[i], 0};
    placeCombinations(moc, artMeshes.bindingLists, instance.counts.artMeshes, artMeshes.combinations);
}

// Sets up the groups, the buckets they share and the table of their objects.
void initializeDrawOrderGroups(const MocSections& moc, Instance& instance)
{
    DrawOrderGroupArrays& groups = instance.groups;
    const std::int32_t* totals = moc.get<std::int32_t>(DrawOrderGroupTotalObjectCounts);
    const std::int32_t* objectCounts = moc.get<std::int32_t>(DrawOrderGroupObjectCounts);
    const std::int32_t* objectBegins = moc.get<std::int32_t>(DrawOrderGroupObjectBeginIndices);
    const std::int32_t* maxima = moc.get<std::int32_t>(DrawOrderGroupMaximumDrawOrders);
    const std::int32_t* minima = moc.get<std::int32_t>(DrawOrderGroupMinimumDrawOrders);
    for (int i = 0; i < instance.counts.drawOrderGroups; ++i) {
        // The object pointer leads into the instance's own table, which is filled further down.
        // The last value counts the draw orders with both ends included: a minimum of 200 and a
        // maximum of 800 give 601.
        groups.records[i] = {totals[i], objectCounts[i],          0, groups.objects + objectBegins[i], maxima[i],
                             minima[i], maxima[i] - minima[i] + 1};
    }
    // One set of buckets serves all groups, so it is as long as the widest range, the same length
    // the layout reserved. The clear left zeros in it, while the mark for an empty bucket is -1,
    // hence the explicit fill.
    std::int32_t largestRange = 0;
    for (int i = 0; i < instance.counts.drawOrderGroups; ++i)
        largestRange = std::max(largestRange, groups.records[i].drawOrderRange);
    std::fill(groups.bucketHeads, groups.bucketHeads + largestRange, -1); // every bucket starts empty
    const std::int32_t* types = moc.get<std::int32_t>(DrawOrderGroupObjectTypes);
    const std::int32_t* indices = moc.get<std::int32_t>(DrawOrderGroupObjectIndices);
    const std::int32_t* groupIndices = moc.get<std::int32_t>(DrawOrderGroupObjectGroupIndices);
    for (int i = 0; i < instance.counts.drawOrderGroupObjects; ++i)
        groups.objects[i] = {types[i], indices[i], groupIndices[i], 0};
}

// Ties each glue to its two art meshes and its run of vertex pairs. Weights and vertex indices
// share one begin and one count, so entry k of one array belongs to entry k of the other.
void initializeGlue(const MocSections& moc, Instance& instance)
{
    GlueArrays& glues = instance.glues;
    glues.bindingLists = moc.get<std::int32_t>(GlueBindingListIndices);
    glues.keyformBegins = moc.get<std::int32_t>(GlueKeyformBeginIndices);
    const std::int32_t* meshesA = moc.get<std::int32_t>(GlueArtMeshIndicesA);
    const std::int32_t* meshesB = moc.get<std::int32_t>(GlueArtMeshIndicesB);
    const std::int32_t* infoBegins = moc.get<std::int32_t>(GlueInfoBeginIndices);
    const std::int32_t* infoCounts = moc.get<std::int32_t>(GlueInfoCounts);
    const float* weights = moc.get<float>(GlueInfoWeights);
    const std::uint16_t* vertexIndices = moc.get<std::uint16_t>(GlueInfoPositionIndices);
    for (int i = 0; i < instance.counts.glues; ++i) {
        glues.records[i] = {
            meshesA[i], meshesB[i], infoCounts[i], weights + infoBegins[i], vertexIndices + infoBegins[i], 0.0f};
        // Glued meshes are turned to the canvas convention after the glue instead of with their
        // other outputs, so both sides need the mark. A mesh named by several glues is just marked
        // again. The mesh indices are used unchecked and rely on the ranges that findMalformation
        // demands.
        instance.artMeshes.records[meshesA[i]].glued = 1;
        instance.artMeshes.records[meshesB[i]].glued = 1;
    }
    placeCombinations(moc, glues.bindingLists, instance.counts.glues, glues.combinations);
}

// Resolves the keyform tables to typed pointers once, so that code holding the instance can reach
// them without the moc's address table. Warps and art meshes share the one position pool, and
// their begin tables count floats in it, not points.
void cacheKeyformSections(const MocSections& moc, KeyformSections& keyforms)
{
    keyforms.partDrawOrders = moc.get<float>(PartKeyformDrawOrders);
    keyforms.warpOpacities = moc.get<float>(WarpKeyformOpacities);
    keyforms.warpPositionBegins = moc.get<std::int32_t>(WarpKeyformPositionBeginIndices);
    keyforms.rotationOpacities = moc.get<float>(RotationKeyformOpacities);
    keyforms.rotationAngles = moc.get<float>(RotationKeyformAngles);
    keyforms.rotationOriginXs = moc.get<float>(RotationKeyformOriginXs);
    keyforms.rotationOriginYs = moc.get<float>(RotationKeyformOriginYs);
    keyforms.rotationScales = moc.get<float>(RotationKeyformScales);
    keyforms.rotationReflectXs = moc.get<std::int32_t>(RotationKeyformReflectXFlags);
    keyforms.rotationReflectYs = moc.get<std::int32_t>(RotationKeyformReflectYFlags);
    keyforms.artMeshOpacities = moc.get<float>(ArtMeshKeyformOpacities);
    keyforms.artMeshDrawOrders = moc.get<float>(ArtMeshKeyformDrawOrders);
    keyforms.artMeshPositionBegins = moc.get<std::int32_t>(ArtMeshKeyformPositionBeginIndices);
    keyforms.glueIntensities = moc.get<float>(GlueKeyformIntensities);
    keyforms.positions = moc.get<float>(KeyformPositions);
}

} // namespace

// The returned pointer is the start of the block, so the memory remains the caller's to release
// and must outlive the instance.
Instance* initializeInstance(const mrlMoc* moc, std::uint8_t* block, std::uint64_t blockSize)
{
    const MocSections sections(moc);
    // The clear has to precede the layout, since it would wipe the addresses stored there. Fields
    // that no initializer writes depend on these zeros.
    std::memset(block, 0, blockSize);
    layoutInstance(sections, block);
    // The layout takes the header as its first piece, so the block's address is also the
    // instance's address.
    Instance& instance = *reinterpret_cast<Instance*>(block);

    instance.firstUpdate = 1;
    instance.canvasKeepsY = (sections.canvasFlags() & canvasKeepsCoordinatesFlag) != 0;
    // The counts bound the loops of the initializers and must be set before them; with the zeros
    // of the clear those loops would do nothing. The values are given by position and have to
    // follow the order of the fields.
    instance.counts = {sections.count(ParameterCount),
                       sections.count(BindingCount),
                       sections.count(BindingListCount),
                       sections.count(PartCount),
                       sections.count(DeformerCount),
                       sections.count(WarpDeformerCount),
                       sections.count(RotationDeformerCount),
                       sections.count(ArtMeshCount),
                       sections.count(DrawOrderGroupCount),
                       sections.count(DrawOrderGroupObjectCount),
                       sections.count(GlueCount)};

    initializeParameters(sections, instance);
    initializeBindings(sections, instance);
    initializeParts(sections, instance);
    initializeDeformers(sections, instance);
    initializeArtMeshes(sections, instance);
    initializeDrawOrderGroups(sections, instance);
    initializeGlue(sections, instance);
    cacheKeyformSections(sections, instance.keyforms);

    // The update comes last because it needs the counts, records, combination runs and keyform
    // pointers set above.
    instance.moc = moc;
    updateInstance(instance);
    return &instance;
}

} // namespace Pelora::Mirell::Core
