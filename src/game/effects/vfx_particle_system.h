// VFXParticleSystem: a pooled effect that is one particle system (with the
// systems below it). Whoever gets it from the pool plays its system; the effect
// goes back to its pool by itself once the system has stopped and its last
// particle has died.
//
//   components:
//     VFXParticleSystem: { _particleSystem: . }
//     ParticleSystem: { looping: false, playOnEnable: false, bursts: [{ count: 12 }] }
//     ParticleRenderer: { sprite: dungeon/hit_spark }
#pragma once

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/render/particles/particle_system.h>
#include <game/effects/vfx.h>

namespace game::effects {

class VFXParticleSystem final : public VFX {
public:
    static void Describe(engine::Schema<VFXParticleSystem>& schema);

    /// The effect's particle system, or nullptr when it is gone.
    engine::ParticleSystem* ParticleSystem() const noexcept { return _particleSystem.TryGet(); }

protected:
    void OnCreate() override;

private:
    void OnParticlesStopped() { Release(); }

    engine::Ref<engine::ParticleSystem> _particleSystem;
};

} // namespace game::effects
