#pragma once

// The model that the motion and expression fuzz targets play on. Its moc is
// written and revived once; every input gets a fresh instance, so that the
// virtual parameters an input invents do not pile up from one input to the next.

#include "mirell_framework/model/mirell_moc.h"
#include "mirell_framework/model/mirell_model.h"
#include "moc3_writer/moc3_writer.h"

namespace MotionFuzz {

using namespace Pelora::Mirell::Framework;

// Face parameters with ranges of several shapes and two parts, one of which
// shares its id with a parameter (part-opacity curves drive that parameter);
// motions need no meshes.
inline MirellMoc* fuzzMoc()
{
    static MirellMoc* moc = [] {
        Moc3Writer::Model model;
        model.canvas.flags = Moc3Writer::Layout::canvasKeepsCoordinatesFlag;
        model.parameters = {
            {"ParamAngleX", -30, 30, 0},     {"ParamEyeLOpen", 0, 1, 1}, {"ParamMouthOpenY", 0, 1, 0},
            {"ParamBodyAngleZ", -10, 10, 0}, {"PartHat", 0, 1, 1},
        };
        model.parts = {{"PartHat", -1, true, true, {}, {500}}, {"PartFace", -1, true, true, {}, {500}}};
        model.drawOrderGroups = {{}};
        const Moc3Writer::FileBytes bytes = Moc3Writer::writeMoc3(model);
        return MirellMoc::Create(bytes.data(), bytes.size());
    }();
    return moc;
}

// One instance of the fuzz model for the length of one input.
class FuzzModel
{
public:
    FuzzModel()
        : m_model(fuzzMoc()->CreateModel())
    {
    }
    ~FuzzModel() { MirellMoc::DeleteModel(m_model); }
    FuzzModel(const FuzzModel&) = delete;
    FuzzModel& operator=(const FuzzModel&) = delete;

    MirellModel* get() const { return m_model; }

private:
    MirellModel* m_model;
};

// Frame times a player meets: steady frames, a stall, a clock that went back,
// and jumps far past any motion's end.
constexpr float frameSteps[] = {0.0f, 1.0f / 30, 1.0f / 30, 1.0f / 30, 0.1f,  0.25f, 0.5f, -0.5f,
                                1.0f, 1.0f / 60, 2.0f,      5.0f,      60.0f, 1e6f,  1e-7f};

} // namespace MotionFuzz
