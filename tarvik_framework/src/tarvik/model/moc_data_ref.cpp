#include "tarvik/model/moc_data_ref.h"

namespace Pelora::Tarvik::Framework {

using namespace Mirell::Core;

MocDataRef::MocDataRef(mrlModel* model)
    : drawableIds(mrlGetDrawableIds(model))
    , parameterIds(mrlGetParameterIds(model))
    , partIds(mrlGetPartIds(model))
    , drawableVertexCounts(mrlGetDrawableVertexCounts(model))
    , drawableIndexCounts(mrlGetDrawableIndexCounts(model))
    , drawableRenderOrders(mrlGetDrawableRenderOrders(model))
    , drawableDrawOrders(mrlGetDrawableDrawOrders(model))
    , drawableVertexPositions(mrlGetDrawableVertexPositions(model))
    , drawableVertexUvs(mrlGetDrawableVertexUvs(model))
    , drawableIndices(mrlGetDrawableIndices(model))
    , drawableTextureIndices(mrlGetDrawableTextureIndices(model))
    , drawableOpacities(mrlGetDrawableOpacities(model))
    , drawableConstantFlags(mrlGetDrawableConstantFlags(model))
    , drawableDynamicFlags(mrlGetDrawableDynamicFlags(model))
    , drawableMaskCounts(mrlGetDrawableMaskCounts(model))
    , drawableMasks(mrlGetDrawableMasks(model))
    , parameterValues(mrlGetParameterValues(model))
    , parameterDefaultValues(mrlGetParameterDefaultValues(model))
    , parameterMinimumValues(mrlGetParameterMinimumValues(model))
    , parameterMaximumValues(mrlGetParameterMaximumValues(model))
    , partOpacities(mrlGetPartOpacities(model))
{
}

} // namespace Pelora::Tarvik::Framework
