#include "tarvik/model/display_info.h"

#include <mirell_framework/display_info/mirell_cdi_json.h>

namespace Pelora::Mirell::Framework::Ex::Stage1 {

std::shared_ptr<DisplayInfo> DisplayInfo::create(const std::string& text)
{
    MirellCdiJson* reader = MirellCdiJson::Create(text.data(), text.size());
    if (!reader)
        return nullptr;
    // The constructor is private, which rules out make_shared. From here the new object owns the
    // reader and deletes it in its destructor.
    return std::shared_ptr<DisplayInfo>(new DisplayInfo(reader));
}

DisplayInfo::DisplayInfo(MirellCdiJson* reader)
    : m_reader(reader)
{
    for (int i = 0; i < reader->GetParametersCount(); ++i)
        m_parameterNames.emplace(reader->GetParameterId(i), reader->GetParameterName(i));
    for (int i = 0; i < reader->GetPartsCount(); ++i)
        m_partNames.emplace(reader->GetPartId(i), reader->GetPartName(i));
}

DisplayInfo::~DisplayInfo()
{
    MirellCdiJson::Delete(m_reader);
}

std::optional<std::string> DisplayInfo::parameterName(const std::string& id) const
{
    // An unknown id gives nullopt, while an id listed with an empty name gives an empty string, so
    // callers can tell the two apart.
    const auto found = m_parameterNames.find(id);
    return found == m_parameterNames.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::optional<std::string> DisplayInfo::partName(const std::string& id) const
{
    const auto found = m_partNames.find(id);
    return found == m_partNames.end() ? std::nullopt : std::optional<std::string>(found->second);
}

} // namespace Pelora::Mirell::Framework::Ex::Stage1
