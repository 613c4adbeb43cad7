#pragma once

// The in-memory description of a model that the moc3 writer turns into a file.
//
// Objects refer to each other by index (-1 for "none") and to parameters by id.
// Every object that has keyforms names its bindings as an ordered list of axes; its
// keyforms form a grid with one axis per binding and are listed in grid order: the
// keyform for key indices i0, i1, ... is keyforms[i0 + K0 * (i1 + K1 * (i2 + ...))],
// Kj being the key count of axis j (see keyformIndex). An object without axes has
// exactly one keyform.

#include <mirell_core/moc3_layout.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Moc3Writer {

namespace Layout = ::Pelora::Mirell::Core::Moc3;

enum class ByteOrder { LittleEndian, BigEndian };

struct FileFormat
{
    int version = Layout::newestVersion; // 0 to 3; 0 and 1 have no warp quad flags
    ByteOrder byteOrder = ByteOrder::LittleEndian;
};

struct Canvas
{
    float pixelsPerUnit = 1;
    float originX = 0;
    float originY = 0;
    float width = 0;
    float height = 0;
    std::uint8_t flags = 0; // Layout::canvasKeepsCoordinatesFlag: coordinates are used as they are
};

struct Point
{
    float x = 0;
    float y = 0;
};

struct Parameter
{
    std::string id;
    float minimum = 0;
    float maximum = 1;
    float defaultValue = 0;
    bool repeats = false;
    int decimalPlaces = 3;
};

// One binding of an object: a parameter and the ascending values at which keyforms exist.
struct Axis
{
    std::string parameter; // a Parameter::id
    std::vector<float> keys;
};

using BindingList = std::vector<Axis>;

struct Part
{
    std::string id;
    int parentPart = -1;
    bool visible = true;
    bool enabled = true;
    BindingList bindings;
    std::vector<float> drawOrders; // one per keyform
};

struct WarpKeyform
{
    float opacity = 1;
    std::vector<Point> grid; // (rows + 1) x (columns + 1) points, row by row
};

struct WarpDeformer
{
    int rows = 1;
    int columns = 1;
    bool quadInterpolation = false;
    std::vector<WarpKeyform> keyforms;
};

struct RotationKeyform
{
    float opacity = 1;
    float angle = 0;
    float originX = 0;
    float originY = 0;
    float scale = 1;
    bool reflectX = false;
    bool reflectY = false;
};

struct RotationDeformer
{
    float baseAngle = 0;
    std::vector<RotationKeyform> keyforms;
};

// Deformers share one ordered list: a parent deformer must come before its children.
struct Deformer
{
    std::string id;
    int parentPart = -1;
    int parentDeformer = -1;
    bool enabled = true;
    BindingList bindings;
    std::variant<WarpDeformer, RotationDeformer> shape;
};

struct ArtMeshKeyform
{
    float opacity = 1;
    float drawOrder = 0;
    std::vector<Point> positions; // one per vertex
};

struct ArtMesh
{
    std::string id;
    int parentPart = -1;
    int parentDeformer = -1;
    int textureIndex = 0;
    std::uint8_t constantFlags = 0;
    bool enabled = true;
    std::vector<Point> uvs;                     // one per vertex: their number is the vertex count
    std::vector<std::uint16_t> triangleIndices; // 3 per triangle
    std::vector<int> masks;                     // art mesh indices
    BindingList bindings;
    std::vector<ArtMeshKeyform> keyforms;
};

struct GluePair
{
    std::uint16_t vertexA = 0; // a vertex of Glue::artMeshA
    std::uint16_t vertexB = 0; // a vertex of Glue::artMeshB
    float weightA = 0.5f;
    float weightB = 0.5f;
};

struct Glue
{
    std::string id;
    int artMeshA = 0;
    int artMeshB = 0;
    std::vector<GluePair> pairs;
    BindingList bindings;
    std::vector<float> intensities; // one per keyform
};

struct DrawOrderObject
{
    enum class Kind : std::int32_t { ArtMesh = 0, Part = 1 };

    static DrawOrderObject artMesh(int artMeshIndex) { return {Kind::ArtMesh, artMeshIndex, -1}; }
    static DrawOrderObject part(int partIndex, int openedGroup) { return {Kind::Part, partIndex, openedGroup}; }

    Kind kind = Kind::ArtMesh;
    int index = 0;
    int openedGroup = -1; // for a part: the group it opens, listed after the group holding the part
};

// Group 0 is the root. The writer works out how many render order slots each group's
// subtree takes.
struct DrawOrderGroup
{
    int minimumDrawOrder = 0;
    int maximumDrawOrder = 1000;
    std::vector<DrawOrderObject> objects;
};

struct Model
{
    FileFormat format;
    Canvas canvas;
    std::vector<Parameter> parameters;
    std::vector<Part> parts;
    std::vector<Deformer> deformers;
    std::vector<ArtMesh> artMeshes;
    std::vector<Glue> glues;
    std::vector<DrawOrderGroup> drawOrderGroups;
};

// The number of keyforms an object with these bindings has: the product of the key counts.
std::size_t keyformCount(const BindingList& bindings);

// Where the keyform for the given key indices (one per axis) sits in an object's keyform
// list. Throws std::invalid_argument when the indices do not fit the bindings.
std::size_t keyformIndex(const BindingList& bindings, const std::vector<std::size_t>& keyIndices);

} // namespace Moc3Writer
