/*
 * Takes one effect from a pool on each play and starts its particle system at a computed point.
 * Initialising and playing both go through TryResolvePool, so a pool that appears between the two
 * is still found. The resolved handle and the warning flag carry over from play to play.
 */
#include <engine/core/log.h>
#include <engine/feedback/feedback_player.h>
#include <game/effects/spawn_pooled_particles.h>
#include <game/effects/vfx_pool.h>

namespace game::effects {

void SpawnPooledParticles::Describe(engine::Schema<SpawnPooledParticles>& schema) {
    DescribeStep(schema);
    schema.Field("ParticlesPrefab", &SpawnPooledParticles::ParticlesPrefab)
        .Required()
        .FormerName("particlesTemplate");
    schema.Field("spawnPosition", &SpawnPooledParticles::spawnPosition);
    schema.Field("offset", &SpawnPooledParticles::offset);
}

void SpawnPooledParticles::OnInitialize(engine::FeedbackPlayer& /*player*/) {
    TryResolvePool();
}

bool SpawnPooledParticles::TryResolvePool() {
    // A valid handle is kept, so the lookup by template is repeated only until it has succeeded.
    if (_pool.value.IsValid()) return true;
    VFXPool* pool = VFXPool::Instance();
    if (!pool || !ParticlesPrefab) return false;
    _pool.value = (*pool)[ParticlesPrefab];
    return true;
}

void SpawnPooledParticles::OnPlay(engine::FeedbackPlayer& player, const engine::FeedbackPlay& play) {
    if (!TryResolvePool()) {
        if (!_warned.value) {
            _warned.value = true;
            engine::Log::Warning("There is no effect pool or no effect to spawn: the particles are skipped.",
                                 player);
        }
        return;
    }
    const engine::SceneObject* at = spawnPosition.TryGet();
    // The offset counts only with a spawn transform: one at (3, 1), unturned and unscaled, with
    // offset (0.2, 0) gives (3.2, 1).
    const engine::Vector3 point =
        at ? at->Transform().TransformPoint(engine::Vector3(offset, 0.f)) : play.position;
    VFX& effect = _pool.value.Get(point);
    if (auto* particles = dynamic_cast<VFXParticleSystem*>(&effect)) {
        if (engine::ParticleSystem* system = particles->ParticleSystem()) system->Play(true);
    }
}

} // namespace game::effects
