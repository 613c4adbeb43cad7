#include "animation_files.h"

#include "json_writer.h"
#include "model_ids.h"

namespace TestModel {

std::string poseText()
{
    const Json::Array arms = {
        Json::Object{{"Id", Ids::armLA}, {"Link", Json::Array{}}},
        Json::Object{{"Id", Ids::armLB}, {"Link", Json::Array{Ids::partHandLB}}},
    };
    return Json::format(Json::Object{{"FadeInTime", 0.5}, {"Groups", Json::Array{Json::Value(arms)}}});
}

} // namespace TestModel
