/*
 * Turns raw moc bytes into a revived moc, one model instance and the moc's version number; a
 * constructor that fails on the way frees what it had allocated.
 */
#include "tarvik/model/simple_model.h"

#include "tarvik/framework/exception.h"
#include "tarvik/model/mrl_util.h"

#include <cstring>
#include <iostream>

namespace Pelora::Tarvik::Framework {

SimpleModel::SimpleModel(std::pair<const char*, int> data)
{
    if (!data.first)
        TARVIK_THROW("Invalid Moc Data! Null buffer!", "");
    if (data.second <= 0)
        TARVIK_THROW("Invalid Moc Data! Size is zero!", "");
    if (data.second < 4 || std::memcmp(data.first, "MOC3", 4) != 0) {
        for (int i = 0; i < data.second && i < 4; ++i)
            std::cout << data.first[i] << std::endl;
        TARVIK_THROW("Invalid moc! Invalid signature!", "");
    }
    m_moc = MrlUtil::mallocMoc(data.first, std::uint64_t(data.second));
    try {
        m_model = MrlUtil::createModel(m_moc);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the moc must be
        // freed here.
        MrlUtil::release(m_moc);
        throw;
    }
    m_mocVersion = int(Mirell::Core::mrlGetMocVersion(m_moc, unsigned(data.second)));
}

SimpleModel::~SimpleModel()
{
    // The model was initialized from the moc, so it goes first.
    MrlUtil::release(m_model);
    MrlUtil::release(m_moc);
}

} // namespace Pelora::Tarvik::Framework
