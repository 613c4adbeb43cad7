#pragma once

// The model core's flat interface. A moc3 file is revived in place in a caller
// buffer; model instances live in caller blocks; updates turn parameter values
// into drawable geometry, opacities, orders and flags. Nothing here allocates,
// throws or takes ownership. Failed argument checks log one line and return the
// failure value; a non-null handle is trusted to be what its type says.
//
// Order of use: revive the moc once, ask the instance size, initialise one or
// more instances in their own blocks, then per frame write parameter values and
// part opacities, call mrlUpdateModel and read the drawable arrays.
// Threads: nothing writes a moc after revival, so instances on different
// threads may share it; an instance must not be updated while another thread
// uses its arrays. The core takes no locks.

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

// ---- Version and logging ----------------------------------------------------

// The core's version: major in bits 31..24, minor in 23..16, patch in 15..0
// (4.0.0 is 0x04000000). Cannot fail.
unsigned int mrlGetCoreVersion(void);

// The installed log sink, or null when none is. Cannot fail.
mrlLogSink mrlGetLogSink(void);

// Installs the one process-wide log sink; null silences the core. The sink
// receives every message of every level ("[MRL] [E]" errors, "[MRL] [W]"
// warnings), each formatted into 256 bytes (longer text is cut, always
// NUL-terminated, usually ending in "\n"), on the calling thread; the text is
// valid only during the call. With no sink nothing is formatted.
// The pointer is not guarded: install the sink before other threads use the
// core. Cannot fail.
void mrlSetLogSink(mrlLogSink sink);

// ---- moc3 bytes ---------------------------------------------------------------

// Returns the format version byte (byte 4) of moc3 bytes, also one above what
// revival accepts. `size` is ignored: at least the first 5 bytes must be
// readable. Reads only; needs no alignment.
// Failure: 0, one error line, when `address` is null or the bytes do not start
// with "MOC3". A version byte of 0 (read like version 1) also returns 0.
unsigned int mrlGetMocVersion(const void* address, unsigned int size);

// Revives a whole moc3 file in place and returns the buffer as the moc handle
// (the same address).
// Buffer: `address` a multiple of mrlMocAlignment (64); `size` non-zero, a
// multiple of 64 and covering the whole file (pad the tail with any bytes).
// Revival writes into the buffer, once and for good:
//  - a file in the other byte order is turned into the host's order and its
//    endian flag byte (byte 5) is set to the host's (0 on little-endian);
//  - the address table at bytes 704 to 1519 receives the address of every one
//    of the 102 sections, whatever the file's version (one native pointer in
//    each 8-byte entry: buffer start + offset; a section the version does not use
//    is never read through it), and the per-object runtime sections receive the
//    addresses of ids, UVs, triangle indices and masks;
//  - when bit 0 of the canvas flags is clear, every triangle's winding is
//    reversed and every V coordinate becomes 1 - V.
// So revive a buffer only once, and never move, copy or save it afterwards: it
// now holds absolute addresses into itself. The buffer must stay where it is
// until every instance made from it, and every array handed out for it, is no
// longer used; the caller frees it.
// Each call that passes the argument checks writes the version banner line to
// standard output, whatever the outcome.
// Failure: null and one error line. A null or misaligned address, a bad size,
// a missing "MOC3" magic, a version above 3 or sections lying outside the
// buffer, over its tables or over each other leave the buffer unchanged. Other
// malformations (indices or counts that leave their tables, parents after
// children, ...) are found after the byte order and the address table have
// been written: reload the file before any further attempt.
mrlMoc* mrlReviveMocInPlace(void* address, unsigned int size);

// ---- Model instances ----------------------------------------------------------

// Bytes one instance of `moc` needs (always above 0). `moc` must be a revived
// moc; only null is detected.
// Failure: 0 and one error line when `moc` is null.
unsigned int mrlGetSizeofModel(const mrlMoc* moc);

// Builds an instance of `moc` in the caller's block and evaluates it once, so
// every drawable array already holds the values for the default parameters.
// Returns the block as the model handle (the same address).
// Block: `address` a multiple of mrlModelAlignment (16); `size` at least
// mrlGetSizeofModel(moc), larger is accepted. All `size` bytes are zeroed and
// then used. Any number of instances may come from one moc; they share nothing
// mutable. There is no teardown: the caller frees the block, after which the
// handle and every array it handed out are dead. The moc must outlive it.
// Failure: null and one error line (null moc or address, misalignment, a block
// too small); nothing is written.
mrlModel* mrlInitializeModelInPlace(const mrlMoc* moc, void* address, unsigned int size);

