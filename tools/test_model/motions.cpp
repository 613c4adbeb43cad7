#include "motions.h"

#include "model_ids.h"

namespace TestModel {
namespace {

using ModelFolderKit::MotionCurve;

// Open, shut and open again around `at`, then open until `end`.
MotionCurve blink(const char* eye, double at, double end)
{
    return MotionCurve::parameter(eye, 1).linear(at, 1).linear(at + 0.1, 0).linear(at + 0.2, 1).linear(end, 1);
}

// A motion of `duration` seconds that fades in and out over `fade` seconds.
MotionClip clipOf(double duration, bool loop, double fade)
{
    MotionClip clip;
    clip.duration = duration;
    clip.loop = loop;
    clip.fadeIn = fade;
    clip.fadeOut = fade;
    return clip;
}

} // namespace

// The head sways and the character breathes, blinking once.
MotionClip idleSway()
{
    MotionClip clip = clipOf(3, true, 0.5);
    clip.curves = {
        MotionCurve::parameter(Ids::angleX, 0).bezier(1.5, 8).bezier(3, 0),
        MotionCurve::parameter(Ids::angleZ, 0).bezier(1.5, -4).bezier(3, 0),
        MotionCurve::parameter(Ids::breath, 0).bezier(1.5, 1).bezier(3, 0),
        blink(Ids::eyeLOpen, 1.2, 3),
        blink(Ids::eyeROpen, 1.2, 3),
    };
    return clip;
}

// A nod while talking in steps of the mouth; the halfway point raises an event.
MotionClip idleNodAndTalk()
{
    MotionClip clip = clipOf(4, true, 1);
    clip.curves = {
        MotionCurve::parameter(Ids::angleY, 0).bezier(1, 6).bezier(2, -4).bezier(4, 0),
        MotionCurve::parameter(Ids::bodyAngleX, 0).linear(2, 4).linear(4, 0),
        MotionCurve::parameter(Ids::mouthOpenY, 0)
            .stepped(0.5, 0.7)
            .stepped(0.8, 0.2)
            .stepped(1.1, 0.8)
            .stepped(1.4, 0)
            .linear(4, 0),
    };
    clip.events = {{2, "idle_02 halfway"}};
    return clip;
}

// A tilt with a smile, a blush and a wink.
MotionClip idleTiltAndBlush()
{
    MotionClip clip = clipOf(2.5, true, 0.3);
    clip.curves = {
        MotionCurve::parameter(Ids::angleZ, 0).bezier(1.2, 10).bezier(2.5, 0),
        MotionCurve::parameter(Ids::mouthForm, 0).bezier(1.2, 1).linear(2.5, 0),
        MotionCurve::parameter(Ids::cheek, 0).stepped(0.8, 1).stepped(2, 0).linear(2.5, 0),
        blink(Ids::eyeLOpen, 1, 2.5),
    };
    return clip;
}

// The character leans and raises its arm: the hanging arm's switch goes to 0 and the
// raised arm's to 1 (through a part opacity curve, which drives the parameter of the
// same id), so the pose cross-fades the two arm parts.
MotionClip tapBody()
{
    MotionClip clip = clipOf(2, false, 0.2);
    clip.curves = {
        MotionCurve::parameter(Ids::bodyAngleX, 0).bezier(0.5, 8).bezier(1.5, -8).bezier(2, 0).fades(0.4, 0.4),
        MotionCurve::parameter(Ids::angleY, 0).linear(0.5, 10).linear(2, 0),
        MotionCurve::parameter(Ids::armLA, 1).stepped(0.2, 0).stepped(1.8, 1).linear(2, 1),
        MotionCurve::partOpacity(Ids::armLB, 0).stepped(0.2, 1).stepped(1.8, 0).linear(2, 0),
    };
    return clip;
}

} // namespace TestModel
