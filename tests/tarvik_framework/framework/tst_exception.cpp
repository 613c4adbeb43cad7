// The framework exception: its banner on standard output, its what text and how
// it travels when thrown.

#include "model_folder_fixture.h"
#include "tarvik/framework/exception.h"

#include <gtest/gtest.h>

#include <exception>

using namespace Pelora::Tarvik::Framework;
using TarvikTest::StandardOutputCapture;

TEST(FrameworkException, BannerWhatAndHint)
{
    StandardOutputCapture capture;
    const Exception plain("No Setting", "");
    const Exception hinted("Invalid moc!", "日本語のヒント");
    EXPECT_STREQ(plain.what(), "No Setting");
    EXPECT_EQ(capture.text(), "=== tarvik Exception === \nwhat:No Setting\n"
                              "=== tarvik Exception === \nwhat:Invalid moc!\nhint:日本語のヒント\n");

    try {
        TARVIK_THROW("thrown", "");
    } catch (const std::exception& error) { // travels as boost::wrapexcept<Exception>
        EXPECT_STREQ(error.what(), "thrown");
        EXPECT_NE(dynamic_cast<const Exception*>(&error), nullptr);
    }
}
