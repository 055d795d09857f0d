// MeshBuilder: the vertices and triangles of one interface graphic, in the
// graphic's own space (canvas units, origin at its pivot), before the canvas
// places them on screen. A graphic fills it, then every mesh modifier on its
// object may rewrite it (graphic.h). Once warm it allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/render/draw_list.h>

namespace engine {

class MeshBuilder {
public:
    void Clear() noexcept {
        _vertices.clear();
        _indices.clear();
    }
    std::size_t VertexCount() const noexcept { return _vertices.size(); }
    std::size_t IndexCount() const noexcept { return _indices.size(); }

    void AddVertex(Vector2 position, Color32 color, Vector2 uv = Vector2{0.f}) {
        _vertices.push_back({position, uv, color});
    }
    void AddVertex(const Vertex& vertex) { _vertices.push_back(vertex); }
    /// A triangle of three vertices already added; raises ArgumentOutOfRangeError for others.
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);
    /// Four vertices (bottom left, top left, top right, bottom right) and their two triangles.
    void AddQuad(const Vertex& bottomLeft, const Vertex& topLeft, const Vertex& topRight,
                 const Vertex& bottomRight);

    std::span<Vertex> Vertices() noexcept { return _vertices; }
    std::span<const Vertex> Vertices() const noexcept { return _vertices; }
    std::span<const std::uint16_t> Indices() const noexcept { return _indices; }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

} // namespace engine
