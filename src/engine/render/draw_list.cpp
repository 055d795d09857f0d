/*
 * Gathers quads and meshes into shared vertex and index arrays, with one item per call holding its
 * key, state and ranges, and works out their drawing order. Adding does not touch the order, so
 * Sort has to run after the last addition and before Order is read. Clear empties the arrays but
 * keeps their capacity for the next filling.
 */
#include <bit>

#include <engine/core/errors.h>
#include <engine/render/draw_list.h>

namespace engine {
namespace {

std::uint8_t Channel(float value) noexcept {
    // Negated so that not-a-number, for which every comparison is false, also ends here and never
    // reaches the integer cast.
    if (!(value > 0.f)) return 0;
    if (value >= 1.f) return 255;
    // Halves to even, as everywhere; the whole part and its remainder avoid a call per channel.
    const float scaled = value * 255.f;
    const auto whole = static_cast<std::uint32_t>(scaled);
    const float rest = scaled - static_cast<float>(whole);
    // For 0.5 the scaled value is 127.5: the whole part 127 is odd, so it goes up to 128. A scaled
    // 126.5 would stay at 126.
    const bool up = rest > 0.5f || (rest == 0.5f && (whole & 1u) != 0);
    return static_cast<std::uint8_t>(whole + (up ? 1u : 0u));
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
    _usesMasks = _usesMasks || state.mask != MaskInteraction::None;
    _items.push_back(
        {Ordered(key), static_cast<std::uint32_t>(_items.size()), state, first, vertexCount, 0, 0});
    _vertices.resize(_vertices.size() + vertexCount);
    // The span points into the shared array, so the caller has to fill it before the next
    // addition, which may move the vertices.
    return std::span<Vertex>(_vertices).subspan(first, vertexCount);
}

void DrawList::AddMesh(const SortKey& key, const DrawState& state, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices) {
    // Both checks come before the first change, so a rejected mesh leaves the list as it was.
    if (indices.size() % 3 != 0) throw ArgumentError("A mesh's indices come in threes.");
    for (std::uint16_t index : indices) {
        if (index >= vertices.size()) throw ArgumentError("A mesh index lies outside its vertices.");
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(_meshIndices.size());
    _usesMasks = _usesMasks || state.mask != MaskInteraction::None;
    _items.push_back({Ordered(key), static_cast<std::uint32_t>(_items.size()), state, first,
                      static_cast<std::uint32_t>(vertices.size()), firstIndex,
                      static_cast<std::uint32_t>(indices.size())});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Indices are copied unshifted and still count from the mesh's own first vertex; whoever draws
    // them has to add firstVertex.
    _meshIndices.insert(_meshIndices.end(), indices.begin(), indices.end());
}

void DrawList::Clear() noexcept {
    _items.clear();
    _ranks.clear();
    _order.clear();
    _vertices.clear();
    _meshIndices.clear();
    _usesMasks = false;
}

void DrawList::Sort() {
    _ranks.resize(_items.size());
    for (std::uint32_t i = 0; i < _items.size(); ++i) {
        const SortKey& key = _items[i].key;
        // Signed numbers biased to unsigned keep their order; a float's bits, sign folded, too.
        const auto layer = static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.layer) ^ 0x80000000u);
        const auto order = static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.order) ^ 0x80000000u);
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(key.depth);
        // Depth 1 (0x3F800000) becomes 0xBF800000 and depth -1 becomes 0x407FFFFF, so the higher
        // depth is the larger number. The next line inverts it, which puts the higher depth first.
        const std::uint32_t ascending = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
        _ranks[i] = {(layer << 32) | order, (static_cast<std::uint64_t>(~ascending) << 32) | i};
    }
    // The sequence makes the order total, so an unstable sort gives the stable result without a buffer.
    std::sort(_ranks.begin(), _ranks.end(), [](const Rank& a, const Rank& b) {
        if (a.layerAndOrder != b.layerAndOrder) return a.layerAndOrder < b.layerAndOrder;
        return a.depthAndSequence < b.depthAndSequence;
    });
    _order.resize(_ranks.size());
    // The cast keeps the low 32 bits, which hold the item's index.
    for (std::size_t i = 0; i < _ranks.size(); ++i)
        _order[i] = static_cast<std::uint32_t>(_ranks[i].depthAndSequence);
}

} // namespace engine
