/*
 * Checks the ids, indices and spans in a moc's sections, so that code building an instance can
 * follow them without testing each one again. The checks go from shared tables to the objects that
 * use them, because later checks index with values that earlier ones have bounded: keyform counts
 * need sound binding lists, and glue needs the art meshes' vertex counts. The first problem ends
 * the run and is returned as text; null means none was found. The table counts and the section
 * addresses are taken as given and must be settled beforehand.
 */
#include "moc_validation.h"

#include "instance_layout.h"

#include <cstring>
#include <utility>

namespace Pelora::Mirell::Core {
namespace {

using namespace Moc3;

// The upper end is excluded, so a table's count can be passed as it is. Callers pass -1 as the
// lower end where an index may also mean none.
bool inRange(std::int64_t value, std::int64_t low, std::int64_t highExclusive)
{
    return value >= low && value < highExclusive;
}

// The parameters are 64 bits wide, so adding two 32-bit values cannot overflow. The end may touch
// the pool size: begin 6 with count 4 fits a pool of 10, and so does an empty span at 10.
bool spanInside(std::int64_t begin, std::int64_t count, std::int64_t poolSize)
{
    return begin >= 0 && count >= 0 && begin + count <= poolSize;
}

// An empty table passes, so families without objects need no special case.
bool allInRange(const std::int32_t* values, int count, std::int64_t low, std::int64_t highExclusive)
{
    for (int i = 0; i < count; ++i) {
        if (!inRange(values[i], low, highExclusive))
            return false;
    }
    return true;
}

// Every parent index is -1 or an earlier object of the same table.
bool parentsComeFirst(const std::int32_t* parents, int count)
{
    // Object 0 can only have -1. As each parent has a smaller index than its child, the links
    // cannot form a cycle, and a single forward pass meets parents before their children.
    for (int i = 0; i < count; ++i) {
        if (!inRange(parents[i], -1, i))
            return false;
    }
    return true;
}

// Keeps a reference to the sections, which must outlive it. Each check returns null or a string
// literal and changes nothing.
class Validator
{
public:
    explicit Validator(const MocSections& moc)
        : m(moc)
    {
    }

    // A check may rely on what the ones above it have established, so the order is part of their
    // correctness. Moving one ahead of checkBindings, for example, would make keyformsOf follow
    // list and pool indices that nobody has tested.
    const char* run()
    {
        if (const char* problem = checkIds())
            return problem;
        if (const char* problem = checkBindings())
            return problem;
        if (const char* problem = checkParts())
            return problem;
        if (const char* problem = checkDeformers())
            return problem;
        if (const char* problem = checkArtMeshes())
            return problem;
        if (const char* problem = checkDrawOrderGroups())
            return problem;
        if (const char* problem = checkGlue())
            return problem;
        // Without a block the layout only adds up sizes. It shifts by the binding counts and
        // multiplies by the vertex counts, so it can run only once both are known to be in range.
        if (layoutInstance(m, nullptr) > largestInstanceSize)
            return "a model instance would be too large";
        return nullptr;
    }

private:
    int count(CountEntry entry) const { return m.count(entry); }
    const std::int32_t* ints(Section section) const { return m.get<std::int32_t>(section); }

    // Ids are read as C strings: each slot must end within its 64 bytes.
    const char* checkIds() const
    {
        for (const auto& [section, entry] :
             {std::pair{PartIds, PartCount}, std::pair{DeformerIds, DeformerCount}, std::pair{ArtMeshIds, ArtMeshCount},
              std::pair{ParameterIds, ParameterCount}, std::pair{GlueIds, GlueCount}}) {
            const char* ids = m.get<char>(section);
            for (int i = 0; i < count(entry); ++i) {
                // The search is limited to one slot, so a missing terminator is not hidden by a
                // zero in the next id. An id has room for 63 characters and its terminator.
                if (!std::memchr(ids + idSize * std::size_t(i), '\0', idSize))
                    return "an id is not terminated within its slot";
            }
        }
        return nullptr;
    }

