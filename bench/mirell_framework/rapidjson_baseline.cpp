#include "rapidjson_baseline.h"

#include <rapidjson/document.h>

#include <cstring>
#include <memory>

namespace AnimationBench {
namespace {

// The allocator the library's pools and parse stack take their blocks from. Its
// Free is static in the library's interface, so the counting allocator is reached
// through one pointer set before each parse.
CountingAllocator* countingHeap = nullptr;

class CountedBlocks
{
public:
    static const bool kNeedFree = true;
    void* Malloc(std::size_t size) { return size ? countingHeap->Allocate(size) : nullptr; }
    void* Realloc(void* memory, std::size_t oldSize, std::size_t newSize)
    {
        if (newSize == 0) {
            Free(memory);
            return nullptr;
        }
        void* moved = Malloc(newSize);
        if (moved && memory)
            std::memcpy(moved, memory, oldSize < newSize ? oldSize : newSize);
        Free(memory);
        return moved;
    }
    static void Free(void* memory) { countingHeap->Deallocate(memory); }
};

using Document =
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<CountedBlocks>, CountedBlocks>;

} // namespace

class RapidjsonDocument : public Document
{
};

RapidjsonDocument* parseWithRapidjson(const std::string& text, CountingAllocator& allocator)
{
    countingHeap = &allocator;
    auto document = std::make_unique<RapidjsonDocument>();
    document->Parse(text.data(), text.size());
    return document->HasParseError() ? nullptr : document.release();
}

void deleteRapidjsonDocument(RapidjsonDocument* document)
{
    delete document;
}

} // namespace AnimationBench
