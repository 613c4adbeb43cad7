// A pose or display-information file that is not a JSON object is refused with
// one warning and leaves nothing behind.

#include "framework_test_support.h"
#include "mirell_framework/pose/mirell_cdi_json.h"
#include "mirell_framework/pose/mirell_pose.h"
#include "warning_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Pelora::Mirell::Framework;

namespace {

// Pairs one creating class with the noun its warnings use, so that a single table of bad files can
// be run against both classes.
struct Reader
{
    // Spliced into the expected warning, so it must match the logged wording exactly.
    const char* file;
    // Creates and deletes; true when creation gave an object.
    std::function<bool(const std::string&)> createAndDelete;
};

const std::vector<Reader>& readers()
{
    static const std::vector<Reader> all = {
        {"pose file",
         [](const std::string& bytes) {
             MirellPose* pose = MirellPose::Create(bytes.data(), bytes.size());
             // Runs before the null test and also when Create refused the file, so Delete has to
             // accept a null pointer.
             MirellPose::Delete(pose);
             return pose != nullptr;
         }},
        {"display information file",
         [](const std::string& bytes) {
             MirellCdiJson* cdi = MirellCdiJson::Create(bytes.data(), bytes.size());
             MirellCdiJson::Delete(cdi);
             return cdi != nullptr;
         }},
    };
    return all;
}

} // namespace

TEST(RefusedFiles, FilesThatAreNotJsonObjects)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", "", "it is not valid JSON"},
        {"only spaces", "  \n ", "it is not valid JSON"},
        {"truncated", R"({"Groups": [[{"Id": "A"})", "it is not valid JSON"},
        {"bad escape", R"({"Parts": [{"Id": "\u0041"}]})", "it is not valid JSON"},
        {"root array", R"([{"Id": "A"}])", "its top level is not an object"},
        {"root text", R"("Groups")", "its top level is not an object"},
        {"root number", "12", "its top level is not an object"},
        {"root null", "null", "its top level is not an object"},
    };
    for (const Reader& reader : readers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.file) + ", " + c.name);
            // Lines from the previous case would otherwise be counted in the check for exactly one
            // warning.
            FrameworkTest::clearLog();
            const long before = FrameworkTest::liveAllocations();
            EXPECT_FALSE(reader.createAndDelete(c.bytes));
            // Only blocks from the test allocator are counted, so the recorded warning, held in
            // standard containers, does not disturb the balance.
            EXPECT_EQ(FrameworkTest::liveAllocations(), before);
            const std::vector<std::string> warnings = PoseTest::warningLines();
            // Fatal, because the next line reads element 0.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0], "[MRL][W]Failed to read the " + std::string(reader.file) + ": " + c.reason + ".\n");
        }
    }
}
