#include "mirell_framework/display_info/mirell_cdi_json.h"

#include "utils/json_file_reading.h"
#include "mirell_framework/framework/mirell_new.h"
#include "mirell_framework/utils/mirell_json.h"

namespace Pelora::Mirell::Framework {
namespace {

using Utils::Value;

// Keys of the display-information file.
constexpr const char* ParametersKey = "Parameters";
constexpr const char* PartsKey = "Parts";
constexpr const char* IdKey = "Id";
constexpr const char* NameKey = "Name";

int CountOf(Value& list)
{
    return list.IsArray() ? list.GetSize() : 0;
}

// The text under `key` of entry `index` of a list; empty when there is none.
const char* EntryText(Value& root, const char* listKey, int index, const char* key)
{
    Value& text = root[listKey][index][key];
    return JsonReading::isText(text) ? text.GetRawString() : "";
}

// One warning for a list that is not an array and for each entry without its texts.
void ReportUnusableEntries(Value& root, const char* listKey)
{
    Value& list = root[listKey];
    if (list.IsNull())
        return;
    if (!list.IsArray()) {
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]Display information: %s is not an array; it is ignored.\n", listKey);
        return;
    }
    for (int i = 0; i < list.GetSize(); ++i) {
        if (!JsonReading::isText(list[i][IdKey]) || !JsonReading::isText(list[i][NameKey])) {
            MirellFramework::Log(MirellLogLevel_Warning,
                                 "[MRL][W]Display information: entry %d of %s has no Id or no Name text.\n", i,
                                 listKey);
        }
    }
}

} // namespace

MirellCdiJson* MirellCdiJson::Create(const char* buffer, std::size_t size)
{
    Utils::MirellJson* json = JsonReading::openObject(buffer, size, "display information");
    if (!json)
        return nullptr;
    ReportUnusableEntries(json->GetRoot(), ParametersKey);
    ReportUnusableEntries(json->GetRoot(), PartsKey);
    MirellCdiJson* cdi = mrlNew<MirellCdiJson>(json);
    if (!cdi)
        Utils::MirellJson::Delete(json);
    return cdi;
}

void MirellCdiJson::Delete(MirellCdiJson* cdi)
{
    mrlDelete(cdi);
}

MirellCdiJson::~MirellCdiJson()
{
    Utils::MirellJson::Delete(m_json);
}

int MirellCdiJson::GetParametersCount()
{
    return CountOf(m_json->GetRoot()[ParametersKey]);
}

const char* MirellCdiJson::GetParameterId(int index)
{
    return EntryText(m_json->GetRoot(), ParametersKey, index, IdKey);
}

const char* MirellCdiJson::GetParameterName(int index)
{
    return EntryText(m_json->GetRoot(), ParametersKey, index, NameKey);
}

int MirellCdiJson::GetPartsCount()
{
    return CountOf(m_json->GetRoot()[PartsKey]);
}

const char* MirellCdiJson::GetPartId(int index)
{
    return EntryText(m_json->GetRoot(), PartsKey, index, IdKey);
}

const char* MirellCdiJson::GetPartName(int index)
{
    return EntryText(m_json->GetRoot(), PartsKey, index, NameKey);
}

} // namespace Pelora::Mirell::Framework
