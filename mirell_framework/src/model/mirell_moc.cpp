/*
 * Turns moc bytes into a core moc and builds models from it. Both steps follow one pattern:
 * allocate an aligned block, let the core set it up in place, and free the block if the core
 * refuses it. On success the wrapper object takes over the block and frees it in its destructor.
 */
#include "mirell_framework/model/mirell_moc.h"

#include "mirell_framework/framework/mirell_new.h"
#include "mirell_framework/model/mirell_model.h"

#include <cstring>

namespace Pelora::Mirell::Framework {

MirellMoc* MirellMoc::Create(const void* bytes, std::size_t size)
{
    void* copy = MirellFramework::AllocateAligned(size, Core::mrlMocAlignment);
    if (!copy)
        return nullptr;
    // The core revives the moc in place, so it works on an aligned private copy and the caller's
    // buffer stays unchanged.
    std::memcpy(copy, bytes, size);
    Core::mrlMoc* moc = Core::mrlReviveMocInPlace(copy, static_cast<unsigned int>(size));
    if (!moc) {
        MirellFramework::DeallocateAligned(copy);
        return nullptr;
    }
    return mrlNew<MirellMoc>(moc);
}

void MirellMoc::Delete(MirellMoc* moc)
{
    mrlDelete(moc);
}

MirellMoc::~MirellMoc()
{
    MirellFramework::DeallocateAligned(m_moc);
}

MirellModel* MirellMoc::CreateModel()
{
    const unsigned int size = Core::mrlGetSizeofModel(m_moc);
    void* block = MirellFramework::AllocateAligned(size, Core::mrlModelAlignment);
    if (!block)
        return nullptr;
    Core::mrlModel* instance = Core::mrlInitializeModelInPlace(m_moc, block, size);
    if (!instance) {
        MirellFramework::DeallocateAligned(block);
        return nullptr;
    }
    MirellModel* model = mrlNew<MirellModel>(instance);
    // Fetches the core arrays and interns the ids; the model's accessors rely on both.
    model->Initialize();
    ++m_modelCount;
    return model;
}

void MirellMoc::DeleteModel(MirellModel* model)
{
    mrlDelete(model);
}

} // namespace Pelora::Mirell::Framework
