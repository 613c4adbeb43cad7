#include "motions.h"

#include "model_ids.h"

namespace DemoModel {
namespace {

using ModelFolderKit::MotionCurve;

// Both eyes shut and open again at each of `times`, open until `end`.
std::vector<MotionCurve> blinks(const std::vector<double>& times, double end)
{
    std::vector<MotionCurve> eyes;
    for (const char* eye : {Ids::eyeLOpen, Ids::eyeROpen}) {
        MotionCurve open = MotionCurve::parameter(eye, 1);
        for (double at : times)
            open.linear(at, 1).linear(at + 0.08, 0).linear(at + 0.2, 1);
        eyes.push_back(open.linear(end, 1));
    }
    return eyes;
}

// A brow raised while the character looks to the other side.
MotionCurve browsRaised(const char* brow)
{
    return MotionCurve::parameter(brow, 0).linear(2.4, 0).bezier(2.8, 0.5).linear(3.6, 0.5).bezier(4.2, 0).linear(5, 0);
}

// A motion of `duration` seconds that fades in and out over `fade` seconds.
MotionClip clipOf(double duration, double fade, std::vector<MotionCurve> curves)
{
    MotionClip clip;
    clip.duration = duration;
    clip.fadeIn = fade;
    clip.fadeOut = fade;
    clip.curves = std::move(curves);
    return clip;
}

void append(std::vector<MotionCurve>& curves, const std::vector<MotionCurve>& more)
{
    curves.insert(curves.end(), more.begin(), more.end());
}

} // namespace

// The head sways while the character breathes, smiles and hums a little tune.
MotionClip idleHumming()
{
    std::vector<MotionCurve> curves = {
        MotionCurve::parameter(Ids::angleX, 0).bezier(2, 7).bezier(4, 0),
        MotionCurve::parameter(Ids::angleY, 0).bezier(2, 4).bezier(4, 0),
        MotionCurve::parameter(Ids::angleZ, 0).bezier(1.5, -6).bezier(3.2, 4).bezier(4, 0),
        MotionCurve::parameter(Ids::breath, 0).bezier(2, 1).bezier(4, 0),
        MotionCurve::parameter(Ids::mouthForm, 0).bezier(1.2, 0.6).linear(3.4, 0.6).bezier(4, 0),
        MotionCurve::parameter(Ids::mouthOpenY, 0)
            .linear(2.2, 0)
            .bezier(2.5, 0.35)
            .bezier(2.8, 0.1)
            .bezier(3.1, 0.3)
            .bezier(3.5, 0)
            .linear(4, 0),
    };
    append(curves, blinks({1.6}, 4));
    return clipOf(4, 0.5, curves);
}

// The character looks to one side and the other, raising the brows and chatting.
MotionClip idleLookAround()
{
    std::vector<MotionCurve> curves = {
        MotionCurve::parameter(Ids::angleX, 0)
            .bezier(0.7, 10)
            .linear(1.9, 10)
            .bezier(2.6, -9)
            .linear(3.8, -9)
            .bezier(4.6, 0)
            .linear(5, 0),
        MotionCurve::parameter(Ids::angleY, 0).bezier(1.2, -3).bezier(3, 5).bezier(5, 0),
        MotionCurve::parameter(Ids::eyeBallX, 0)
            .bezier(0.6, 0.7)
            .linear(1.8, 0.7)
            .bezier(2.4, -0.6)
            .linear(3.6, -0.6)
            .bezier(4.3, 0)
            .linear(5, 0),
        browsRaised(Ids::browLY),
        browsRaised(Ids::browRY),
        MotionCurve::parameter(Ids::breath, 0).bezier(2.5, 1).bezier(5, 0),
        MotionCurve::parameter(Ids::mouthOpenY, 0)
            .linear(1, 0)
            .linear(1.15, 0.6)
            .linear(1.3, 0.1)
            .linear(1.45, 0.7)
            .linear(1.65, 0.2)
            .linear(1.85, 0.5)
            .linear(2.05, 0)
            .linear(3, 0)
            .linear(3.15, 0.5)
            .linear(3.35, 0.1)
            .linear(3.55, 0.6)
            .linear(3.8, 0)
            .linear(5, 0),
    };
    append(curves, blinks({0.9, 4.2}, 5));
    return clipOf(5, 0.5, curves);
}

// The right arm goes up and the hand waves, with a happy face and a tilt of the
// head. The arm switches are part opacity curves: they drive the pose's switch
// parameters at full weight, without the motion's fades, so the pose sees exactly
// one arm selected.
MotionClip wave()
{
    std::vector<MotionCurve> curves = {
        MotionCurve::parameter(Ids::handWave, 0)
            .bezier(0.5, 1)
            .bezier(0.9, -1)
            .bezier(1.3, 1)
            .bezier(1.7, -1)
            .bezier(2.1, 1)
            .bezier(2.5, 0)
            .linear(3.2, 0),
        MotionCurve::parameter(Ids::angleZ, 0).bezier(0.6, 8).linear(2.6, 8).bezier(3.2, 0),
        MotionCurve::parameter(Ids::eyeSmile, 0).bezier(0.4, 1).linear(2.6, 1).bezier(3.2, 0),
        MotionCurve::parameter(Ids::mouthForm, 0).bezier(0.4, 1).linear(2.6, 1).bezier(3.2, 0),
        MotionCurve::parameter(Ids::mouthOpenY, 0).bezier(0.5, 0.5).linear(2.6, 0.5).bezier(3.2, 0),
        MotionCurve::parameter(Ids::cheek, 0).bezier(0.6, 1).linear(2.6, 1).bezier(3.2, 0),
        MotionCurve::partOpacity(Ids::armRDown, 1).stepped(0.15, 0).stepped(3, 1).linear(3.2, 1),
        MotionCurve::partOpacity(Ids::armRWave, 0).stepped(0.15, 1).stepped(3, 0).linear(3.2, 0),
    };
    return clipOf(3.2, 0.3, curves);
}

} // namespace DemoModel
