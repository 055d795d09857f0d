// DrawList: the batching through which everything on screen is drawn. Sprite
// renderers, and later the interface, text, particles and trails, submit
// textured, coloured quads and meshes to it; the render system sorts them and
// draws runs of equal state in batches of about 100 quads (what the software
// rasteriser draws fastest).
//
// Submitting, e.g. from Renderer::Submit or OverlayDrawer::DrawOverlay:
//
//   const DrawState state{.material = _material.get(), .texture = sprite.GetTexture().get()};
//   std::span<Vertex> quad = list.AddQuads({.layer = 0, .order = 5, .depth = y}, state, 1);
//   quad[0] = {bottomLeft, {u0, v0}, color};   // then bottom right, top right, top left
//
//   list.AddMesh(key, state, vertices, indices);   // triangles; indices into `vertices`
//
// Order: by layer, then order, then depth from high to low (the world passes
// a renderer's y, so what stands lower is drawn later, in front), then the
// order of submission. Positions are in the list's space: world units in the
// world pass, pixels (origin bottom left, y up) in the overlay pass. The
// material and texture must live until the frame is drawn (they are not
// owned); a null material is the default sprite material, a null texture white.
// Once warm, a list allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <engine/core/math_types.h>

namespace engine {

class Material;
class Texture;

/// A colour as the GPU receives it: 8 bits a channel.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    /// Clamps each channel to 0..1 and rounds it; not-a-number gives 0.
    static Color32 From(Color color) noexcept;
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Vertex {
    Vector2 position{0.f};
    Vector2 uv{0.f};
    Color32 color;
};

struct SortKey {
    std::int32_t layer = 0; ///< A sorting layer's index.
    std::int32_t order = 0; ///< The order within the layer.
    float depth = 0.f;      ///< Higher is drawn first.
};

/// How a sprite mask affects a draw.
enum class MaskInteraction : std::uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

/// A rectangle of target pixels (origin bottom left) outside which nothing is drawn.
struct ClipRect {
    std::int32_t x = 0, y = 0, width = -1, height = -1; ///< A negative width: no clipping.
    bool IsSet() const noexcept { return width >= 0; }
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

struct DrawState {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    MaskInteraction mask = MaskInteraction::None;
    ClipRect clip;
    friend bool operator==(const DrawState&, const DrawState&) = default;
};

class DrawList {
public:
    /// Room for `count` quads, 4 vertices each (bottom left, bottom right, top right, top left),
    /// to be filled by the caller before the list is drawn.
    std::span<Vertex> AddQuads(const SortKey& key, const DrawState& state, std::size_t count);
    /// Copies triangles: every three `indices` (into `vertices`) make one. Raises ArgumentError
    /// for an index outside `vertices` or a count that is not a multiple of three.
    void AddMesh(const SortKey& key, const DrawState& state, std::span<const Vertex> vertices,
                 std::span<const std::uint16_t> indices);

    void Clear() noexcept;
    bool Empty() const noexcept { return _items.empty(); }
    std::size_t ItemCount() const noexcept { return _items.size(); }
    /// Whether an item is cut by sprite masks (its mask interaction is not None).
    bool UsesMasks() const noexcept { return _usesMasks; }

    // The render system's side.
    struct Item {
        SortKey key;
        std::uint32_t sequence = 0;
        DrawState state;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0; ///< Into MeshIndices(); quads have none.
        std::uint32_t indexCount = 0;
    };
    /// Puts the items in drawing order.
    void Sort();
    /// The items in drawing order once sorted.
    std::span<const std::uint32_t> Order() const noexcept { return _order; }
    const Item& ItemAt(std::uint32_t index) const noexcept { return _items[index]; }
    std::span<const Vertex> Vertices() const noexcept { return _vertices; }
    std::span<const std::uint16_t> MeshIndices() const noexcept { return _meshIndices; }

private:
    /// An item's place in the order, compact so that sorting stays in the cache.
    struct Rank {
        std::uint64_t layerAndOrder;
        std::uint64_t depthAndSequence; ///< The depth ordered like the float, highest first.
    };

    std::vector<Item> _items;
    std::vector<Rank> _ranks;
    std::vector<std::uint32_t> _order;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _meshIndices;
    bool _usesMasks = false;
};

} // namespace engine
