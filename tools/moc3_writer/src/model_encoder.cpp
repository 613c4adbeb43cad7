/*
 * Spreads a checked model over the section tables, one value per object and field, so that the
 * sections of a family stay parallel and an object's index in the model is also its index in the
 * file. Values of varying number, such as keyforms, points, triangle indices and masks, go into
 * pools; the object keeps a begin index and a count. Each begin index has to be read from its pool
 * before the object's own values are appended. Axes go to the shared BindingTables, which hands
 * out list indices at once and writes its own sections at the very end.
 */
#include "model_encoder.h"

#include "binding_tables.h"

namespace Moc3Writer {
namespace {

using namespace Layout;

// Sections of objects whose visibility the core never reads get this value.
constexpr std::int32_t visible = 1;

// deformers.types
constexpr std::int32_t warpType = 0;
constexpr std::int32_t rotationType = 1;

std::int32_t size(std::size_t count)
{
    return std::int32_t(count);
}

void encodeParameters(const std::vector<Parameter>& parameters, SectionTables& tables)
{
    // Keeps the model's order, on which the parameter indices in the bindings depend.
    for (const Parameter& parameter : parameters) {
        tables.addId(ParameterIds, parameter.id);
        tables.addFloat(ParameterMaximumValues, parameter.maximum);
        tables.addFloat(ParameterMinimumValues, parameter.minimum);
        tables.addFloat(ParameterDefaultValues, parameter.defaultValue);
        tables.addInt(ParameterRepeatFlags, parameter.repeats);
        tables.addInt(ParameterDecimalPlaces, parameter.decimalPlaces);
    }
}

void encodeParts(const std::vector<Part>& parts, BindingTables& bindings, SectionTables& tables)
{
    for (const Part& part : parts) {
        tables.addId(PartIds, part.id);
        tables.addInt(PartBindingListIndices, bindings.listIndex(part.bindings));
        // Read before the loop below appends, so it points at this part's first draw order. Parts
        // with 1, 3 and 1 draw orders begin at 0, 1 and 4.
        tables.addInt(PartKeyformBeginIndices, tables.nextIndex(PartKeyformDrawOrders));
        tables.addInt(PartKeyformCounts, size(part.drawOrders.size()));
        tables.addInt(PartVisibleFlags, part.visible);
        tables.addInt(PartEnabledFlags, part.enabled);
        tables.addInt(PartParentPartIndices, part.parentPart);
        for (float drawOrder : part.drawOrders)
            tables.addFloat(PartKeyformDrawOrders, drawOrder);
    }
}

void encodeWarp(const WarpDeformer& warp, std::int32_t bindingList, SectionTables& tables)
{
    tables.addInt(WarpBindingListIndices, bindingList);
    // The opacities stand for all keyform sections of warps, because every keyform adds exactly
    // one. The positions could not serve here, as a keyform adds a whole grid of them.
    tables.addInt(WarpKeyformBeginIndices, tables.nextIndex(WarpKeyformOpacities));
    tables.addInt(WarpKeyformCounts, size(warp.keyforms.size()));
    // The number of grid points, not of cells: 2 rows and 3 columns give 12. checkModel has made
    // sure that every keyform's grid has this size.
    tables.addInt(WarpVertexCounts, (warp.rows + 1) * (warp.columns + 1));
    tables.addInt(WarpRows, warp.rows);
    tables.addInt(WarpColumns, warp.columns);
    tables.addInt(WarpQuadFlags, warp.quadInterpolation);
    for (const WarpKeyform& keyform : warp.keyforms) {
        tables.addFloat(WarpKeyformOpacities, keyform.opacity);
        // Warps and art meshes share the pool of positions, so every keyform records where its own
        // points start. It must be read before they are added.
        tables.addInt(WarpKeyformPositionBeginIndices, tables.nextIndex(KeyformPositions));
        tables.addPoints(KeyformPositions, keyform.grid);
    }
}

void encodeRotation(const RotationDeformer& rotation, std::int32_t bindingList, SectionTables& tables)
{
    tables.addInt(RotationBindingListIndices, bindingList);
    // Any of the seven keyform sections would give the same index, as each gets one value per
    // keyform. A value left out of one of them would shift all later rotations there.
    tables.addInt(RotationKeyformBeginIndices, tables.nextIndex(RotationKeyformOpacities));
    tables.addInt(RotationKeyformCounts, size(rotation.keyforms.size()));
    tables.addFloat(RotationBaseAngles, rotation.baseAngle);
    for (const RotationKeyform& keyform : rotation.keyforms) {
        tables.addFloat(RotationKeyformOpacities, keyform.opacity);
        tables.addFloat(RotationKeyformAngles, keyform.angle);
        tables.addFloat(RotationKeyformOriginXs, keyform.originX);
        tables.addFloat(RotationKeyformOriginYs, keyform.originY);
        tables.addFloat(RotationKeyformScales, keyform.scale);
        tables.addInt(RotationKeyformReflectXFlags, keyform.reflectX);
        tables.addInt(RotationKeyformReflectYFlags, keyform.reflectY);
    }
}

// The deformer table and, by type, the warp or rotation table; one binding list serves
// both the deformer's enabling and its keyforms.
void encodeDeformers(const std::vector<Deformer>& deformers, BindingTables& bindings, SectionTables& tables)
{
    for (const Deformer& deformer : deformers) {
        const std::int32_t bindingList = bindings.listIndex(deformer.bindings);
        tables.addId(DeformerIds, deformer.id);
        tables.addInt(DeformerBindingListIndices, bindingList);
        tables.addInt(DeformerVisibleFlags, visible);
        tables.addInt(DeformerEnabledFlags, deformer.enabled);
        tables.addInt(DeformerParentPartIndices, deformer.parentPart);
        tables.addInt(DeformerParentDeformerIndices, deformer.parentDeformer);
        if (const auto* warp = std::get_if<WarpDeformer>(&deformer.shape)) {
            tables.addInt(DeformerTypes, warpType);
            // The index within the warp table, taken before encodeWarp adds the row. Warps and
            // rotations are numbered apart: a warp, a rotation and a second warp get 0, 0 and 1.
            tables.addInt(DeformerSpecificIndices, tables.nextIndex(WarpRows));
            encodeWarp(*warp, bindingList, tables);
        } else {
            tables.addInt(DeformerTypes, rotationType);
            tables.addInt(DeformerSpecificIndices, tables.nextIndex(RotationBaseAngles));
            encodeRotation(std::get<RotationDeformer>(deformer.shape), bindingList, tables);
        }
    }
}

void encodeArtMeshes(const std::vector<ArtMesh>& meshes, BindingTables& bindings, SectionTables& tables)
{
    for (const ArtMesh& mesh : meshes) {
        tables.addId(ArtMeshIds, mesh.id);
        tables.addInt(ArtMeshBindingListIndices, bindings.listIndex(mesh.bindings));
        tables.addInt(ArtMeshKeyformBeginIndices, tables.nextIndex(ArtMeshKeyformOpacities));
        tables.addInt(ArtMeshKeyformCounts, size(mesh.keyforms.size()));
        tables.addInt(ArtMeshVisibleFlags, visible);
        tables.addInt(ArtMeshEnabledFlags, mesh.enabled);
        tables.addInt(ArtMeshParentPartIndices, mesh.parentPart);
        tables.addInt(ArtMeshParentDeformerIndices, mesh.parentDeformer);
        tables.addInt(ArtMeshTextureIndices, mesh.textureIndex);
        tables.addU8(ArtMeshConstantFlags, mesh.constantFlags);
        // The file has one vertex count per mesh, for its uvs and for the positions of each
        // keyform alike; checkModel refuses keyforms that differ.
        tables.addInt(ArtMeshVertexCounts, size(mesh.uvs.size()));

        tables.addInt(ArtMeshUvBeginIndices, tables.nextIndex(Uvs));
        tables.addPoints(Uvs, mesh.uvs);
        tables.addInt(ArtMeshIndexBeginIndices, tables.nextIndex(PositionIndices));
        tables.addInt(ArtMeshIndexCounts, size(mesh.triangleIndices.size()));
        // Vertex numbers stay relative to the mesh and are not shifted by where its uvs begin in
        // the pool.
        for (std::uint16_t vertex : mesh.triangleIndices)
            tables.addU16(PositionIndices, vertex);
        tables.addInt(ArtMeshMaskBeginIndices, tables.nextIndex(DrawableMasks));
        tables.addInt(ArtMeshMaskCounts, size(mesh.masks.size()));
        // Masks are indices into the model's art meshes and need no translation, as the meshes are
        // written in the same order.
        for (int mask : mesh.masks)
            tables.addInt(DrawableMasks, mask);

        for (const ArtMeshKeyform& keyform : mesh.keyforms) {
            tables.addFloat(ArtMeshKeyformOpacities, keyform.opacity);
            tables.addFloat(ArtMeshKeyformDrawOrders, keyform.drawOrder);
            // Continues behind the positions of all deformers, which were encoded earlier into the
            // same pool.
            tables.addInt(ArtMeshKeyformPositionBeginIndices, tables.nextIndex(KeyformPositions));
            tables.addPoints(KeyformPositions, keyform.positions);
        }
    }
}

// Each pair becomes two info entries, mesh A's then mesh B's.
void encodeGlues(const std::vector<Glue>& glues, BindingTables& bindings, SectionTables& tables)
{
    for (const Glue& glue : glues) {
        tables.addId(GlueIds, glue.id);
        tables.addInt(GlueBindingListIndices, bindings.listIndex(glue.bindings));
        tables.addInt(GlueKeyformBeginIndices, tables.nextIndex(GlueKeyformIntensities));
        tables.addInt(GlueKeyformCounts, size(glue.intensities.size()));
        tables.addInt(GlueArtMeshIndicesA, glue.artMeshA);
        tables.addInt(GlueArtMeshIndicesB, glue.artMeshB);
        tables.addInt(GlueInfoBeginIndices, tables.nextIndex(GlueInfoWeights));
        // Counts entries, not pairs: 3 pairs make 6. The weights and the position indices both get
        // two values per pair in the order A, B, so one begin index and one count fit both
        // sections.
        tables.addInt(GlueInfoCounts, size(2 * glue.pairs.size()));
        for (const GluePair& pair : glue.pairs) {
            tables.addFloat(GlueInfoWeights, pair.weightA);
            tables.addFloat(GlueInfoWeights, pair.weightB);
            tables.addU16(GlueInfoPositionIndices, pair.vertexA);
            tables.addU16(GlueInfoPositionIndices, pair.vertexB);
        }
        for (float intensity : glue.intensities)
            tables.addFloat(GlueKeyformIntensities, intensity);
    }
}

// Render order slots of each group's subtree: its art meshes plus the slots of the groups
// its parts open. Opened groups come later in the list, so a backward pass finds their
// totals ready.
std::vector<std::int32_t> totalObjectCounts(const std::vector<DrawOrderGroup>& groups)
{
    std::vector<std::int32_t> totals(groups.size(), 0);
    // The test compares before it decrements, so the body runs from the last group down to 0
    // without the unsigned index wrapping, and not at all for an empty list.
    for (std::size_t g = groups.size(); g-- > 0;) {
        // If group 0 holds 2 art meshes and a part opening group 1, which has 3 meshes, totals[1]
        // becomes 3 first and totals[0] then 2 + 3 = 5. A forward pass would still find 0 for
        // group 1 and stop at 2.
        for (const DrawOrderObject& member : groups[g].objects)
            totals[g] += member.kind == DrawOrderObject::Kind::ArtMesh ? 1 : totals[std::size_t(member.openedGroup)];
    }
    return totals;
}

void encodeDrawOrderGroups(const std::vector<DrawOrderGroup>& groups, SectionTables& tables)
{
    const std::vector<std::int32_t> totals = totalObjectCounts(groups);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const DrawOrderGroup& group = groups[g];
        // One type is added per member, so the types measure how many members the earlier groups
        // have placed.
        tables.addInt(DrawOrderGroupObjectBeginIndices, tables.nextIndex(DrawOrderGroupObjectTypes));
        tables.addInt(DrawOrderGroupObjectCounts, size(group.objects.size()));
        tables.addInt(DrawOrderGroupTotalObjectCounts, totals[g]);
        tables.addInt(DrawOrderGroupMaximumDrawOrders, group.maximumDrawOrder);
        tables.addInt(DrawOrderGroupMinimumDrawOrders, group.minimumDrawOrder);
        for (const DrawOrderObject& member : group.objects) {
            const bool isPart = member.kind == DrawOrderObject::Kind::Part;
            // The enumerator's number itself goes into the file, so reordering the values of Kind
            // would change what is written.
            tables.addInt(DrawOrderGroupObjectTypes, std::int32_t(member.kind));
            tables.addInt(DrawOrderGroupObjectIndices, member.index);
            // An art mesh opens no group, so its openedGroup is ignored and -1 is written whatever
            // it holds.
            tables.addInt(DrawOrderGroupObjectGroupIndices, isPart ? member.openedGroup : -1);
        }
    }
}

} // namespace

SectionTables encodeModel(const Model& model)
{
    SectionTables tables;
    // Built from the same parameter vector that is encoded next, so both number the parameters
    // alike.
    BindingTables bindings(model.parameters);
    encodeParameters(model.parameters, tables);
    encodeParts(model.parts, bindings, tables);
    encodeDeformers(model.deformers, bindings, tables);
    encodeArtMeshes(model.artMeshes, bindings, tables);
    encodeGlues(model.glues, bindings, tables);
    encodeDrawOrderGroups(model.drawOrderGroups, tables);
    // Has to stay behind the encoders above: parts, deformers, art meshes and glues register their
    // lists while they are encoded, and a list added after this call would be missing from the
    // tables.
    bindings.write(tables);
    return tables;
}

} // namespace Moc3Writer
