#pragma once

// Canvas, counts and id-ordered views of one core model, built once. The ids are
// views of the core's id texts and `ref` points into its arrays: all of it is
// valid only while that core model and its moc exist.

#include "tarvik/model/moc_data_ref.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Pelora::Tarvik::Framework {

struct IndexedRef
{
    int index;
    std::shared_ptr<MocDataRef> ref;
};

class ModelData
{
public:
    explicit ModelData(Mirell::Core::mrlModel* model);

    float canvasWidth = 0, canvasHeight = 0;
    float canvasOriginX = 0, canvasOriginY = 0;
    float pixelsPerUnit = 0;
    int drawableCount = 0, parameterCount = 0, partCount = 0;

    std::vector<std::string_view> drawableIds, parameterIds, partIds;
    std::vector<IndexedRef> drawables, parameters, parts;
    std::shared_ptr<MocDataRef> ref;
    // When an id occurs twice, the first index wins.
    std::map<std::string_view, IndexedRef> drawableById, parameterById, partById;
};

} // namespace Pelora::Tarvik::Framework
