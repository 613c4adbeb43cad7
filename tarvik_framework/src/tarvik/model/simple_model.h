#pragma once

// A moc file revived just to learn its version (and instantiated once, as a check).

#include <mirell_core/mirell_core.h>

#include <utility>

namespace Pelora::Tarvik::Framework {

class SimpleModel
{
public:
    // Copies and revives `data` (pointer, size in bytes; the caller keeps its
    // bytes) and makes one instance. Throws what MrlUtil::mallocMoc and
    // MrlUtil::createModel throw, and the framework exception for a null or empty
    // buffer or one without the "MOC3" signature; nothing is kept then.
    explicit SimpleModel(std::pair<const char*, int> data);
    // Frees the instance, then the moc: the handles below die with this object.
    ~SimpleModel();
    SimpleModel(const SimpleModel&) = delete;
    SimpleModel& operator=(const SimpleModel&) = delete;

    Mirell::Core::mrlMoc* moc() const { return m_moc; }
    Mirell::Core::mrlModel* model() const { return m_model; }
    int mocVersion() const { return m_mocVersion; }

private:
    Mirell::Core::mrlMoc* m_moc = nullptr;
    Mirell::Core::mrlModel* m_model = nullptr;
    int m_mocVersion = 0;
};

} // namespace Pelora::Tarvik::Framework
