#pragma once

// Pointers straight into one core model's arrays, fetched once: the core keeps
// them valid for the model's lifetime, so views read and write values in place.

#include <mirell_core/mirell_core.h>

namespace Pelora::Tarvik::Framework {

struct MocDataRef
{
    explicit MocDataRef(Mirell::Core::mrlModel* model);

    const char** drawableIds;
    const char** parameterIds;
    const char** partIds;
    const int* drawableVertexCounts;
    const int* drawableIndexCounts;
    const int* drawableRenderOrders;
    const int* drawableDrawOrders;
    const Mirell::Core::mrlXY** drawableVertexPositions;
    const Mirell::Core::mrlXY** drawableVertexUvs;
    const unsigned short** drawableIndices;
    const int* drawableTextureIndices;
    const float* drawableOpacities;
    const unsigned char* drawableConstantFlags;
    const unsigned char* drawableDynamicFlags;
    const int* drawableMaskCounts;
    const int** drawableMasks;
    float* parameterValues;
    const float* parameterDefaultValues;
    const float* parameterMinimumValues;
    const float* parameterMaximumValues;
    float* partOpacities;
};

} // namespace Pelora::Tarvik::Framework
