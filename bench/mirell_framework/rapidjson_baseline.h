#pragma once

// The baseline of the JSON reader's benchmarks: a DOM parse of the same bytes by a
// general JSON library, with every byte it takes from the heap counted.

#include "counting_allocator.h"

#include <string>

namespace AnimationBench {

class RapidjsonDocument;

// The parsed document of `text`, its memory counted by `allocator`, or null when
// the text does not parse.
RapidjsonDocument* parseWithRapidjson(const std::string& text, CountingAllocator& allocator);
void deleteRapidjsonDocument(RapidjsonDocument* document);

} // namespace AnimationBench
