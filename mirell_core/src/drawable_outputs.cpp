/*
 * Turns blended values into what the caller draws: opacities, vertex positions, render orders and
 * visibility. Part opacities and the deformer hierarchy have to be ready before
 * updateArtMeshOutputs, which multiplies them in and moves the vertices. Glue then works on the
 * moved vertices, and applyCanvasY flips the glued meshes that were held back for it. Render
 * orders depend on the blended draw orders, and the dynamic flags on the final opacities.
 */
#include "drawable_outputs.h"

#include "deformer_transforms.h"
#include "keyform_blend.h"

#include <algorithm>

namespace Pelora::Mirell::Core {

// One pass suffices if a parent has a lower index than its children: an own opacity of 0.5 under a
// parent with an effective 0.5 gives 0.25.
void updatePartOpacities(Instance& instance)
{
    PartArrays& parts = instance.parts;
    for (int i = 0; i < instance.counts.parts; ++i) {
        if (!parts.enabled[i])
            continue;
        const std::int32_t parent = parts.records[i].parentPart;
        parts.effectiveOpacities[i] =
            parent == -1 ? parts.ownOpacities[i] : parts.ownOpacities[i] * parts.effectiveOpacities[parent];
    }
}

namespace {

void negateY(mrlXY* positions, std::int32_t count)
{
    for (std::int32_t v = 0; v < count; ++v)
        positions[v].Y = -positions[v].Y;
}

} // namespace

void updateArtMeshOutputs(Instance& instance)
{
    ArtMeshArrays& artMeshes = instance.artMeshes;
    for (int i = 0; i < instance.counts.artMeshes; ++i) {
        if (!artMeshes.enabled[i])
            continue;
        const ArtMeshRecord& record = artMeshes.records[i];
        mrlXY* positions = artMeshes.positions[i];
        // Blending here rather than with the other keyform values keeps each mesh's
        // vertices in cache from the blend through the transform; nothing reads them
        // in between.
        blendPoints(artMeshes.combinations[i], artMeshes.weights, artMeshes.gatheredPositions, record.vertexCount,
                    positions);
        // The entry holds the blended opacity at this point and is overwritten with the product
        // below. A second run without a new blend would multiply the parents in twice.
        float opacity = artMeshes.opacities[i];
        if (record.parentPart != -1)
            opacity *= instance.parts.effectiveOpacities[record.parentPart];
        // The direct parent is enough, as its geometry and opacity already include its ancestors.
        if (record.parentDeformer != -1) {
            opacity *= instance.deformers.opacities[record.parentDeformer];
            transformByDeformer(instance, record.parentDeformer, positions, positions, record.vertexCount);
        }
        artMeshes.opacities[i] = opacity;
        // Glue moves only glued meshes, so the others may take the canvas convention now.
        if (!instance.canvasKeepsY && !record.glued)
            negateY(positions, record.vertexCount);
    }
}

void applyGlue(Instance& instance)
{
    for (int g = 0; g < instance.counts.glues; ++g) {
        const GlueRecord& glue = instance.glues.records[g];
        mrlXY* a = instance.artMeshes.positions[glue.artMeshA];
        mrlXY* b = instance.artMeshes.positions[glue.artMeshB];
        // Entries come in pairs, the even one for mesh A and the odd one for mesh B. The bound k +
        // 1 keeps an unpaired last entry from being read.
        for (std::int32_t k = 0; k + 1 < glue.infoCount; k += 2) {
            mrlXY& pa = a[glue.vertexIndices[k]];
            mrlXY& pb = b[glue.vertexIndices[k + 1]];
            const float wa = glue.weights[k];
            const float wb = glue.weights[k + 1];
            const float intensity = glue.intensity;
            // Both ends move from their old positions. With X at 0 and 10, weights of 0.5 and
            // intensity 1 they meet at 5; if B used the moved A, it would stop at 7.5.
            const mrlXY oldA = pa;
            const mrlXY oldB = pb;
            pa = {oldA.X + (oldB.X - oldA.X) * wa * intensity, oldA.Y + (oldB.Y - oldA.Y) * wa * intensity};
            pb = {oldB.X + (oldA.X - oldB.X) * wb * intensity, oldB.Y + (oldA.Y - oldB.Y) * wb * intensity};
        }
    }
}

void applyCanvasY(Instance& instance)
{
    if (instance.canvasKeepsY)
        return;
    ArtMeshArrays& artMeshes = instance.artMeshes;
    for (int i = 0; i < instance.counts.artMeshes; ++i) {
        // updateArtMeshOutputs has flipped the enabled meshes that are not glued, so together the
        // two passes flip each enabled mesh exactly once.
        if (artMeshes.enabled[i] && artMeshes.records[i].glued)
            negateY(artMeshes.positions[i], artMeshes.records[i].vertexCount);
    }
}

namespace {

enum GroupObjectType : std::int32_t { ArtMeshObject = 0, PartObject = 1 };

// A disabled object falls back to the group's minimum. It still takes part in the sort, so the
// numbering does not depend on what is enabled.
void assignObjectDrawOrders(Instance& instance)
{
    const DrawOrderGroupArrays& groups = instance.groups;
    for (int g = 0; g < instance.counts.drawOrderGroups; ++g) {
        const DrawOrderGroupRecord& group = groups.records[g];
        for (std::int32_t o = 0; o < group.objectCount; ++o) {
            DrawOrderGroupObject& object = group.objects[o];
            if (object.type == PartObject)
                object.drawOrder = instance.parts.enabled[object.index] ? instance.parts.drawOrders[object.index]
                                                                        : group.minimumDrawOrder;
            else
                object.drawOrder = instance.artMeshes.enabled[object.index]
                                       ? instance.artMeshes.drawOrders[object.index]
                                       : group.minimumDrawOrder;
        }
    }
}

} // namespace

// A bucket sort per group, with one bucket per draw order and the objects of a bucket chained
// through nextObjects. New objects join at the tail, so equal draw orders keep the order in which
// the group lists them.
void updateRenderOrders(Instance& instance)
{
    assignObjectDrawOrders(instance);
    DrawOrderGroupArrays& groups = instance.groups;
    // Every bucket is empty (-1) between groups; each group walks and empties only
    // the span of buckets its objects use.
    std::int32_t* heads = groups.bucketHeads;
    std::int32_t* tails = groups.bucketTails;
    std::int32_t* next = groups.nextObjects;
    for (int g = 0; g < instance.counts.drawOrderGroups; ++g) {
        DrawOrderGroupRecord& group = groups.records[g];
        // These start values leave the walk below without a single step when the group has no
        // objects.
        std::int32_t lowest = group.drawOrderRange;
        std::int32_t highest = -1;
        // The offset is computed in 64 bits so that extreme draw orders cannot overflow before
        // they are clamped.
        for (std::int32_t o = 0; o < group.objectCount; ++o) {
            // Draw orders outside the group's range are drawn at its nearer end.
            const std::int32_t bucket = std::int32_t(std::clamp<std::int64_t>(
                std::int64_t(group.objects[o].drawOrder) - group.minimumDrawOrder, 0, group.drawOrderRange - 1));
            lowest = std::min(lowest, bucket);
            highest = std::max(highest, bucket);
            // The link array is shared by the groups and still holds the previous group's chains.
            next[o] = -1;
            if (heads[bucket] == -1)
                heads[bucket] = o;
            else
                next[tails[bucket]] = o;
            // Tails need no reset between groups, because a tail is read only when the head shows
            // the bucket in use.
            tails[bucket] = o;
        }

        std::int32_t counter = group.firstRenderOrder;
        for (std::int32_t bucket = lowest; bucket <= highest; ++bucket) {
            for (std::int32_t o = heads[bucket]; o != -1; o = next[o]) {
                const DrawOrderGroupObject& object = group.objects[o];
                if (object.type == PartObject) {
                    // A part reserves a run of render orders for its whole group. With counter at
                    // 3 and a total of 4, that group numbers 3 to 6 and the next object here gets
                    // 7. The opened group has to come later in the list, so that it finds its
                    // start already set.
                    DrawOrderGroupRecord& opened = groups.records[object.groupIndex];
                    opened.firstRenderOrder = counter;
                    counter += opened.totalObjectCount;
                } else {
                    instance.artMeshes.renderOrders[object.index] = counter++;
                }
            }
            heads[bucket] = -1;
        }
    }
}

void updateDynamicFlags(Instance& instance)
{
    ArtMeshArrays& artMeshes = instance.artMeshes;
    for (int i = 0; i < instance.counts.artMeshes; ++i) {
        const float opacity = artMeshes.opacities[i];
        // The comparison is exact, so a mesh with a tiny opacity still counts as visible.
        const std::uint8_t visible = artMeshes.enabled[i] && !(opacity == 0.0f) ? mrlFlagVisible : 0;
        // The first update writes the whole byte; later ones replace the visible bit and keep the
        // others.
        if (instance.firstUpdate)
            artMeshes.dynamicFlags[i] = std::uint8_t(62 + visible);
        else
            artMeshes.dynamicFlags[i] = std::uint8_t((artMeshes.dynamicFlags[i] & ~mrlFlagVisible) | visible);
    }
}

} // namespace Pelora::Mirell::Core
