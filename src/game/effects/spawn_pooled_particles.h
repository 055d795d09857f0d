// SpawnPooledParticles: a feedback step that takes a particle effect from the
// scene's effect pool and plays it. It spawns at the point the player plays at,
// or, given a spawn transform, at `offset` inside that transform (moved,
// turned and scaled with it). The effect goes back to the pool by itself when
// its particles have died. Without an effect pool the step spawns nothing and
// says so once.
//
//   steps:
//     - SpawnPooledParticles: { ParticlesPrefab: effects/sparks, spawnPosition: Muzzle, offset: [0.2, 0] }
#pragma once

#include <engine/content/schema.h>
#include <engine/content/template.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/feedback/feedback_step.h>
#include <engine/scene/scene_object.h>
#include <foundation/pooling/pool_handle.h>
#include <game/effects/vfx_particle_system.h>

namespace game::effects {

class SpawnPooledParticles final : public engine::FeedbackStepOf<SpawnPooledParticles> {
public:
    static void Describe(engine::Schema<SpawnPooledParticles>& schema);

    /// The particle effect to spawn.
    engine::TemplateRef<VFXParticleSystem> ParticlesPrefab;
    /// None: spawn where the player plays.
    engine::Ref<engine::SceneObject> spawnPosition;
    /// A local point of `spawnPosition` (z 0).
    engine::Vector2 offset{0.f};

private:
    void OnInitialize(engine::FeedbackPlayer& player) override;
    void OnPlay(engine::FeedbackPlayer& player, const engine::FeedbackPlay& play) override;
    /// The effect's pool: resolved when the player initialises, or at the first play when
    /// the pool came later.
    bool TryResolvePool();

    engine::Transient<foundation::PoolHandle<VFX>> _pool;
    engine::Transient<bool> _warned;
};

} // namespace game::effects
