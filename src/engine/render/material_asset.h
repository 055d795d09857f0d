// MaterialAsset: a material authored as a data asset (content/data/...):
//
//   type: Material
//   fields:
//     shader: sprite_glow              # content/shaders/sprite_glow.glsl
//     blend: Additive
//     keywords: [PULSE]
//     properties:
//       - { name: _Strength, value: 2 }
//       - { name: _Tint, color: "#ffcc66" }
//       - { name: _Offset, vector: [0, 1, 0, 0] }
//       - { name: _Noise, texture: effects/noise }    # a sprite's texture
//
// Renderers name it (`material: materials/glow`) and share the material it
// makes. A shader that is missing or malformed is logged with the asset when
// it is enabled, and renderers then draw with the default material.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <engine/content/schema.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/render/material.h>
#include <engine/scene/data_asset.h>

namespace engine {

struct MaterialProperty {
    std::string name;
    std::optional<float> value;
    std::optional<Color> color;
    std::optional<Vector4> vector;
    Sprite texture;

    static void Describe(Schema<MaterialProperty>& schema);
};

class MaterialAsset final : public DataAsset {
public:
    static void Describe(Schema<MaterialAsset>& schema);

    /// The material shared by every renderer that names this asset; none when its shader failed.
    const std::shared_ptr<Material>& Shared() const noexcept { return _material; }

private:
    void OnEnable() override;

    std::string _shader = "sprite";
    BlendMode _blend = BlendMode::Alpha;
    std::vector<std::string> _keywords;
    std::vector<MaterialProperty> _properties;
    std::shared_ptr<Material> _material;
};

} // namespace engine
