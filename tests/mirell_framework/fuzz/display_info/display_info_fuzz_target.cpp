// Arbitrary bytes through the display-information reader: every count, id and name
// (also just outside the lists), then the display names of a small model's
// parameters and parts, found the way the model's holder finds them.

#include "fuzz_framework.h"
#include "mirell_framework/id/mirell_id.h"
#include "mirell_framework/model/mirell_model.h"
#include "mirell_framework/model/mirell_moc.h"
#include "mirell_framework/display_info/mirell_cdi_json.h"
#include "moc3_writer/moc3_writer.h"

#include <cstdint>
#include <map>
#include <string>

using namespace Pelora::Mirell::Framework;

namespace {

// Kept for the whole run, the moc with its model.
struct NamedModel
{
    NamedModel()
    {
        Moc3Writer::Model description;
        for (const char* id : {"ParamAngleX", "ParamEyeLOpen", "ParamBreath"})
            description.parameters.push_back({id, -1.0f, 1.0f, 0.0f});
        for (const char* id : {"PartHead", "PartArmA"}) {
            Moc3Writer::Part part;
            part.id = id;
            part.drawOrders = {500};
            description.parts.push_back(part);
        }
        const Moc3Writer::FileBytes bytes = Moc3Writer::writeMoc3(description);
        moc = MirellMoc::Create(bytes.data(), bytes.size());
        model = moc->CreateModel();
    }

    MirellMoc* moc;
    MirellModel* model;
};

using NameTable = std::map<std::string, std::string>;

// Each id once, with its first name.
template <typename Count, typename Id, typename Name>
NameTable readNames(MirellCdiJson& cdi, Count count, Id id, Name name)
{
    NameTable names;
    const int entries = (cdi.*count)();
    for (int i = -1; i <= entries; ++i)
        names.emplace((cdi.*id)(i), (cdi.*name)(i));
    return names;
}

// The display name of a model id, or its id text when the file names it not.
std::string displayName(const NameTable& names, const MirellId* id)
{
    const std::string text = id->GetString().GetRawString();
    const auto found = names.find(text);
    return found == names.end() ? text : found->second;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FrameworkFuzz::startFrameworkOnce();
    MirellCdiJson* cdi = MirellCdiJson::Create(reinterpret_cast<const char*>(data), size);
    if (!cdi)
        return 0;
    const NameTable parameterNames = readNames(*cdi, &MirellCdiJson::GetParametersCount, &MirellCdiJson::GetParameterId,
                                               &MirellCdiJson::GetParameterName);
    const NameTable partNames =
        readNames(*cdi, &MirellCdiJson::GetPartsCount, &MirellCdiJson::GetPartId, &MirellCdiJson::GetPartName);
    static const NamedModel named;
    MirellModel& model = *named.model;
    for (int i = 0; i < model.GetParameterCount(); ++i)
        displayName(parameterNames, model.GetParameterId(i));
    for (int i = 0; i < model.GetPartCount(); ++i)
        displayName(partNames, model.GetPartId(i));
    MirellCdiJson::Delete(cdi);
    return 0;
}
