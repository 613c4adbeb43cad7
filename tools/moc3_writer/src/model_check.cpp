/*
 * Walks the model family by family and throws at the first problem found. The free functions each
 * test one rule on a single object and report through refuse, with a description of the object
 * built by the caller. ModelCheck::run calls them in a fixed order: checkParameters collects the
 * ids in m_parameterIds, which checkBindings looks up for parts, deformers, art meshes and glues,
 * so it has to come before those. Other references are compared with the sizes of the model's own
 * vectors.
 */
#include "model_check.h"

#include <cmath>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>

namespace Moc3Writer {
namespace {

constexpr std::size_t longestId = Layout::idSize - 1; // the slot keeps a terminating NUL

// Callers count on this not returning: checkGlues, for one, indexes the art meshes right after
// checking the index.
[[noreturn]] void refuse(const std::string& object, const std::string& problem)
{
    throw std::invalid_argument("moc3 writer: " + object + ": " + problem);
}

// The id as it can be shown in a message: control characters, a NUL above all, would
// cut or garble it.
std::string printable(const std::string& id)
{
    static const char hexDigits[] = "0123456789abcdef";
    std::string shown;
    for (char c : id) {
        // Where char is signed, bytes from 0x80 on are negative; without the cast they would pass
        // for control characters and index hexDigits below 0. As it is, UTF-8 text goes through
        // unchanged and a newline shows as \x0a.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20)
            shown += std::string("\\x") + hexDigits[code >> 4] + hexDigits[code & 15];
        else
            shown += c;
    }
    return shown;
}

std::string describe(const char* family, std::size_t index, const std::string& id)
{
    return std::string(family) + " " + std::to_string(index) + " \"" + printable(id) + "\"";
}

// `end` is exclusive, the text inclusive: (-1, 3) reads "-1 to 2", and (0, 0), as for an empty
// family, "no index at all".
std::string range(long long first, long long end)
{
    return end > first ? std::to_string(first) + " to " + std::to_string(end - 1) : "no index at all";
}

// The length counts bytes, so a UTF-8 character may use up several. An empty id passes, and
// duplicates are refused for parameters alone.
void checkId(const std::string& object, const std::string& id)
{
    if (id.size() > longestId)
        refuse(object, "the id has " + std::to_string(id.size()) + " characters, at most " + std::to_string(longestId)
                           + " fit");
    // A std::string may hold a NUL, but in the file's slot it would end the id early.
    if (id.find('\0') != std::string::npos)
        refuse(object, "the id holds a NUL character");
}

// `value` must lie in [first, end); `first` is -1 where "none" is allowed.
void checkIndex(const std::string& object, const char* what, long long value, long long first, long long end)
{
    // long long takes int indices, 16-bit vertices and container sizes alike, so that -1 is never
    // compared as an unsigned number.
    if (value < first || value >= end)
        refuse(object, std::string(what) + " " + std::to_string(value) + " is outside " + range(first, end));
}

// Parents come before their children, so a parent index lies below the object's own.
void checkParent(const std::string& object, const char* what, int parent, std::size_t ownIndex)
{
    // The cast keeps the comparison signed; against a std::size_t, -1 would turn into a huge value
    // and be refused. Object 0 can have no parent but -1, and no object can be its own ancestor.
    if (parent < -1 || parent >= int(ownIndex))
        refuse(object,
               std::string(what) + " " + std::to_string(parent) + " is not -1 or an index before the object's own");
}

void checkKeys(const std::string& object, const Axis& axis)
{
    if (axis.keys.empty())
        refuse(object, "the axis of parameter \"" + axis.parameter + "\" has no keys");
    for (std::size_t k = 0; k < axis.keys.size(); ++k) {
        // Equal neighbours fail as well: 0, 1, 1 is refused at k = 2. Finite keys also matter to
        // BindingTables, whose map orders bindings by them and would lose its ordering with a NaN.
        if (!std::isfinite(axis.keys[k]) || (k > 0 && !(axis.keys[k - 1] < axis.keys[k])))
            refuse(object, "the keys of parameter \"" + axis.parameter + "\" are not finite and ascending");
    }
}

// Every keyform carries one point per grid point or vertex of its object.
template <typename Keyform>
void checkPointCounts(const std::string& object, const std::vector<Keyform>& keyforms,
                      std::vector<Point> Keyform::*points, long long expected, const char* perWhat)
{
    for (std::size_t k = 0; k < keyforms.size(); ++k) {
        // The member pointer lets one loop serve WarpKeyform::grid and ArtMeshKeyform::positions.
        const std::size_t count = (keyforms[k].*points).size();
        if ((long long)count != expected)
            refuse(object, "keyform " + std::to_string(k) + " has " + std::to_string(count) + " points for "
                               + std::to_string(expected) + " " + perWhat);
    }
}

// Keeps a reference to the model, which must outlive the check.
class ModelCheck
{
public:
    explicit ModelCheck(const Model& model)
        : m_model(model)
    {
    }

