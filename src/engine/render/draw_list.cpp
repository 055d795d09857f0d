#include <engine/core/errors.h>
#include <engine/render/draw_list.h>

namespace engine {
namespace {

std::uint8_t Channel(float value) noexcept {
    if (!(value > 0.f)) return 0;
    if (value >= 1.f) return 255;
    return static_cast<std::uint8_t>(std::nearbyint(value * 255.f));
}

/// Not-a-number has no order, which sorting needs.
SortKey Ordered(SortKey key) noexcept {
    if (std::isnan(key.depth)) key.depth = 0.f;
    return key;
}

} // namespace

Color32 Color32::From(Color color) noexcept {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

std::span<Vertex> DrawList::AddQuads(const SortKey& key, const DrawState& state, std::size_t count) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const auto vertexCount = static_cast<std::uint32_t>(count * 4);
    _items.push_back(
        {Ordered(key), static_cast<std::uint32_t>(_items.size()), state, first, vertexCount, 0, 0});
    _vertices.resize(_vertices.size() + vertexCount);
    return std::span<Vertex>(_vertices).subspan(first, vertexCount);
}

void DrawList::AddMesh(const SortKey& key, const DrawState& state, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices) {
    if (indices.size() % 3 != 0) throw ArgumentError("A mesh's indices come in threes.");
    for (std::uint16_t index : indices) {
        if (index >= vertices.size()) throw ArgumentError("A mesh index lies outside its vertices.");
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(_meshIndices.size());
    _items.push_back({Ordered(key), static_cast<std::uint32_t>(_items.size()), state, first,
                      static_cast<std::uint32_t>(vertices.size()), firstIndex,
                      static_cast<std::uint32_t>(indices.size())});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _meshIndices.insert(_meshIndices.end(), indices.begin(), indices.end());
}

void DrawList::Clear() noexcept {
    _items.clear();
    _order.clear();
    _vertices.clear();
    _meshIndices.clear();
}

void DrawList::Sort() {
    _order.resize(_items.size());
    for (std::uint32_t i = 0; i < _order.size(); ++i)
        _order[i] = i;
    // The sequence makes the order total, so an unstable sort gives the stable result without a buffer.
    std::sort(_order.begin(), _order.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Item& x = _items[a];
        const Item& y = _items[b];
        if (x.key.layer != y.key.layer) return x.key.layer < y.key.layer;
        if (x.key.order != y.key.order) return x.key.order < y.key.order;
        if (x.key.depth != y.key.depth) return x.key.depth > y.key.depth;
        return x.sequence < y.sequence;
    });
}

} // namespace engine
