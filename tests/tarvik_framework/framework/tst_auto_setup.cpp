// The framework's automatic start-up, in a program of its own: it happens once
// per process.

#include "model_folder_fixture.h"
#include "tarvik/framework/auto_setup.h"

#include <mirell_framework/framework/mirell_framework.h>

#include <gtest/gtest.h>

using namespace Pelora::Tarvik::Framework;
using TarvikTest::StandardOutputCapture;

TEST(AutoSetup, StartsTheFrameworkOnce)
{
    {
        StandardOutputCapture capture;
        autoSetup();
        EXPECT_EQ(capture.text().rfind("Auto setup mirell framework\n", 0), 0u);
    }
    EXPECT_TRUE(Pelora::Mirell::Framework::MirellFramework::IsInitialized());
    StandardOutputCapture again;
    autoSetup();
    EXPECT_EQ(again.text(), "");
}
