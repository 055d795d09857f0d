/*
 * Enters the particle and trail types into a content registry, each under its own name as a
 * string.
 */
#include <engine/content/content_registry.h>
#include <engine/render/particles/particle_renderer.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/particles/particle_types.h>
#include <engine/render/particles/trail_renderer.h>

namespace engine {

void RegisterParticleTypes(ContentRegistry& registry) {
    registry.AddEnum<ParticleSimulationSpace>(
        "ParticleSimulationSpace",
        {{"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}});
    registry.AddRecord<GradientKey>("GradientKey");
    // A burst is an element of the list field `bursts` of ParticleSystem, so it is a record and
    // not a component.
    registry.AddRecord<ParticleBurst>("ParticleBurst");
    registry.AddComponent<ParticleSystem>("ParticleSystem");
    registry.AddComponent<ParticleRenderer>("ParticleRenderer");
    registry.AddComponent<TrailRenderer>("TrailRenderer");
}

} // namespace engine
