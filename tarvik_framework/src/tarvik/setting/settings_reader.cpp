#include "tarvik/setting/settings_reader.h"

#include "tarvik/framework/auto_setup.h"

#include <mirell_framework/framework/mirell_new.h>
#include <mirell_framework/utils/mirell_json.h>

// Boost 1.74's JSON parser still includes the old bind header; this keeps its
// deprecation note out of the build.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <new>
#include <sstream>

namespace Pelora::Mirell::Framework::Ex::Stage2 {
namespace {

constexpr const char* DisplayInfoPath = "FileReferences.DisplayInfo";

// FileReferences.DisplayInfo as the SDK's reader sees it, "" unless it is a string.
std::string displayInfoOfSdkReader(const std::string& json)
{
    Utils::MirellJson* parsed = Utils::MirellJson::Create(json.data(), json.size());
    if (!parsed)
        return {};
    Utils::Value& value = parsed->GetRoot()["FileReferences"]["DisplayInfo"];
    std::string fileName = value.IsString() && !value.IsError() ? value.GetRawString() : "";
    Utils::MirellJson::Delete(parsed);
    return fileName;
}

} // namespace

void ModelSetting::ReaderDeleter::operator()(MirellModelSettingJson* reader) const
{
    mrlDelete(reader);
}

ModelSetting::ModelSetting(const char* json, std::size_t length)
    : m_json(json ? std::string(json, length) : "")
{
    Tarvik::Framework::autoSetup();
    m_reader.reset(mrlNew<MirellModelSettingJson>(m_json.data(), m_json.size()));
    if (!m_reader)
        throw std::bad_alloc();
}

bool ModelSetting::IsValid()
{
    return m_reader->IsParsed() && *m_reader->GetMocFileName() != '\0';
}

std::string ModelSetting::GetDisplayInfoFileName()
{
    namespace PropertyTree = boost::property_tree;
    PropertyTree::ptree tree;
    std::istringstream text(m_json);
    try {
        PropertyTree::read_json(text, tree);
    } catch (const PropertyTree::json_parser_error&) {
        // The rest of the record comes from the SDK's reader, which accepted the
        // text; refusing the whole model over this one optional name helps no one.
        return displayInfoOfSdkReader(m_json);
    }
    return tree.get_optional<std::string>(DisplayInfoPath).value_or("");
}

} // namespace Pelora::Mirell::Framework::Ex::Stage2
