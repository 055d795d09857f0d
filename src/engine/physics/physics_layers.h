// PhysicsLayers: the data asset that names the 32 layers and says which of them
// meet. Layers meet unless a pair of them is listed as ignored; without the
// asset every layer meets every other. The matrix decides triggers, collisions
// and nothing else: queries choose their layers by mask.
//
//   # content/data/physics_layers.yaml
//   type: PhysicsLayers
//   fields:
//     names: [Default, Player, Enemy, Wall]   # layer 0, 1, 2, 3
//     ignoredPairs: [[Enemy, Enemy]]
//
// A name that is not a layer's is logged as an error when the asset is enabled,
// and its pair is left out.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <engine/content/schema.h>
#include <engine/scene/data_asset.h>

namespace engine {

class PhysicsLayers final : public DataAsset {
public:
    static constexpr int COUNT = 32;

    static void Describe(Schema<PhysicsLayers>& schema);

    /// The enabled asset, or nullptr.
    static PhysicsLayers* Current();

    /// The layer of this name, or -1.
    int LayerOf(std::string_view name) const;
    /// The name of a layer; empty for an unnamed one or a number outside 0 to 31.
    std::string_view NameOf(int layer) const;
    /// The mask of the named layers; unknown names add nothing.
    std::uint32_t MaskOf(std::initializer_list<std::string_view> names) const;

    /// Layer i meets the layers of bit set i.
    const std::array<std::uint32_t, COUNT>& Matrix() const noexcept { return _matrix; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::string> _names;
    std::vector<std::vector<std::string>> _ignoredPairs;
    std::array<std::uint32_t, COUNT> _matrix{};
};

} // namespace engine