// Turns the instance's parameter values and part opacities into the drawable
// outputs. Parameter values outside their range are clamped and written back
// into the value array (a NaN becomes the minimum); repeating parameters wrap
// for the evaluation and keep the written value. Problems met during an update
// (an unknown deformer type) are logged and the update goes on.
// Failure: nothing is updated and one error line is logged when `model` is null.
void mrlUpdateModel(mrlModel* model);

// Writes the canvas width and height and its origin (in pixels) and the pixels
// per unit.
// Failure: nothing is written and one error line names the first null argument.
void mrlReadCanvasInfo(const mrlModel* model, mrlXY* outSizeInPixels, mrlXY* outOriginInPixels,
                       float* outPixelsPerUnit);

// ---- Arrays handed out ----------------------------------------------------------
//
// The counts give the length of every array of their kind. Each getter returns
// a pointer either into the moc buffer (shared by all its instances, valid while
// the buffer lives) or into the instance block (valid while the block lives);
// the pointers never move, so they may be kept. Only the parameter values and
// the part opacities may be written; every other array is read-only, even where
// its element type is not const (the id arrays). Apart from the caller's own
// writes, instance arrays change only inside mrlInitializeModelInPlace and
// mrlUpdateModel.
// Failure, for every function below: -1 (counts) or null (arrays), and one
// error line, when `model` is null. A non-null handle is never checked.
//
// Ids are NUL-terminated and at most 63 characters long.

int mrlGetParameterCount(const mrlModel* model);
const char** mrlGetParameterIds(const mrlModel* model);           // moc
const float* mrlGetParameterMinimumValues(const mrlModel* model); // moc
const float* mrlGetParameterMaximumValues(const mrlModel* model); // moc
const float* mrlGetParameterDefaultValues(const mrlModel* model); // moc
// Instance, writable: this is how parameters are set; the next update reads it.
float* mrlGetParameterValues(mrlModel* model);

int mrlGetPartCount(const mrlModel* model);
const char** mrlGetPartIds(const mrlModel* model); // moc
// Instance, writable: each part's own opacity (1 for parts visible in the file,
// else 0, after initialisation); the next update reads it.
float* mrlGetPartOpacities(mrlModel* model);

int mrlGetDrawableCount(const mrlModel* model);
const char** mrlGetDrawableIds(const mrlModel* model);                   // moc
const unsigned char* mrlGetDrawableConstantFlags(const mrlModel* model); // moc: mrlFlagBlend..., ...
// Instance: mrlFlagVisible is rewritten by every update. The change bits are
// all set by the update inside initialisation and never cleared afterwards, so
// they tell nothing after the first frame.
const unsigned char* mrlGetDrawableDynamicFlags(const mrlModel* model);
const int* mrlGetDrawableTextureIndices(const mrlModel* model); // moc
const int* mrlGetDrawableDrawOrders(const mrlModel* model);     // instance
const int* mrlGetDrawableRenderOrders(const mrlModel* model);   // instance: higher is drawn later, on top
const float* mrlGetDrawableOpacities(const mrlModel* model);    // instance
const int* mrlGetDrawableMaskCounts(const mrlModel* model);     // moc
// Moc: per drawable, the drawable indices of its masks (mask count of them).
const int** mrlGetDrawableMasks(const mrlModel* model);
const int* mrlGetDrawableVertexCounts(const mrlModel* model); // moc
// Instance: per drawable, vertex count positions, each array 16-byte aligned.
// Y is negated when bit 0 of the canvas flags is clear.
const mrlXY** mrlGetDrawableVertexPositions(const mrlModel* model);
// Moc: per drawable, vertex count UVs (V already mirrored by revival when bit 0
// of the canvas flags is clear).
const mrlXY** mrlGetDrawableVertexUvs(const mrlModel* model);
const int* mrlGetDrawableIndexCounts(const mrlModel* model); // moc: a multiple of 3
// Moc: per drawable, index count triangle vertex indices, each below the
// drawable's vertex count.
const unsigned short** mrlGetDrawableIndices(const mrlModel* model);

} // extern "C"

} // namespace Pelora::Mirell::Core
