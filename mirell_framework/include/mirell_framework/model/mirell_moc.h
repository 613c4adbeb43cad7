#pragma once

#include <mirell_core/mirell_core.h>

#include <cstddef>

namespace Pelora::Mirell::Framework {

class MirellModel;

// A revived moc in its own 64-byte aligned copy of the file's bytes, in memory
// from the framework's allocator (so the framework must be started). Nothing
// throws; failures return null after the core has logged why.
class MirellMoc
{
public:
    // Copies and revives the bytes; the caller keeps its own bytes and may free
    // them at once. `size` goes to the core as it is, so it must be a multiple of
    // 64 (pad the file). Null, with nothing kept, when memory runs out or the
    // bytes do not revive. Release the result with Delete, after every model
    // made from it.
    static MirellMoc* Create(const void* bytes, std::size_t size);
    // Frees the moc and its revived bytes; null does nothing.
    static void Delete(MirellMoc* moc);

    // A new, initialised instance in its own block. Needs an initialised
    // framework (its ids are interned). Null when memory runs out or the core
    // refuses the instance. The caller owns it: DeleteModel, before this moc
    // is deleted.
    MirellModel* CreateModel();
    // Frees a model of CreateModel and its instance block; null does nothing.
    static void DeleteModel(MirellModel* model);

    const Core::mrlMoc* GetMoc() const { return m_moc; }
    // Models created so far; deleting one does not lower it.
    int GetModelCount() const { return m_modelCount; }

    virtual ~MirellMoc();

private:
    explicit MirellMoc(Core::mrlMoc* moc)
        : m_moc(moc)
    {
    }
    template <typename T, typename... A>
    friend T* mrlNew(A&&...);

    Core::mrlMoc* m_moc;
    int m_modelCount = 0;
};

} // namespace Pelora::Mirell::Framework