    // Follows the links from parameters to bindings, from bindings to keys, and from binding lists
    // through the index pool back to bindings.
    const char* checkBindings()
    {
        const std::int32_t* begins = ints(ParameterBindingBeginIndices);
        const std::int32_t* counts = ints(ParameterBindingCounts);
        for (int i = 0; i < count(ParameterCount); ++i) {
            if (!spanInside(begins[i], counts[i], count(BindingCount)))
                return "parameter bindings lie outside the binding table";
        }
        const std::int32_t* keyBegins = ints(BindingKeyBeginIndices);
        const std::int32_t* keyCounts = ints(BindingKeyCounts);
        for (int i = 0; i < count(BindingCount); ++i) {
            if (!spanInside(keyBegins[i], keyCounts[i], count(KeyCount)))
                return "binding keys lie outside the key pool";
        }
        const std::int32_t* listBegins = ints(BindingListBeginIndices);
        const std::int32_t* listCounts = ints(BindingListCounts);
        for (int i = 0; i < count(BindingListCount); ++i) {
            if (!spanInside(listBegins[i], listCounts[i], count(BindingIndexCount)))
                return "a binding list lies outside the binding index pool";
            // The list's capacity is 2 to the power of this count in a 32-bit integer, so the
            // count has to be bounded before anything shifts by it. Negative counts were already
            // refused by the span test.
            if (listCounts[i] > largestBindingListCount)
                return "a binding list holds too many bindings";
        }
        // The pool is checked as a whole instead of list by list. That covers each list, since all
        // of them were just found to lie inside it.
        if (!allInRange(ints(BindingIndexPool), count(BindingIndexCount), 0, count(BindingCount)))
            return "a binding index lies outside the binding table";
        return nullptr;
    }

    // Keyforms an object's binding list addresses: the product of its key counts.
    std::int64_t keyformsOf(std::int32_t list) const
    {
        const std::int32_t* pool = ints(BindingIndexPool) + ints(BindingListBeginIndices)[list];
        const std::int32_t* keyCounts = ints(BindingKeyCounts);
        std::int64_t product = 1;
        for (int b = 0; b < ints(BindingListCounts)[list]; ++b) {
            const std::int64_t keys = keyCounts[pool[b]];
            // A binding with no key or one key offers no choice and counts as 1. Key counts of 3,
            // 1 and 2 give 6 keyforms, and a list without bindings gives 1.
            product *= keys > 1 ? keys : 1;
            // Before each step the product is at most 2 to the 32nd and a key count is below 2 to
            // the 31st, so the 64-bit result cannot overflow. A product cut short here still fails
            // the caller's span test, because table counts are 32-bit.
            if (product > (std::int64_t(1) << 32))
                break; // already more than any keyform table holds
        }
        return product;
    }

    // The family's binding lists exist and their keyforms lie inside the keyform table.
    bool keyformsInside(Section bindingLists, Section keyformBegins, CountEntry objects, CountEntry keyforms) const
    {
        const std::int32_t* lists = ints(bindingLists);
        const std::int32_t* begins = ints(keyformBegins);
        for (int i = 0; i < count(objects); ++i) {
            // The list index must be tested first, as keyformsOf reads the list tables with it;
            // the short-circuit keeps a bad index from getting that far.
            if (!inRange(lists[i], 0, count(BindingListCount))
                || !spanInside(begins[i], keyformsOf(lists[i]), count(keyforms)))
                return false;
        }
        return true;
    }

    // Every keyform of object i finds `pointCount` X, Y pairs in the position pool.
    bool keyformPositionsInside(std::int32_t list, std::int32_t keyformBegin, Section positionBegins,
                                std::int64_t pointCount) const
    {
        // Needs keyformsInside to have passed for the same family, because the position begins are
        // read for each keyform without a further test.
        const std::int32_t* begins = ints(positionBegins);
        const std::int64_t keyforms = keyformsOf(list);
        for (std::int64_t k = keyformBegin; k < keyformBegin + keyforms; ++k) {
            // The pool is counted in floats, so a grid of 9 points needs 18 entries from its
            // begin.
            if (!spanInside(begins[k], 2 * pointCount, count(KeyformPositionCount)))
                return false;
        }
        return true;
    }

    const char* checkParts()
    {
        if (!keyformsInside(PartBindingListIndices, PartKeyformBeginIndices, PartCount, PartKeyformCount))
            return "part keyforms lie outside their table";
        if (!parentsComeFirst(ints(PartParentPartIndices), count(PartCount)))
            return "a part's parent is not an earlier part";
        return nullptr;
    }

