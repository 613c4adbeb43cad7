/*
 * Reads a core model's canvas and counts, then lists its drawables, parameters and parts both in
 * core order and by id, with one MocDataRef shared by all entries.
 */
#include "tarvik/model/model_data.h"

namespace Pelora::Tarvik::Framework {
namespace {

// Fills `names` and `list` in step, so position i in both is core index i.
void listKind(const char** ids, int count, const std::shared_ptr<MocDataRef>& ref, std::vector<std::string_view>& names,
              std::vector<IndexedRef>& list, std::map<std::string_view, IndexedRef>& byId)
{
    for (int i = 0; i < count; ++i) {
        names.emplace_back(ids[i]);
        list.push_back({i, ref});
        // The key views the core's own text, not a copy, and emplace leaves a key that already
        // exists untouched.
        byId.emplace(names.back(), IndexedRef{i, ref});
    }
}

} // namespace

ModelData::ModelData(Mirell::Core::mrlModel* model)
    : ref(std::make_shared<MocDataRef>(model))
{
    Mirell::Core::mrlXY size{}, origin{};
    Mirell::Core::mrlReadCanvasInfo(model, &size, &origin, &pixelsPerUnit);
    canvasWidth = size.X;
    canvasHeight = size.Y;
    canvasOriginX = origin.X;
    canvasOriginY = origin.Y;
    drawableCount = Mirell::Core::mrlGetDrawableCount(model);
    parameterCount = Mirell::Core::mrlGetParameterCount(model);
    partCount = Mirell::Core::mrlGetPartCount(model);
    listKind(ref->drawableIds, drawableCount, ref, drawableIds, drawables, drawableById);
    listKind(ref->parameterIds, parameterCount, ref, parameterIds, parameters, parameterById);
    listKind(ref->partIds, partCount, ref, partIds, parts, partById);
}

} // namespace Pelora::Tarvik::Framework
