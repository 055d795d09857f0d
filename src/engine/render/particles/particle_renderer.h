// ParticleRenderer: draws the ParticleSystem on its own object in the world,
// each particle a quad of its sprite (plain white without one) through the
// renderer's material, sorted as every renderer is (renderer.h) by the
// object's y. Without a particle system beside it, it draws nothing.
//
//   components:
//     ParticleSystem: { ... }
//     ParticleRenderer: { sprite: dungeon/hit_spark, sortingLayer: Effects, material: materials/additive }
#pragma once

#include <engine/core/ref.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/render/renderer.h>

namespace engine {

class ParticleSystem;

class ParticleRenderer final : public Renderer {
public:
    static void Describe(Schema<ParticleRenderer>& schema);

    const Sprite& GetSprite() const noexcept { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    void OnCreate() override;
    const ParticleSystem* System() const;

    Sprite _sprite;
    Ref<ParticleSystem> _system;
};

} // namespace engine
