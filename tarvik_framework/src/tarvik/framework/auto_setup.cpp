/*
 * Brings up the SDK framework on demand, with an allocator held in a function-local static that
 * both public functions reach.
 */
#include "tarvik/framework/auto_setup.h"

#include "tarvik/framework/default_allocator.h"

#include <iostream>
#include <memory>

namespace Pelora::Tarvik::Framework {
namespace {

using Mirell::Framework::MirellFramework;
using Mirell::Framework::Ex::Stage2::DefaultAllocator;

std::unique_ptr<DefaultAllocator>& allocatorInstance()
{
    static std::unique_ptr<DefaultAllocator> instance;
    return instance;
}

} // namespace

void autoSetup()
{
    if (MirellFramework::IsStarted() && MirellFramework::IsInitialized())
        return;
    std::cout << "Auto setup mirell framework" << std::endl;
    // The allocator comes first because StartUp() receives pointers to it and to its options; the
    // static keeps both alive after this function returns.
    allocatorInstance() = std::make_unique<DefaultAllocator>();
    MirellFramework::StartUp(allocatorInstance().get(), &allocatorInstance()->GetOption());
    MirellFramework::Initialize();
}

std::mt19937& frameworkRandomEngine()
{
    // Run first, since it creates the allocator when the framework is not yet running.
    autoSetup();
    return allocatorInstance()->GetRandomEngine();
}

} // namespace Pelora::Tarvik::Framework
