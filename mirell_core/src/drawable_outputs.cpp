#include "drawable_outputs.h"

#include "deformer_transforms.h"

#include <algorithm>

namespace Pelora::Mirell::Core {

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

void updateArtMeshOutputs(Instance& instance)
{
    ArtMeshArrays& artMeshes = instance.artMeshes;
    for (int i = 0; i < instance.counts.artMeshes; ++i) {
        if (!artMeshes.enabled[i])
            continue;
        const ArtMeshRecord& record = artMeshes.records[i];
        float opacity = artMeshes.opacities[i];
        if (record.parentPart != -1)
            opacity *= instance.parts.effectiveOpacities[record.parentPart];
        if (record.parentDeformer != -1) {
            opacity *= instance.deformers.opacities[record.parentDeformer];
            transformByDeformer(instance, record.parentDeformer, artMeshes.positions[i], artMeshes.positions[i],
                                record.vertexCount);
        }
        artMeshes.opacities[i] = opacity;
    }
}

void applyGlue(Instance& instance)
{
    for (int g = 0; g < instance.counts.glues; ++g) {
        const GlueRecord& glue = instance.glues.records[g];
        mrlXY* a = instance.artMeshes.positions[glue.artMeshA];
        mrlXY* b = instance.artMeshes.positions[glue.artMeshB];
        for (std::int32_t k = 0; k + 1 < glue.infoCount; k += 2) {
            mrlXY& pa = a[glue.vertexIndices[k]];
            mrlXY& pb = b[glue.vertexIndices[k + 1]];
            const float wa = glue.weights[k];
            const float wb = glue.weights[k + 1];
            const float intensity = glue.intensity;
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
        if (!artMeshes.enabled[i])
            continue;
        mrlXY* positions = artMeshes.positions[i];
        for (std::int32_t v = 0; v < artMeshes.records[i].vertexCount; ++v)
            positions[v].Y = -positions[v].Y;
    }
}

namespace {

enum GroupObjectType : std::int32_t { ArtMeshObject = 0, PartObject = 1 };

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

void updateRenderOrders(Instance& instance)
{
    assignObjectDrawOrders(instance);
    DrawOrderGroupArrays& groups = instance.groups;
    std::int32_t* heads = groups.bucketHeads;
    std::int32_t* tails = groups.bucketTails;
    std::int32_t* next = groups.nextObjects;
    for (int g = 0; g < instance.counts.drawOrderGroups; ++g) {
        DrawOrderGroupRecord& group = groups.records[g];
        std::fill(heads, heads + group.drawOrderRange, -1);
        for (std::int32_t o = 0; o < group.objectCount; ++o) {
            // Draw orders outside the group's range are drawn at its nearer end.
            const std::int32_t bucket = std::int32_t(std::clamp<std::int64_t>(
                std::int64_t(group.objects[o].drawOrder) - group.minimumDrawOrder, 0, group.drawOrderRange - 1));
            next[o] = -1;
            if (heads[bucket] == -1)
                heads[bucket] = o;
            else
                next[tails[bucket]] = o;
            tails[bucket] = o;
        }

        std::int32_t counter = group.firstRenderOrder;
        for (std::int32_t bucket = 0; bucket < group.drawOrderRange; ++bucket) {
            for (std::int32_t o = heads[bucket]; o != -1; o = next[o]) {
                const DrawOrderGroupObject& object = group.objects[o];
                if (object.type == PartObject) {
                    DrawOrderGroupRecord& opened = groups.records[object.groupIndex];
                    opened.firstRenderOrder = counter;
                    counter += opened.totalObjectCount;
                } else {
                    instance.artMeshes.renderOrders[object.index] = counter++;
                }
            }
        }
    }
}

void updateDynamicFlags(Instance& instance)
{
    ArtMeshArrays& artMeshes = instance.artMeshes;
    for (int i = 0; i < instance.counts.artMeshes; ++i) {
        const float opacity = artMeshes.opacities[i];
        const std::uint8_t visible = artMeshes.enabled[i] && !(opacity == 0.0f) ? mrlFlagVisible : 0;
        if (instance.firstUpdate)
            artMeshes.dynamicFlags[i] = std::uint8_t(62 + visible);
        else
            artMeshes.dynamicFlags[i] = std::uint8_t((artMeshes.dynamicFlags[i] & ~mrlFlagVisible) | visible);
    }
}

} // namespace Pelora::Mirell::Core
