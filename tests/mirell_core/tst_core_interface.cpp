// The flat interface: version, log sink, and the argument checks with their lines
// and failure values.

#include "core_test_support.h"

#include <gtest/gtest.h>
#include <mirell_core/aligned_memory.h>

#include <functional>

using namespace CoreTest;

namespace {

// Calls the core's C interface with good and bad arguments and checks both halves of a refusal:
// the value returned and the line sent to the log sink. The two table-driven tests run each bad
// call under a fresh LogCapture and compare what it holds with a line built by argumentLine(), or
// spelled out where the format differs. smallModel() supplies a valid moc and model, so that a
// refusal can be put down to the argument under test. The last test reads that same model back
// through the getters.
LoadedModel smallModel()
{
    Moc3Writer::Model description = emptyModel();
    description.parameters.push_back(parameter("ParamA", 0, 1, 0));
    description.parts.push_back({"Part", -1, true, true, {}, {500.0f}});
    description.artMeshes.push_back(mesh("Mesh", {{{0, 0}, {1, 0}, {0, 1}}}));
    description.artMeshes[0].triangleIndices = {0, 1, 2};
    // Has to follow the mesh, since the group lists the art meshes the description holds at the
    // time of the call.
    addRootGroup(description);
    return LoadedModel(description);
}

struct ArgumentCase
{
    const char* name;
    std::function<bool()> callFails; // makes the call, true when it returned its failure value
    std::string line;
};

// The reason brings its own end punctuation because the core's lines differ there: a wrong size
// ends with a full stop for mrlReviveMocInPlace and without one for mrlInitializeModelInPlace.
std::string argumentLine(const char* function, const char* reason)
{
    return std::string("[MRL] [E]") + function + ": " + reason + "\n";
}

} // namespace

TEST(CoreInterface, VersionIsFourZeroZero)
{
    EXPECT_EQ(mrlGetCoreVersion(), 0x04000000u);
}

TEST(CoreInterface, LogSinkIsProcessWide)
{
    // Holds as long as tests run earlier in this process have left no sink behind, so a capture
    // must not outlive its test.
    EXPECT_EQ(mrlGetLogSink(), nullptr);
    {
        LogCapture capture;
        EXPECT_NE(mrlGetLogSink(), nullptr);
        EXPECT_EQ(mrlGetDrawableCount(nullptr), -1);
        EXPECT_EQ(capture.lines(),
                  std::vector<std::string>{argumentLine("mrlGetDrawableCount", "\"model\" is invalid.")});
    }
    // Without a sink the failure values stay and nothing is reported.
    EXPECT_EQ(mrlGetLogSink(), nullptr);
    EXPECT_EQ(mrlGetDrawableCount(nullptr), -1);
    EXPECT_EQ(mrlReviveMocInPlace(nullptr, 64), nullptr);
}

