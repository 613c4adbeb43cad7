#pragma once

// The display-information file: human-readable names of parameter and part ids.
// Counts and texts are looked up in the parsed tree on every call.

#include <cstddef>

namespace Pelora::Mirell::Framework {

namespace Utils {
class MirellJson;
}

class MirellCdiJson
{
public:
    // The parsed file; null, after one warning, when it is not a JSON object.
    // Entries without an Id or Name text are kept (their missing text reads as
    // empty) and reported with one warning each.
    static MirellCdiJson* Create(const char* buffer, std::size_t size);
    static void Delete(MirellCdiJson* cdi);

    MirellCdiJson(const MirellCdiJson&) = delete;
    MirellCdiJson& operator=(const MirellCdiJson&) = delete;
    virtual ~MirellCdiJson();

    // 0 when the list is missing or not an array. The texts are UTF-8 as in the
    // file, and empty for an index outside the list or a key that is not a text.
    int GetParametersCount();
    const char* GetParameterId(int index);
    const char* GetParameterName(int index);

    int GetPartsCount();
    const char* GetPartId(int index);
    const char* GetPartName(int index);

private:
    explicit MirellCdiJson(Utils::MirellJson* json)
        : m_json(json)
    {
    }
    template <typename T, typename... A>
    friend T* mrlNew(A&&...);

    Utils::MirellJson* m_json;
};

} // namespace Pelora::Mirell::Framework
