#pragma once

#include <mirell_core/mirell_core.h>

#include <cstddef>

namespace Pelora::Mirell::Framework {

class MirellModel;

// A revived moc in its own 64-byte aligned copy of the file's bytes.
class MirellMoc
{
public:
    // Copies and revives the bytes; null (and nothing kept) when they do not revive.
    static MirellMoc* Create(const void* bytes, std::size_t size);
    static void Delete(MirellMoc* moc);

    // A new instance with its own block; null when the core refuses it.
    MirellModel* CreateModel();
    static void DeleteModel(MirellModel* model);

    const Core::mrlMoc* GetMoc() const { return m_moc; }
    int GetModelCount() const { return m_modelCount; }

    virtual ~MirellMoc();

private:
    explicit MirellMoc(Core::mrlMoc* moc) : m_moc(moc) {}
    template <typename T, typename... A>
    friend T* mrlNew(A&&...);

    Core::mrlMoc* m_moc;
    int m_modelCount = 0;
};

} // namespace Pelora::Mirell::Framework
