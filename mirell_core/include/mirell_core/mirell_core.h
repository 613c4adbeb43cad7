#pragma once

// The model core's flat interface. A moc3 file is revived in place in a caller
// buffer; model instances live in caller blocks; updates turn parameter values
// into drawable geometry, opacities, orders and flags. Nothing here allocates,
// throws or takes ownership. Failed argument checks log one line and return the
// failure value.

#include <cstdint>

namespace Pelora::Mirell::Core {

extern "C" {

struct mrlMoc;   // the revived moc3 bytes themselves
struct mrlModel; // the start of a caller's instance block

struct mrlXY
{
    float X;
    float Y;
};

typedef void (*mrlLogSink)(const char* message);

enum : unsigned int {
    mrlMocAlignment = 64,
    mrlModelAlignment = 16,
};

// Constant drawable flags, from the moc3 file.
enum : unsigned char {
    mrlFlagBlendAdd = 1 << 0,
    mrlFlagBlendMultiply = 1 << 1,
    mrlFlagDoubleSided = 1 << 2,
    mrlFlagInvertedMask = 1 << 3,
};

// Dynamic drawable flags, written by every update.
enum : unsigned char {
    mrlFlagVisible = 1 << 0,
    mrlFlagVisibilityChanged = 1 << 1,
    mrlFlagOpacityChanged = 1 << 2,
    mrlFlagDrawOrderChanged = 1 << 3,
    mrlFlagRenderOrderChanged = 1 << 4,
    mrlFlagPositionsChanged = 1 << 5,
};

unsigned int mrlGetCoreVersion(void);
mrlLogSink mrlGetLogSink(void);
void mrlSetLogSink(mrlLogSink sink);

unsigned int mrlGetMocVersion(const void* address, unsigned int size);
mrlMoc* mrlReviveMocInPlace(void* address, unsigned int size);

unsigned int mrlGetSizeofModel(const mrlMoc* moc);
mrlModel* mrlInitializeModelInPlace(const mrlMoc* moc, void* address, unsigned int size);
void mrlUpdateModel(mrlModel* model);
void mrlReadCanvasInfo(const mrlModel* model, mrlXY* outSizeInPixels, mrlXY* outOriginInPixels,
                       float* outPixelsPerUnit);

int mrlGetParameterCount(const mrlModel* model);
const char** mrlGetParameterIds(const mrlModel* model);
const float* mrlGetParameterMinimumValues(const mrlModel* model);
const float* mrlGetParameterMaximumValues(const mrlModel* model);
const float* mrlGetParameterDefaultValues(const mrlModel* model);
float* mrlGetParameterValues(mrlModel* model);

int mrlGetPartCount(const mrlModel* model);
const char** mrlGetPartIds(const mrlModel* model);
float* mrlGetPartOpacities(mrlModel* model);

int mrlGetDrawableCount(const mrlModel* model);
const char** mrlGetDrawableIds(const mrlModel* model);
const unsigned char* mrlGetDrawableConstantFlags(const mrlModel* model);
const unsigned char* mrlGetDrawableDynamicFlags(const mrlModel* model);
const int* mrlGetDrawableTextureIndices(const mrlModel* model);
const int* mrlGetDrawableDrawOrders(const mrlModel* model);
const int* mrlGetDrawableRenderOrders(const mrlModel* model);
const float* mrlGetDrawableOpacities(const mrlModel* model);
const int* mrlGetDrawableMaskCounts(const mrlModel* model);
const int** mrlGetDrawableMasks(const mrlModel* model);
const int* mrlGetDrawableVertexCounts(const mrlModel* model);
const mrlXY** mrlGetDrawableVertexPositions(const mrlModel* model);
const mrlXY** mrlGetDrawableVertexUvs(const mrlModel* model);
const int* mrlGetDrawableIndexCounts(const mrlModel* model);
const unsigned short** mrlGetDrawableIndices(const mrlModel* model);

} // extern "C"

} // namespace Pelora::Mirell::Core
