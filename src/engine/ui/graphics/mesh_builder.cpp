/*
 * Appends triangles and quads to the mesh, checking that each index names a vertex already present
 * and fits in 16 bits; AddQuad goes through AddTriangle for the same checks.
 */
#include <engine/core/errors.h>
#include <engine/ui/graphics/mesh_builder.h>

namespace engine {

void MeshBuilder::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
    const std::size_t count = _vertices.size();
    if (a >= count || b >= count || c >= count)
        throw ArgumentOutOfRangeError("A triangle names a vertex that was not added.");
    // With 65536 vertices the last index is 65535, which still fits; beyond that the casts could
    // cut it.
    if (count > UINT16_MAX + std::size_t{1})
        throw ArgumentOutOfRangeError("An interface mesh holds at most 65536 vertices.");
    _indices.push_back(static_cast<std::uint16_t>(a));
    _indices.push_back(static_cast<std::uint16_t>(b));
    _indices.push_back(static_cast<std::uint16_t>(c));
}

void MeshBuilder::AddQuad(const Vertex& bottomLeft, const Vertex& topLeft, const Vertex& topRight,
                          const Vertex& bottomRight) {
    const std::size_t first = _vertices.size();
    _vertices.push_back(bottomLeft);
    _vertices.push_back(topLeft);
    _vertices.push_back(topRight);
    _vertices.push_back(bottomRight);
    // Both triangles share the diagonal and wind the same way.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

} // namespace engine