TEST(CoreInterface, ArgumentChecks)
{
    LoadedModel loaded = smallModel();
    // Stops the test before the raw block is allocated, so this early return leaks nothing.
    ASSERT_TRUE(loaded.ok());
    const mrlMoc* moc = loaded.moc();
    const unsigned modelSize = mrlGetSizeofModel(moc);
    // The 64 spare bytes serve two calls: block + 8 with modelSize still ends inside the
    // allocation, and the last call passes modelSize + 64 as its size.
    auto* block = static_cast<std::uint8_t*>(allocateAligned(modelSize + 64, 64));
    // Static storage starts as zeros, so the version check finds no moc3 magic here. With 64-byte
    // alignment, mocBytes itself is a valid address, while mocBytes + 16 is a multiple of 16 but
    // not of 64 and still has 1024 bytes behind it.
    alignas(64) static std::uint8_t mocBytes[2048];
    mrlXY size{}, origin{};
    float ppu = 0;

    // The lambdas capture by reference, so they have to run while these locals live. Calls that
    // return void are followed by a comma and true, which leaves the log line as their check.
    // Sizes sit close to the limits: 1000 is not a multiple of 64 while 1024 is, and modelSize - 1
    // shows that mrlGetSizeofModel() gives the exact minimum. With origin and pixels per unit both
    // null, the origin line alone is expected, so checking stops at the first fault.
    const std::vector<ArgumentCase> cases = {
        {"revive: null", [&] { return !mrlReviveMocInPlace(nullptr, 1024); },
         argumentLine("mrlReviveMocInPlace", "\"address\" is null.")},
        {"revive: 16-aligned only", [&] { return !mrlReviveMocInPlace(mocBytes + 16, 1024); },
         argumentLine("mrlReviveMocInPlace", "\"address\" alignment is invalid.")},
        {"revive: size 1000", [&] { return !mrlReviveMocInPlace(mocBytes, 1000); },
         argumentLine("mrlReviveMocInPlace", "\"size\" is invalid.")},
        {"revive: size 0", [&] { return !mrlReviveMocInPlace(mocBytes, 0); },
         argumentLine("mrlReviveMocInPlace", "\"size\" is invalid.")},
        {"size of null moc", [&] { return mrlGetSizeofModel(nullptr) == 0; },
         argumentLine("mrlGetSizeofModel", "\"moc\" is invalid.")},
        {"initialize: null moc", [&] { return !mrlInitializeModelInPlace(nullptr, block, modelSize); },
         argumentLine("mrlInitializeModelInPlace", "\"moc\" is invalid.")},
        {"initialize: null address", [&] { return !mrlInitializeModelInPlace(moc, nullptr, modelSize); },
         argumentLine("mrlInitializeModelInPlace", "\"address\" is null.")},
        {"initialize: 8-aligned", [&] { return !mrlInitializeModelInPlace(moc, block + 8, modelSize); },
         argumentLine("mrlInitializeModelInPlace", "\"address\" alignment is invalid.")},
        {"initialize: one byte short", [&] { return !mrlInitializeModelInPlace(moc, block, modelSize - 1); },
         argumentLine("mrlInitializeModelInPlace", "\"size\" is invalid")},
        {"moc version: null", [&] { return mrlGetMocVersion(nullptr, 64) == 0; },
         argumentLine("mrlGetMocVersion", "\"address\" is null.")},
        {"moc version: no magic", [&] { return mrlGetMocVersion(mocBytes, 64) == 0; },
         "[MRL] [E]mrlGetMocVersion is failed. Corrupted moc3 file.\n"},
        {"canvas: null model", [&] { return (mrlReadCanvasInfo(nullptr, &size, &origin, &ppu), true); },
         argumentLine("mrlReadCanvasInfo", "\"model\" is invalid.")},
        {"canvas: null size", [&] { return (mrlReadCanvasInfo(loaded.model(), nullptr, &origin, &ppu), true); },
         argumentLine("mrlReadCanvasInfo", "\"outSizeInPixels\" is null.")},
        {"canvas: null origin", [&] { return (mrlReadCanvasInfo(loaded.model(), &size, nullptr, nullptr), true); },
         argumentLine("mrlReadCanvasInfo", "\"outOriginInPixels\" is null.")},
        {"canvas: null pixels per unit",
         [&] { return (mrlReadCanvasInfo(loaded.model(), &size, &origin, nullptr), true); },
         argumentLine("mrlReadCanvasInfo", "\"outPixelsPerUnit\" is null.")},
        {"update: null", [&] { return (mrlUpdateModel(nullptr), true); },
         argumentLine("mrlUpdateModel", "\"model\" is invalid.")},
    };
    for (const ArgumentCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        EXPECT_TRUE(c.callFails());
        EXPECT_EQ(capture.lines(), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(size.X, 0.0f); // nothing written by the refused canvas reads
    EXPECT_EQ(ppu, 0.0f);

    // A larger block than needed is fine.
    EXPECT_NE(mrlInitializeModelInPlace(moc, block, modelSize + 64), nullptr);
    // LoadedModel does not own this block, so it is released by hand, after the last call that
    // uses it.
    freeAligned(block);
}

TEST(CoreInterface, ModelGettersRefuseNull)
{
    using Getter = std::function<bool()>;
    // The string serves twice, as trace label and as the function name expected in the log line,
    // so it must match the called function letter for letter. The count getters fail with -1, as 0
    // is a valid count, and the array getters with a null pointer.
    const std::vector<std::pair<const char*, Getter>> getters = {
        {"mrlGetParameterCount", [] { return mrlGetParameterCount(nullptr) == -1; }},
        {"mrlGetPartCount", [] { return mrlGetPartCount(nullptr) == -1; }},
        {"mrlGetDrawableCount", [] { return mrlGetDrawableCount(nullptr) == -1; }},
        {"mrlGetParameterIds", [] { return !mrlGetParameterIds(nullptr); }},
        {"mrlGetParameterMinimumValues", [] { return !mrlGetParameterMinimumValues(nullptr); }},
        {"mrlGetParameterMaximumValues", [] { return !mrlGetParameterMaximumValues(nullptr); }},
        {"mrlGetParameterDefaultValues", [] { return !mrlGetParameterDefaultValues(nullptr); }},
        {"mrlGetParameterValues", [] { return !mrlGetParameterValues(nullptr); }},
        {"mrlGetPartIds", [] { return !mrlGetPartIds(nullptr); }},
        {"mrlGetPartOpacities", [] { return !mrlGetPartOpacities(nullptr); }},
        {"mrlGetDrawableIds", [] { return !mrlGetDrawableIds(nullptr); }},
        {"mrlGetDrawableConstantFlags", [] { return !mrlGetDrawableConstantFlags(nullptr); }},
        {"mrlGetDrawableDynamicFlags", [] { return !mrlGetDrawableDynamicFlags(nullptr); }},
        {"mrlGetDrawableTextureIndices", [] { return !mrlGetDrawableTextureIndices(nullptr); }},
        {"mrlGetDrawableDrawOrders", [] { return !mrlGetDrawableDrawOrders(nullptr); }},
        {"mrlGetDrawableRenderOrders", [] { return !mrlGetDrawableRenderOrders(nullptr); }},
        {"mrlGetDrawableOpacities", [] { return !mrlGetDrawableOpacities(nullptr); }},
        {"mrlGetDrawableMaskCounts", [] { return !mrlGetDrawableMaskCounts(nullptr); }},
        {"mrlGetDrawableMasks", [] { return !mrlGetDrawableMasks(nullptr); }},
        {"mrlGetDrawableVertexCounts", [] { return !mrlGetDrawableVertexCounts(nullptr); }},
        {"mrlGetDrawableVertexPositions", [] { return !mrlGetDrawableVertexPositions(nullptr); }},
        {"mrlGetDrawableVertexUvs", [] { return !mrlGetDrawableVertexUvs(nullptr); }},
        {"mrlGetDrawableIndexCounts", [] { return !mrlGetDrawableIndexCounts(nullptr); }},
        {"mrlGetDrawableIndices", [] { return !mrlGetDrawableIndices(nullptr); }},
    };
    for (const auto& [function, fails] : getters) {
        SCOPED_TRACE(function);
        LogCapture capture;
        EXPECT_TRUE(fails());
        EXPECT_EQ(capture.lines(), std::vector<std::string>{argumentLine(function, "\"model\" is invalid.")});
    }
}

TEST(CoreInterface, ArraysOfAnInitialisedModel)
{
    LoadedModel loaded = smallModel();
    ASSERT_TRUE(loaded.ok());
    mrlModel* model = loaded.model();
    EXPECT_EQ(mrlGetParameterCount(model), 1);
    EXPECT_STREQ(mrlGetParameterIds(model)[0], "ParamA");
    EXPECT_EQ(mrlGetPartCount(model), 1);
    EXPECT_STREQ(mrlGetPartIds(model)[0], "Part");
    EXPECT_EQ(mrlGetDrawableCount(model), 1);
    EXPECT_STREQ(mrlGetDrawableIds(model)[0], "Mesh");
    // Counts indices, not triangles: the single triangle 0, 1, 2 gives 3.
    EXPECT_EQ(mrlGetDrawableIndexCounts(model)[0], 3);
    // The position array must start on a 16-byte boundary, which aligned SSE loads and stores
    // require.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(mrlGetDrawableVertexPositions(model)[0]) % 16, 0u);

    mrlXY size{}, origin{};
    float pixelsPerUnit = 0;
    // smallModel() sets no canvas, so the size, origin and scale expected below are the ones
    // emptyModel() puts in the description.
    mrlReadCanvasInfo(model, &size, &origin, &pixelsPerUnit);
    EXPECT_EQ(size.X, 1000.0f);
    EXPECT_EQ(size.Y, 1200.0f);
    EXPECT_EQ(origin.X, 50.0f);
    EXPECT_EQ(origin.Y, 60.0f);
    EXPECT_EQ(pixelsPerUnit, 100.0f);
}
