/*
 * Each object holds just an index and the shared ref, and looks the value up in the core's arrays
 * on every call, so it shows what was written last. Indexes are not checked: they must come from
 * the model the ref was made for, as they do in Model::buildViews. Only parameter values and part
 * opacities can be written.
 */
#pragma once

// Views of one drawable, parameter or part of a model: each reads and writes the
// core's arrays in place through the shared MocDataRef.

#include "tarvik/model/moc_data_ref.h"

#include <memory>
#include <string>

namespace Pelora::Mirell::Framework::Ex::Stage1 {
class DisplayInfo;
}

namespace Pelora::Tarvik::Framework {

using DisplayInfo = Mirell::Framework::Ex::Stage1::DisplayInfo;

// Read-only. Values read before Model::update may differ after it, so fetch them again for each
// frame.
class Drawable
{
public:
    Drawable(int index, std::shared_ptr<MocDataRef> ref)
        : m_index(index)
        , m_ref(std::move(ref))
    {
    }

    int index() const { return m_index; }
    // Copies the text, so the returned id stays valid after the model is gone, unlike the pointers
    // returned below.
    std::string id() const { return m_ref->drawableIds[m_index]; }
    float opacity() const { return m_ref->drawableOpacities[m_index]; }
    int drawOrder() const { return m_ref->drawableDrawOrders[m_index]; }
    int renderOrder() const { return m_ref->drawableRenderOrders[m_index]; }
    unsigned char constantFlags() const { return m_ref->drawableConstantFlags[m_index]; }
    unsigned char dynamicFlags() const { return m_ref->drawableDynamicFlags[m_index]; }
    int vertexCount() const { return m_ref->drawableVertexCounts[m_index]; }
    int indexCount() const { return m_ref->drawableIndexCounts[m_index]; }
    int textureIndex() const { return m_ref->drawableTextureIndices[m_index]; }
    int maskCount() const { return m_ref->drawableMaskCounts[m_index]; }
    // Points at maskCount() entries inside the core; the caller must not free them.
    const int* masks() const { return m_ref->drawableMasks[m_index]; }
    // Holds vertexCount() points, as does vertexUvs(), while indices() holds indexCount() values.
    const Mirell::Core::mrlXY* vertexPositions() const { return m_ref->drawableVertexPositions[m_index]; }
    const Mirell::Core::mrlXY* vertexUvs() const { return m_ref->drawableVertexUvs[m_index]; }
    const unsigned short* indices() const { return m_ref->drawableIndices[m_index]; }

private:
    int m_index;
    std::shared_ptr<MocDataRef> m_ref;
};

class Parameter
{
public:
    Parameter(int index, std::shared_ptr<MocDataRef> ref, std::weak_ptr<DisplayInfo> displayInfo)
        : m_index(index)
        , m_ref(std::move(ref))
        , m_displayInfo(std::move(displayInfo))
    {
    }

    int index() const { return m_index; }
    std::string id() const { return m_ref->parameterIds[m_index]; }
    float value() const { return m_ref->parameterValues[m_index]; }
    // Writes the value as given, with no clamping; Model::update limits an override to minimum()
    // and maximum() before it calls this.
    void setValue(float value) { m_ref->parameterValues[m_index] = value; }
    float minimum() const { return m_ref->parameterMinimumValues[m_index]; }
    float maximum() const { return m_ref->parameterMaximumValues[m_index]; }
    float defaultValue() const { return m_ref->parameterDefaultValues[m_index]; }
    // Null when the model has no display information or it has been released, so test the result
    // before use.
    std::shared_ptr<DisplayInfo> displayInfo() const { return m_displayInfo.lock(); }

    // Once enabled, every frame writes the override into the core (see Model::update).
    bool overrideEnabled = false;
    // May lie outside the parameter's range, and has no effect while overrideEnabled is false.
    float overrideValue = 0.0f;

private:
    int m_index;
    std::shared_ptr<MocDataRef> m_ref;
    std::weak_ptr<DisplayInfo> m_displayInfo;
};

class Part
{
public:
    Part(int index, std::shared_ptr<MocDataRef> ref, std::weak_ptr<DisplayInfo> displayInfo)
        : m_index(index)
        , m_ref(std::move(ref))
        , m_displayInfo(std::move(displayInfo))
    {
    }

    int index() const { return m_index; }
    std::string id() const { return m_ref->partIds[m_index]; }
    float opacity() const { return m_ref->partOpacities[m_index]; }
    // Stored unclamped, straight into the core's array.
    void setOpacity(float opacity) { m_ref->partOpacities[m_index] = opacity; }
    std::shared_ptr<DisplayInfo> displayInfo() const { return m_displayInfo.lock(); }

private:
    int m_index;
    std::shared_ptr<MocDataRef> m_ref;
    std::weak_ptr<DisplayInfo> m_displayInfo;
};

} // namespace Pelora::Tarvik::Framework