    void run()
    {
        checkFormat();
        checkParameters();
        checkParts();
        checkDeformers();
        checkArtMeshes();
        checkGlues();
        checkDrawOrderGroups();
    }

private:
    void checkFormat()
    {
        const int version = m_model.format.version;
        if (version < 0 || version > Layout::newestVersion)
            refuse("format",
                   "version " + std::to_string(version) + " is outside 0 to " + std::to_string(Layout::newestVersion));
    }

    void checkParameters()
    {
        for (std::size_t i = 0; i < m_model.parameters.size(); ++i) {
            const std::string& id = m_model.parameters[i].id;
            const std::string object = describe("parameter", i, id);
            checkId(object, id);
            // Axes name parameters by id, so a duplicate would be ambiguous: the map in
            // BindingTables would keep the first one and leave the second without bindings. The
            // message names the later of the two.
            if (!m_parameterIds.insert(id).second)
                refuse(object, "another parameter has the same id");
        }
    }

    // `keyforms` is the number the object carries. The axes are tested first, so a wrong number is
    // reported just for axes that are valid themselves.
    void checkBindings(const std::string& object, const BindingList& bindings, std::size_t keyforms)
    {
        for (const Axis& axis : bindings) {
            if (m_parameterIds.count(axis.parameter) == 0)
                refuse(object, "an axis names the unknown parameter \"" + axis.parameter + "\"");
            checkKeys(object, axis);
        }
        if (keyforms != keyformCount(bindings))
            refuse(object, "it has " + std::to_string(keyforms) + " keyforms, its axes make "
                               + std::to_string(keyformCount(bindings)));
    }

    void checkParts()
    {
        for (std::size_t i = 0; i < m_model.parts.size(); ++i) {
            const Part& part = m_model.parts[i];
            const std::string object = describe("part", i, part.id);
            checkId(object, part.id);
            checkParent(object, "parent part", part.parentPart, i);
            // A part's draw orders stand for its keyforms, one each.
            checkBindings(object, part.bindings, part.drawOrders.size());
        }
    }

    void checkDeformers()
    {
        for (std::size_t i = 0; i < m_model.deformers.size(); ++i) {
            const Deformer& deformer = m_model.deformers[i];
            const std::string object = describe("deformer", i, deformer.id);
            checkId(object, deformer.id);
            // Parts are a family of their own, so any of them will do here; the parent deformer,
            // being of the same family, must come earlier.
            checkIndex(object, "parent part", deformer.parentPart, -1, partCount());
            checkParent(object, "parent deformer", deformer.parentDeformer, i);
            if (const auto* warp = std::get_if<WarpDeformer>(&deformer.shape)) {
                checkBindings(object, deformer.bindings, warp->keyforms.size());
                checkWarpGrids(object, *warp);
            } else {
                // std::get would throw std::bad_variant_access for a shape that is neither of the
                // two.
                const auto& rotation = std::get<RotationDeformer>(deformer.shape);
                checkBindings(object, deformer.bindings, rotation.keyforms.size());
            }
        }
    }

