// UiParticles: draws particle systems inside a canvas, among its graphics in
// hierarchy order, clipped by the masks above. It draws the ParticleSystem on
// its own object and, with includeChildren, those on the objects below it: one
// group of systems drawn together with one sprite and material (the systems
// below need no UiParticles of their own). The particles module simulates
// them; positions and sizes are the canvas's world units (screen pixels in an
// overlay canvas).
//
//   components:
//     ParticleSystem: { looping: false, bursts: [{ count: 8 }], startSize: 24 }
//     UiParticles: { sprite: ui/sparkle, includeChildren: true }
#pragma once

#include <engine/content/schema.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/render/material_asset.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>
#include <engine/ui/canvas_drawable.h>

namespace engine {

class UiParticles final : public Component, public ICanvasDrawable {
public:
    static void Describe(Schema<UiParticles>& schema);

    const Sprite& GetSprite() const noexcept { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    bool IncludeChildren() const noexcept { return _includeChildren; }
    void SetIncludeChildren(bool include) noexcept { _includeChildren = include; }

    void DrawInCanvas(DrawList& list, const CanvasDrawContext& context) const override;

private:
    void DrawSystems(const SceneObject& object, DrawList& list, const CanvasDrawContext& context,
                     bool recurse) const;

    Sprite _sprite;
    Ref<MaterialAsset> _material;
    bool _includeChildren = true;
};

} // namespace engine
