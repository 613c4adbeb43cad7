// The flat interface: argument checks in their fixed order, then the work.

#include "initialize.h"
#include "instance.h"
#include "instance_layout.h"
#include "log.h"
#include "moc_sections.h"
#include "revive.h"
#include "update.h"
#include "version.h"

#include <cstring>

namespace Pelora::Mirell::Core {
namespace {

constexpr const char* nullAddress = "\"address\" is null.";
constexpr const char* badAlignment = "\"address\" alignment is invalid.";
constexpr const char* invalidModel = "\"model\" is invalid.";
constexpr const char* invalidMoc = "\"moc\" is invalid.";

// `unit` must not be 0. A `value` of 0 passes for each unit, so callers that refuse 0 test for it
// themselves.
bool isMultipleOf(std::uintptr_t value, std::uintptr_t unit)
{
    return value % unit == 0;
}

// Most getters take a model and fail alike: one line and the failure value.
#define MRL_REQUIRE_MODEL(function, failure)                                                                           \
    if (!model) {                                                                                                      \
        logArgumentError(function, invalidModel);                                                                      \
        return failure;                                                                                                \
    }

// Getters built on this read data of the moc the instance was made from, while those using
// instanceOf directly read the model's own arrays. The moc therefore has to stay in place as long
// as the model is used.
MocSections sectionsOf(const mrlModel* model)
{
    return MocSections(instanceOf(model)->moc);
}

} // namespace

extern "C" {

unsigned int mrlGetCoreVersion(void)
{
    return coreVersion;
}

// Works on raw file bytes, before any revival. The size is not consulted, so the buffer must reach
// at least past the magic and the version byte. A result of 0 means failure.
unsigned int mrlGetMocVersion(const void* address, unsigned int /*size*/)
{
    if (!address) {
        logArgumentError("mrlGetMocVersion", nullAddress);
        return 0;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(address);
    // The magic is tested first so that a byte from unrelated data is not reported as a version.
    if (std::memcmp(bytes + Moc3::magicOffset, "MOC3", 4) != 0) {
        logMessage("[MRL] [E]mrlGetMocVersion is failed. Corrupted moc3 file.\n");
        return 0;
    }
    // The version is a single byte, so it reads the same in either byte order.
    return bytes[Moc3::versionOffset];
}

// Checks run from address to alignment to size, and the first failure is the one logged. The
// buffer is handed on as writable memory, so it cannot be a read-only copy of the file.
mrlMoc* mrlReviveMocInPlace(void* address, unsigned int size)
{
    const char* function = "mrlReviveMocInPlace";
    if (!address) {
        logArgumentError(function, nullAddress);
        return nullptr;
    }
    if (!isMultipleOf(reinterpret_cast<std::uintptr_t>(address), mrlMocAlignment)) {
        logArgumentError(function, badAlignment);
        return nullptr;
    }
    // Zero is a multiple of every alignment and needs its own test.
    if (size == 0 || !isMultipleOf(size, mrlMocAlignment)) {
        logArgumentError(function, "\"size\" is invalid.");
        return nullptr;
    }
    return reviveMoc(static_cast<std::uint8_t*>(address), size);
}

unsigned int mrlGetSizeofModel(const mrlMoc* moc)
{
    if (!moc) {
        logArgumentError("mrlGetSizeofModel", invalidMoc);
        return 0;
    }
    // With a null base the layout is used for its size alone. mrlInitializeModelInPlace makes the
    // same call, so a buffer of the size returned here passes its check.
    return static_cast<unsigned int>(layoutInstance(MocSections(moc), nullptr));
}

// The moc is checked before anything else because the size check has to read it. The model is
// built inside the caller's buffer, which must outlive it.
mrlModel* mrlInitializeModelInPlace(const mrlMoc* moc, void* address, unsigned int size)
{
    const char* function = "mrlInitializeModelInPlace";
    if (!moc) {
        logArgumentError(function, invalidMoc);
        return nullptr;
    }
    if (!address) {
        logArgumentError(function, nullAddress);
        return nullptr;
    }
    if (!isMultipleOf(reinterpret_cast<std::uintptr_t>(address), mrlModelAlignment)) {
        logArgumentError(function, badAlignment);
        return nullptr;
    }
    // A larger buffer is accepted, and unlike the moc's size this one need not be a multiple of
    // the alignment.
    if (size < layoutInstance(MocSections(moc), nullptr)) {
        logArgumentError(function, "\"size\" is invalid");
        return nullptr;
    }
    return reinterpret_cast<mrlModel*>(initializeInstance(moc, static_cast<std::uint8_t*>(address), size));
}

void mrlUpdateModel(mrlModel* model)
{
    // The empty second argument makes the macro expand to a plain `return ;`, as a void function
    // needs.
    MRL_REQUIRE_MODEL("mrlUpdateModel", );
    updateInstance(*instanceOf(model));
}

void mrlReadCanvasInfo(const mrlModel* model, mrlXY* outSizeInPixels, mrlXY* outOriginInPixels, float* outPixelsPerUnit)
{
    const char* function = "mrlReadCanvasInfo";
    MRL_REQUIRE_MODEL(function, );
    // The three outputs are checked before the first write, so a failed call leaves them all
    // unchanged.
    if (!outSizeInPixels) {
        logArgumentError(function, "\"outSizeInPixels\" is null.");
        return;
    }
    if (!outOriginInPixels) {
        logArgumentError(function, "\"outOriginInPixels\" is null.");
        return;
    }
    if (!outPixelsPerUnit) {
        logArgumentError(function, "\"outPixelsPerUnit\" is null.");
        return;
    }
    const float* canvas = sectionsOf(model).canvas();
    *outSizeInPixels = {canvas[Moc3::Width], canvas[Moc3::Height]};
    *outOriginInPixels = {canvas[Moc3::OriginX], canvas[Moc3::OriginY]};
    *outPixelsPerUnit = canvas[Moc3::PixelsPerUnit];
}

int mrlGetParameterCount(const mrlModel* model)
{
    // Counts fail with -1 because 0 is a valid count for an empty model.
    MRL_REQUIRE_MODEL("mrlGetParameterCount", -1);
    return instanceOf(model)->counts.parameters;
}

// The return type has no const on the pointer array itself, hence mutableGet on a const model. The
// array should still be treated as read-only, since it belongs to the moc.
const char** mrlGetParameterIds(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetParameterIds", nullptr);
    return sectionsOf(model).mutableGet<const char*>(Moc3::ParameterRuntimeIds);
}

const float* mrlGetParameterMinimumValues(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetParameterMinimumValues", nullptr);
    return sectionsOf(model).get<float>(Moc3::ParameterMinimumValues);
}

const float* mrlGetParameterMaximumValues(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetParameterMaximumValues", nullptr);
    return sectionsOf(model).get<float>(Moc3::ParameterMaximumValues);
}

const float* mrlGetParameterDefaultValues(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetParameterDefaultValues", nullptr);
    return sectionsOf(model).get<float>(Moc3::ParameterDefaultValues);
}

// Hands out the live array, so callers set parameters by writing through the pointer. Nothing here
// compares what they write with the minimum and maximum values.
float* mrlGetParameterValues(mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetParameterValues", nullptr);
    return instanceOf(model)->parameters.values;
}

int mrlGetPartCount(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetPartCount", -1);
    return instanceOf(model)->counts.parts;
}

const char** mrlGetPartIds(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetPartIds", nullptr);
    return sectionsOf(model).mutableGet<const char*>(Moc3::PartRuntimeIds);
}

// Also a live array for the caller to write. clampPartOpacities works on this same array, so a
// written 1.5 reads back as 1 once that stage has run.
float* mrlGetPartOpacities(mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetPartOpacities", nullptr);
    return instanceOf(model)->parts.ownOpacities;
}

// Drawables are the art meshes under their public name; this count is the length of the
// per-drawable arrays returned below.
int mrlGetDrawableCount(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableCount", -1);
    return instanceOf(model)->counts.artMeshes;
}

const char** mrlGetDrawableIds(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableIds", nullptr);
    return sectionsOf(model).mutableGet<const char*>(Moc3::ArtMeshRuntimeIds);
}

const unsigned char* mrlGetDrawableConstantFlags(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableConstantFlags", nullptr);
    return sectionsOf(model).get<unsigned char>(Moc3::ArtMeshConstantFlags);
}

// Dynamic flags live in the instance and can differ between models of one moc, whereas the
// constant flags come from the moc.
const unsigned char* mrlGetDrawableDynamicFlags(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableDynamicFlags", nullptr);
    return instanceOf(model)->artMeshes.dynamicFlags;
}

const int* mrlGetDrawableTextureIndices(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableTextureIndices", nullptr);
    return sectionsOf(model).get<int>(Moc3::ArtMeshTextureIndices);
}

// Filled by updateArtMeshes, which skips disabled meshes, so their entries keep an earlier value.
// Render orders are a separate array.
const int* mrlGetDrawableDrawOrders(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableDrawOrders", nullptr);
    return instanceOf(model)->artMeshes.drawOrders;
}

const int* mrlGetDrawableRenderOrders(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableRenderOrders", nullptr);
    return instanceOf(model)->artMeshes.renderOrders;
}

// As with draw orders, updateArtMeshes does not refresh the entry of a disabled mesh.
const float* mrlGetDrawableOpacities(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableOpacities", nullptr);
    return instanceOf(model)->artMeshes.opacities;
}

const int* mrlGetDrawableMaskCounts(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableMaskCounts", nullptr);
    return sectionsOf(model).get<int>(Moc3::ArtMeshMaskCounts);
}

// One pointer per drawable; the matching entry of mrlGetDrawableMaskCounts gives the length of its
// list, which has no terminator to rely on.
const int** mrlGetDrawableMasks(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableMasks", nullptr);
    return sectionsOf(model).mutableGet<const int*>(Moc3::ArtMeshRuntimeMasks);
}

const int* mrlGetDrawableVertexCounts(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableVertexCounts", nullptr);
    return sectionsOf(model).get<int>(Moc3::ArtMeshVertexCounts);
}

const mrlXY** mrlGetDrawableVertexPositions(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableVertexPositions", nullptr);
    // C++ does not convert `mrlXY**` to `const mrlXY**` implicitly, so the cast adds the const
    // that keeps callers from writing to the points.
    return const_cast<const mrlXY**>(instanceOf(model)->artMeshes.positions);
}

const mrlXY** mrlGetDrawableVertexUvs(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableVertexUvs", nullptr);
    return sectionsOf(model).mutableGet<const mrlXY*>(Moc3::ArtMeshRuntimeUvs);
}

const int* mrlGetDrawableIndexCounts(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableIndexCounts", nullptr);
    return sectionsOf(model).get<int>(Moc3::ArtMeshIndexCounts);
}

// One pointer per drawable, to be read together with mrlGetDrawableIndexCounts.
const unsigned short** mrlGetDrawableIndices(const mrlModel* model)
{
    MRL_REQUIRE_MODEL("mrlGetDrawableIndices", nullptr);
    return sectionsOf(model).mutableGet<const unsigned short*>(Moc3::ArtMeshRuntimeIndices);
}

} // extern "C"

} // namespace Pelora::Mirell::Core
