#include <game/effects/vfx_particle_system.h>

namespace game::effects {

void VFXParticleSystem::Describe(engine::Schema<VFXParticleSystem>& schema) {
    schema.Field("_particleSystem", &VFXParticleSystem::_particleSystem).Required();
}

void VFXParticleSystem::OnCreate() {
    // For the effect's whole life: a stop is reported once per play, and a released effect's
    // system is disabled, which clears it without a report.
    if (engine::ParticleSystem* particles = _particleSystem.TryGet())
        particles->OnStopped.Add(this, &VFXParticleSystem::OnParticlesStopped);
}

} // namespace game::effects