    static void checkWarpGrids(const std::string& object, const WarpDeformer& warp)
    {
        if (warp.rows < 1 || warp.columns < 1)
            refuse(object, "a warp grid needs at least one row and one column");
        // A grid has one more line of points than cells each way: 2 rows and 3 columns make 3 * 4
        // = 12 points. 1LL widens before adding, so the largest int does not overflow.
        const long long points = (warp.rows + 1LL) * (warp.columns + 1LL);
        checkPointCounts(object, warp.keyforms, &WarpKeyform::grid, points, "grid points");
    }

    void checkArtMeshes()
    {
        for (std::size_t i = 0; i < m_model.artMeshes.size(); ++i) {
            const ArtMesh& mesh = m_model.artMeshes[i];
            const std::string object = describe("art mesh", i, mesh.id);
            checkId(object, mesh.id);
            checkIndex(object, "parent part", mesh.parentPart, -1, partCount());
            checkIndex(object, "parent deformer", mesh.parentDeformer, -1, (long long)m_model.deformers.size());
            checkBindings(object, mesh.bindings, mesh.keyforms.size());
            // An empty list passes, 7 indices do not.
            if (mesh.triangleIndices.size() % 3 != 0)
                refuse(object,
                       std::to_string(mesh.triangleIndices.size()) + " triangle indices are not whole triangles");
            // A mesh has as many vertices as uvs; the positions of its keyforms and the glue pairs
            // are held to the same number.
            for (std::uint16_t vertex : mesh.triangleIndices)
                checkIndex(object, "triangle vertex", vertex, 0, (long long)mesh.uvs.size());
            // Masks follow no order: a mesh may name earlier or later ones. There is no -1 for
            // "none"; the list is simply left empty.
            for (int mask : mesh.masks)
                checkIndex(object, "mask", mask, 0, (long long)m_model.artMeshes.size());
            checkPointCounts(object, mesh.keyforms, &ArtMeshKeyform::positions, (long long)mesh.uvs.size(), "vertices");
        }
    }

    void checkGlues()
    {
        const auto meshCount = (long long)m_model.artMeshes.size();
        for (std::size_t i = 0; i < m_model.glues.size(); ++i) {
            const Glue& glue = m_model.glues[i];
            const std::string object = describe("glue", i, glue.id);
            checkId(object, glue.id);
            checkIndex(object, "art mesh A", glue.artMeshA, 0, meshCount);
            checkIndex(object, "art mesh B", glue.artMeshB, 0, meshCount);
            // Indexing is possible because both meshes were checked just above. Each side of a
            // pair is then held to the vertex count of its own mesh.
            const auto verticesA = (long long)m_model.artMeshes[std::size_t(glue.artMeshA)].uvs.size();
            const auto verticesB = (long long)m_model.artMeshes[std::size_t(glue.artMeshB)].uvs.size();
            for (const GluePair& pair : glue.pairs) {
                checkIndex(object, "vertex of art mesh A", pair.vertexA, 0, verticesA);
                checkIndex(object, "vertex of art mesh B", pair.vertexB, 0, verticesB);
            }
            checkBindings(object, glue.bindings, glue.intensities.size());
        }
    }

    void checkDrawOrderGroups()
    {
        const auto groupCount = (long long)m_model.drawOrderGroups.size();
        for (std::size_t g = 0; g < m_model.drawOrderGroups.size(); ++g) {
            // Groups are named by their number alone.
            const std::string object = "draw order group " + std::to_string(g);
            for (const DrawOrderObject& member : m_model.drawOrderGroups[g].objects) {
                // openedGroup is not looked at for an art mesh.
                if (member.kind == DrawOrderObject::Kind::ArtMesh) {
                    checkIndex(object, "art mesh", member.index, 0, (long long)m_model.artMeshes.size());
                } else {
                    checkIndex(object, "part", member.index, 0, partCount());
                    // Opened groups come after the group listing their part; this also keeps
                    // the group tree free of cycles.
                    checkIndex(object, "opened group", member.openedGroup, (long long)g + 1, groupCount);
                }
            }
        }
    }

    long long partCount() const { return (long long)m_model.parts.size(); }

    const Model& m_model;
    std::set<std::string> m_parameterIds;
};

} // namespace

void checkModel(const Model& model)
{
    ModelCheck(model).run();
}

} // namespace Moc3Writer