    // Checks the common deformer table first, then the warps and rotations it refers to. The part
    // and the parent deformer may be -1, while the binding list must exist.
    const char* checkDeformers()
    {
        const int deformerCount = count(DeformerCount);
        if (!allInRange(ints(DeformerBindingListIndices), deformerCount, 0, count(BindingListCount)))
            return "a deformer's binding list does not exist";
        if (!allInRange(ints(DeformerParentPartIndices), deformerCount, -1, count(PartCount)))
            return "a deformer's part does not exist";
        if (!parentsComeFirst(ints(DeformerParentDeformerIndices), deformerCount))
            return "a deformer's parent is not an earlier deformer";
        const std::int32_t* types = ints(DeformerTypes);
        const std::int32_t* specific = ints(DeformerSpecificIndices);
        for (int i = 0; i < deformerCount; ++i) {
            // The table that the specific index counts into depends on the type: warps for 0,
            // rotations for 1. Other types are let through, and initializeDeformers logs a type it
            // does not know.
            if ((types[i] == 0 && !inRange(specific[i], 0, count(WarpDeformerCount)))
                || (types[i] == 1 && !inRange(specific[i], 0, count(RotationDeformerCount))))
                return "a deformer names a warp or rotation that does not exist";
        }

        if (!keyformsInside(WarpBindingListIndices, WarpKeyformBeginIndices, WarpDeformerCount,
                            WarpDeformerKeyformCount))
            return "warp keyforms lie outside their table";
        const std::int32_t* rows = ints(WarpRows);
        const std::int32_t* columns = ints(WarpColumns);
        const std::int32_t* vertexCounts = ints(WarpVertexCounts);
        for (int i = 0; i < count(WarpDeformerCount); ++i) {
            // A grid has one more point than cells in each direction: 2 rows and 3 columns need 3
            // times 4, so 12 vertices. The product is formed in 64 bits so that large sizes cannot
            // wrap around to a matching count.
            if (rows[i] < 1 || columns[i] < 1
                || std::int64_t(vertexCounts[i]) != (std::int64_t(rows[i]) + 1) * (std::int64_t(columns[i]) + 1))
                return "a warp grid's size does not match its rows and columns";
            if (!keyformPositionsInside(ints(WarpBindingListIndices)[i], ints(WarpKeyformBeginIndices)[i],
                                        WarpKeyformPositionBeginIndices, vertexCounts[i]))
                return "a warp grid lies outside the keyform positions";
        }
        if (!keyformsInside(RotationBindingListIndices, RotationKeyformBeginIndices, RotationDeformerCount,
                            RotationDeformerKeyformCount))
            return "rotation keyforms lie outside their table";
        return nullptr;
    }

    // Checks the links of the meshes to parts, deformers and masks, then each mesh's spans in the
    // pools. The glue check later relies on the vertex counts accepted here.
    const char* checkArtMeshes()
    {
        const int meshCount = count(ArtMeshCount);
        if (!keyformsInside(ArtMeshBindingListIndices, ArtMeshKeyformBeginIndices, ArtMeshCount, ArtMeshKeyformCount))
            return "art mesh keyforms lie outside their table";
        if (!allInRange(ints(ArtMeshParentPartIndices), meshCount, -1, count(PartCount)))
            return "an art mesh's part does not exist";
        if (!allInRange(ints(ArtMeshParentDeformerIndices), meshCount, -1, count(DeformerCount)))
            return "an art mesh's deformer does not exist";
        // As with the binding indices, the whole mask pool is tested once, and each mesh then only
        // has to show that its span lies inside it.
        if (!allInRange(ints(DrawableMasks), count(DrawableMaskCount), 0, meshCount))
            return "a mask names an art mesh that does not exist";

        const std::int32_t* vertexCounts = ints(ArtMeshVertexCounts);
        const std::int32_t* uvBegins = ints(ArtMeshUvBeginIndices);
        const std::int32_t* indexBegins = ints(ArtMeshIndexBeginIndices);
        const std::int32_t* indexCounts = ints(ArtMeshIndexCounts);
        const std::int32_t* maskBegins = ints(ArtMeshMaskBeginIndices);
        const std::int32_t* maskCounts = ints(ArtMeshMaskCounts);
        const std::uint16_t* indices = m.get<std::uint16_t>(PositionIndices);
        for (int i = 0; i < meshCount; ++i) {
            // UVs are counted in floats, two for each vertex, so a mesh of 4 vertices needs 8
            // entries.
            if (vertexCounts[i] < 0 || !spanInside(uvBegins[i], 2 * std::int64_t(vertexCounts[i]), count(UvCount)))
                return "art mesh UVs lie outside the UV pool";
            // Three indices make a triangle, so a count that is not a multiple of 3 is refused.
            if (!spanInside(indexBegins[i], indexCounts[i], count(PositionIndexCount)) || indexCounts[i] % 3 != 0)
                return "art mesh triangles lie outside the index pool";
            for (int j = 0; j < indexCounts[i]; ++j) {
                // The indices are unsigned 16-bit values, so only the upper end needs a test. For
                // a mesh without vertices any index fails.
                if (indices[indexBegins[i] + j] >= vertexCounts[i])
                    return "a triangle names a vertex its mesh does not have";
            }
            if (!spanInside(maskBegins[i], maskCounts[i], count(DrawableMaskCount)))
                return "art mesh masks lie outside the mask pool";
            if (!keyformPositionsInside(ints(ArtMeshBindingListIndices)[i], ints(ArtMeshKeyformBeginIndices)[i],
                                        ArtMeshKeyformPositionBeginIndices, vertexCounts[i]))
                return "art mesh vertices lie outside the keyform positions";
        }
        return nullptr;
    }

