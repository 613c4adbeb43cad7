/*
 * Describes the memory of one running model as plain structs of pointers, counts and per-object
 * records. Each object family has its own array struct, in which arrays indexed by object sit
 * beside arrays packed by combination, and a Combinations entry links the two. Families refer to
 * the shared binding lists by index, and the lists refer to bindings. layoutInstance() points the
 * arrays into the block, and the blend helpers read the packed weights and gathered values.
 */
#pragma once

// The layout of a model instance: a header followed by flat arrays in the
// caller's block, each starting at a 16-byte boundary. Everything that does not
// change lives in the moc and is reached through the cached section pointers.

#include "mirell_core/mirell_core.h"

#include <cstdint>

namespace Pelora::Mirell::Core {

struct ParameterState
{
    float minimum;
    float maximum;
    float range;
    std::int32_t repeat;
    float tolerance;
    float spacingLimit;
    // A begin of 4 and a count of 2 select bindings 4 and 5; validation keeps such runs inside the
    // binding table.
    std::int32_t bindingBegin;
    std::int32_t bindingCount;
    float effectiveValue;
    std::int32_t changed;
};

struct BindingState
{
    std::int32_t keyCount;
    // The keys are not copied: the layout reserves no room for them in the block.
    const float* keys;
    std::int32_t keyIndex;
    float fraction;
    std::int32_t outOfRange;
    std::int32_t indexChanged;
    std::int32_t fractionChanged;
};

struct BindingListState
{
    std::int32_t bindingCount;
    // The layout reserves 1 << bindingCount entries, so 3 bindings give 8 offsets and 8 weights.
    std::int32_t capacity;
    std::int32_t combinationCount;
    const std::int32_t* bindings; // into the binding index pool
    std::int32_t* offsets;        // capacity keyform offsets
    float* weights;               // capacity weights
    std::int32_t offsetsChanged;
    std::int32_t weightsChanged;
    std::int32_t outOfRange;
};

// Where one object's combinations live in its family's packed arrays.
struct Combinations
{
    // First slot in the packed weights and gathered arrays: begin 6 with count 2 makes the blend
    // read slots 6 and 7.
    std::int32_t begin;
    std::int32_t count;
};

struct PartRecord
{
    // -1 for none, otherwise lower than this part's own index, so one forward pass meets parents
    // before children.
    std::int32_t parentPart;
    std::int32_t enabledFlag;
};

// Selects the table that specificIndex points into. The values equal the type numbers stored in
// the moc, so they must not be renumbered.
enum DeformerType : std::int32_t { WarpType = 0, RotationType = 1 };

struct DeformerRecord
{
    std::int32_t parentPart;
    std::int32_t parentDeformer;
    std::int32_t type;
    std::int32_t specificIndex;
    std::int32_t enabledFlag;
};

struct WarpRecord
{
    std::int32_t rows;
    std::int32_t columns;
    std::int32_t quad;
    // (rows + 1) * (columns + 1), so 5 rows and 5 columns give 36 points.
    std::int32_t vertexCount;
    float opacity;
    mrlXY* grid;
};

struct RotationRecord
{
    float baseAngle;
    float opacity;
    float scale;
    float originX;
    float originY;
    float angle;
    std::int32_t reflectX;
    std::int32_t reflectY;
};

struct ArtMeshRecord
{
    std::int32_t parentPart;
    std::int32_t parentDeformer;
    std::int32_t enabledFlag;
    std::int32_t vertexCount;
    std::int32_t glued; // some glue moves this mesh's vertices
};

struct DrawOrderGroupObject
{
    std::int32_t type; // 0 art mesh, 1 part
    std::int32_t index;
    // For a part, the group it opens. Validation requires a higher index than that of the group
    // holding this object.
    std::int32_t groupIndex;
    std::int32_t drawOrder;
};

struct DrawOrderGroupRecord
{
    // Counts the art meshes of nested groups too, while objectCount covers direct entries only.
    // Two meshes and a part that opens a group of 3 give a total of 5 and an objectCount of 3.
    std::int32_t totalObjectCount;
    std::int32_t objectCount;
    std::int32_t firstRenderOrder;
    DrawOrderGroupObject* objects;
    std::int32_t maximumDrawOrder;
    std::int32_t minimumDrawOrder;
    std::int32_t drawOrderRange;
};

struct GlueRecord
{
    std::int32_t artMeshA;
    std::int32_t artMeshB;
    // Counts single entries, not pairs, and is even. Entries at even positions name vertices of
    // artMeshA, those at odd positions vertices of artMeshB.
    std::int32_t infoCount;
    const float* weights;
    const std::uint16_t* vertexIndices;
    float intensity;
};

struct ParameterArrays
{
    ParameterState* states;
    float* values; // handed out; the caller writes parameter values here
};

struct PartArrays
{
    PartRecord* records;
    const std::int32_t* bindingLists; // moc
    const std::int32_t* keyformBegins;
    Combinations* combinations;
    std::int32_t* enabled;
    std::int32_t* drawOrders;
    float* effectiveOpacities;
    float* ownOpacities; // handed out
    float* weights;      // packed per combination
    float* gatheredDrawOrders;
};

struct DeformerArrays
{
    DeformerRecord* records;
    const std::int32_t* bindingLists;
    std::int32_t* enabled;
    float* opacities; // accumulated down the hierarchy
    float* scales;
};

struct WarpArrays
{
    WarpRecord* records;
    const std::int32_t* bindingLists;
    const std::int32_t* keyformBegins;
    std::int32_t* enabled;
    Combinations* combinations;
    float* weights;
    float* gatheredOpacities;
    // Pointers to the source grids, one per combination, so gathering copies no points.
    const mrlXY** gatheredGrids;
};

struct RotationArrays
{
    RotationRecord* records;
    const std::int32_t* bindingLists;
    const std::int32_t* keyformBegins;
    std::int32_t* enabled;
    Combinations* combinations;
    float* weights;
    float* gatheredOpacities;
    float* gatheredAngles;
    float* gatheredOriginXs;
    float* gatheredOriginYs;
    float* gatheredScales;
};

struct ArtMeshArrays
{
    ArtMeshRecord* records;
    const std::int32_t* bindingLists;
    const std::int32_t* keyformBegins;
    Combinations* combinations;
    std::int32_t* enabled;
    std::uint8_t* dynamicFlags;
    std::int32_t* renderOrders;
    std::int32_t* drawOrders;
    mrlXY** positions;
    float* opacities;
    float* weights;
    const mrlXY** gatheredPositions;
    float* gatheredOpacities;
    float* gatheredDrawOrders;
};

struct DrawOrderGroupArrays
{
    DrawOrderGroupRecord* records;
    DrawOrderGroupObject* objects;
    // These three arrays fit the largest single group, not the sum of the groups, so they can
    // serve only one group at a time.
    std::int32_t* bucketHeads; // largest draw order range
    std::int32_t* bucketTails;
    std::int32_t* nextObjects; // largest object count
};

struct GlueArrays
{
    GlueRecord* records;
    const std::int32_t* bindingLists;
    const std::int32_t* keyformBegins;
    Combinations* combinations;
    float* weights;
    float* gatheredIntensities;
};

struct Counts
{
    std::int32_t parameters;
    std::int32_t bindings;
    std::int32_t bindingLists;
    std::int32_t parts;
    std::int32_t deformers;
    std::int32_t warps;
    std::int32_t rotations;
    std::int32_t artMeshes;
    std::int32_t drawOrderGroups;
    std::int32_t drawOrderGroupObjects;
    std::int32_t glues;
};

// Keyform values of the moc that the update reads.
struct KeyformSections
{
    const float* partDrawOrders;
    const float* warpOpacities;
    // Begins count single floats, not points: a grid of 36 points covers 72 entries of positions.
    const std::int32_t* warpPositionBegins;
    const float* rotationOpacities;
    const float* rotationAngles;
    const float* rotationOriginXs;
    const float* rotationOriginYs;
    const float* rotationScales;
    const std::int32_t* rotationReflectXs;
    const std::int32_t* rotationReflectYs;
    const float* artMeshOpacities;
    const float* artMeshDrawOrders;
    const std::int32_t* artMeshPositionBegins;
    const float* glueIntensities;
    const float* positions;
};

struct Instance
{
    // Not owned. The moc must stay at the same address while the instance is in use, because
    // cached pointers lead into it.
    const mrlMoc* moc;
    Counts counts;
    std::int32_t firstUpdate;
    std::int32_t canvasKeepsY;

    ParameterArrays parameters;
    BindingState* bindings;
    BindingListState* bindingLists;
    PartArrays parts;
    DeformerArrays deformers;
    WarpArrays warps;
    RotationArrays rotations;
    ArtMeshArrays artMeshes;
    DrawOrderGroupArrays groups;
    GlueArrays glues;
    KeyformSections keyforms;
};

// The public handle is the address of the header itself, so a cast is enough and null stays null.
inline Instance* instanceOf(mrlModel* model)
{
    return reinterpret_cast<Instance*>(model);
}

inline const Instance* instanceOf(const mrlModel* model)
{
    return reinterpret_cast<const Instance*>(model);
}

} // namespace Pelora::Mirell::Core
