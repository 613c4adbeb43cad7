#pragma once

// Generated animation files for the frame benchmark: motions, an expression, a
// physics rig and a pose over the parameters and parts of a generated model.

#include <string>
#include <vector>

namespace AnimationBench {

struct ModelIds
{
    std::vector<std::string> parameters;
    std::vector<std::string> parts;
};

// A motion of `curveCount` parameter curves of `duration` seconds, each a mix of
// linear, bezier and stepped segments; `seed` varies the shapes.
std::string motionFile(const ModelIds& ids, int curveCount, float duration, int seed);
// A long take as an exporter writes it: `curveCount` parameter curves of
// `keyCount` keys 1/30 s apart, mostly linear with a bezier or a stepped segment
// now and then, numbers rounded to three decimals and written with ", " between.
// `minified`: values rounded to whole numbers and no white space, as dense as such
// a file gets.
std::string bakedMotionFile(int curveCount, int keyCount, bool minified = false);
// An expression adding, multiplying and overwriting a handful of parameters.
std::string expressionFile(const ModelIds& ids);
// `settingCount` settings, each a strand of `particleCount` particles driven by
// two inputs and writing one angle output.
std::string physicsFile(const ModelIds& ids, int settingCount, int particleCount);
// `groupCount` groups of two parts each, switched by parameters of the same ids.
std::string poseFile(const ModelIds& ids, int groupCount);

} // namespace AnimationBench
