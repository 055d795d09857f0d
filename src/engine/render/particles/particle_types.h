// The authorable types of particles and trails: the components ParticleSystem,
// ParticleRenderer and TrailRenderer, the records ParticleBurst and
// GradientKey, and the enum ParticleSimulationSpace (Local, World).
#pragma once

namespace engine {

class ContentRegistry;

/// Registers the particle types; raises ArgumentError when one of them is registered already.
void RegisterParticleTypes(ContentRegistry& registry);

} // namespace engine
