// Sorting layers: named bands that renderers are drawn in, back to front in
// the order the game defines them. Within a layer renderers sort by their
// order, then by their y (what stands lower is drawn later, in front).
//
//   engine::SortingLayers::Define({"Floor", "Default", "Characters", "Effects"});
//
// The layers are content too: a list of names, back to front, in one file
// (content/sorting_layers.yaml) that the game reads before the rest of its
// content. Content names a layer (`sortingLayer: Characters`) and an unknown
// name is a content error. Until defined, the one layer is "Default". The end
// of a world forgets the list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <engine/content/content_errors.h>
#include <engine/content/field_kind.h>

namespace engine {

class SortingLayer {
public:
    /// "Default", or the first layer when there is no "Default".
    SortingLayer();
    /// The layer of this name; raises ArgumentError for an unknown name.
    explicit SortingLayer(std::string_view name);

    /// Its place in the list: layers with a higher index are drawn later.
    std::int32_t Index() const noexcept { return _index; }
    const std::string& Name() const;
    friend bool operator==(SortingLayer, SortingLayer) = default;

    /// The layer at this place of the list; raises ArgumentOutOfRangeError past its end.
    static SortingLayer AtIndex(std::int32_t index);

private:
    SortingLayer(std::int32_t index, int)
        : _index(index) {}
    std::int32_t _index = 0;
};

namespace SortingLayers {
/// Sets the layers, back to front. Raises ArgumentError for an empty list, an empty name or a repeat.
void Define(std::span<const std::string> names);
void Define(std::initializer_list<std::string> names);
/// Defines the layers from a file that lists their names; a file that is missing keeps the one
/// "Default" layer quietly, one that is wrong keeps it and reports why.
void Load(const std::filesystem::path& file, ContentErrors& errors);
std::span<const std::string> Names();
/// The layer of this name, or nothing.
std::optional<SortingLayer> Find(std::string_view name);
} // namespace SortingLayers

template <>
struct FieldKind<SortingLayer> : LeafKind<SortingLayer> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
};

} // namespace engine