    // Checks each group's object span, draw order range and stored total. A part may open only a
    // group with a higher index, so groups cannot contain themselves, and the last group can hold
    // nothing but art meshes.
    const char* checkDrawOrderGroups()
    {
        const int groupCount = count(DrawOrderGroupCount);
        const std::int32_t* begins = ints(DrawOrderGroupObjectBeginIndices);
        const std::int32_t* counts = ints(DrawOrderGroupObjectCounts);
        const std::int32_t* totals = ints(DrawOrderGroupTotalObjectCounts);
        const std::int32_t* maxima = ints(DrawOrderGroupMaximumDrawOrders);
        const std::int32_t* minima = ints(DrawOrderGroupMinimumDrawOrders);
        const std::int32_t* types = ints(DrawOrderGroupObjectTypes);
        const std::int32_t* indices = ints(DrawOrderGroupObjectIndices);
        const std::int32_t* groupIndices = ints(DrawOrderGroupObjectGroupIndices);
        for (int g = 0; g < groupCount; ++g) {
            if (!spanInside(begins[g], counts[g], count(DrawOrderGroupObjectCount)))
                return "draw order group objects lie outside their table";
            // Both ends belong to the range, so equal bounds give 1. The upper limit keeps the
            // value within the 32-bit field that initializeDrawOrderGroups fills, and the 64-bit
            // subtraction keeps the test itself from overflowing.
            const std::int64_t range = std::int64_t(maxima[g]) - minima[g] + 1;
            if (range < 1 || range > 0x7FFFFFFF)
                return "a draw order group's range is empty or too large";
            // The render order slots of the group are its art meshes and the slots of
            // the groups its parts open; no more slots than art meshes exist.
            std::int64_t slots = 0;
            for (int o = begins[g]; o < begins[g] + counts[g]; ++o) {
                if (types[o] == 0 && inRange(indices[o], 0, count(ArtMeshCount))) {
                    ++slots;
                } else if (types[o] == 1 && inRange(indices[o], 0, count(PartCount))
                           && inRange(groupIndices[o], g + 1, groupCount)) {
                    // The total of the later group is used before that group has been checked.
                    // This is sound because its own turn comes later in the loop, where a wrong
                    // total refuses the moc. Two art meshes and a part whose group has a total of
                    // 3 make 5 slots.
                    slots += totals[groupIndices[o]];
                } else {
                    return "a draw order group object names nothing, or a group before its own";
                }
            }
            if (totals[g] < 0 || totals[g] > count(ArtMeshCount) || slots != totals[g])
                return "a draw order group's total object count does not match its objects";
        }
        return nullptr;
    }

    // Runs after checkArtMeshes, whose accepted vertex counts bound the glued vertices.
    const char* checkGlue()
    {
        if (!keyformsInside(GlueBindingListIndices, GlueKeyformBeginIndices, GlueCount, GlueKeyformCount))
            return "glue keyforms lie outside their table";
        const std::int32_t* meshesA = ints(GlueArtMeshIndicesA);
        const std::int32_t* meshesB = ints(GlueArtMeshIndicesB);
        const std::int32_t* infoBegins = ints(GlueInfoBeginIndices);
        const std::int32_t* infoCounts = ints(GlueInfoCounts);
        const std::int32_t* vertexCounts = ints(ArtMeshVertexCounts);
        const std::uint16_t* vertices = m.get<std::uint16_t>(GlueInfoPositionIndices);
        for (int i = 0; i < count(GlueCount); ++i) {
            // Both mesh indices must be tested before the loop below uses them to look up vertex
            // counts.
            if (!inRange(meshesA[i], 0, count(ArtMeshCount)) || !inRange(meshesB[i], 0, count(ArtMeshCount)))
                return "glue names an art mesh that does not exist";
            // The entries come in pairs, the first naming a vertex of mesh A and the second one of
            // mesh B. An even count lets the loop step by two and read k + 1 without leaving the
            // span.
            if (!spanInside(infoBegins[i], infoCounts[i], count(GlueInfoCount)) || infoCounts[i] % 2 != 0)
                return "glue vertex pairs lie outside the glue info pool";
            for (int k = 0; k < infoCounts[i]; k += 2) {
                if (vertices[infoBegins[i] + k] >= vertexCounts[meshesA[i]]
                    || vertices[infoBegins[i] + k + 1] >= vertexCounts[meshesB[i]])
                    return "glue names a vertex its mesh does not have";
            }
        }
        return nullptr;
    }

    const MocSections& m;
};

} // namespace

// The message is a string literal, so the caller may keep the pointer and has nothing to free.
const char* findMalformation(const MocSections& moc)
{
    return Validator(moc).run();
}

} // namespace Pelora::Mirell::Core
