/*
 * Keeps the play state of a particle system, passes commands on to the systems on objects below
 * it, and binds the authored fields to the content schema. Stop and Clear work in two passes:
 * first the state of each system in reach changes, then CheckStopped decides for each one whether
 * its notice is due. PlayOwn arms that notice, and CheckStopped or OnDisable takes it back, so a
 * play raises OnStopped at most once.
 */
#include <cmath>

#include <engine/core/random.h>
#include <engine/render/particles/particle_simulation.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>

namespace engine {
namespace {

/// Every particle system on the objects below `object`, depth first.
template <class F>
void ForEachBelow(const SceneObject& object, F& visit) {
    // By index: a visit may add or remove children.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (ParticleSystem* system = child.GetComponent<ParticleSystem>()) visit(*system);
        ForEachBelow(child, visit);
    }
}

} // namespace

void ParticleBurst::Describe(Schema<ParticleBurst>& schema) {
    schema.Field("time", &ParticleBurst::time).AtLeast(0.f);
    schema.Field("count", &ParticleBurst::count).AtLeast(0);
    schema.Field("cycles", &ParticleBurst::cycles).AtLeast(1);
    schema.Field("interval", &ParticleBurst::interval).AtLeast(0.f);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    // The minimum keeps a cycle from having no length.
    schema.Field("duration", &ParticleSystem::_duration).AtLeast(0.01f);
    schema.Field("looping", &ParticleSystem::_looping);
    schema.Field("playOnEnable", &ParticleSystem::_playOnEnable);
    schema.Field("maxParticles", &ParticleSystem::_maxParticles).AtLeast(0);
    schema.Field("simulationSpace", &ParticleSystem::_space);
    schema.Field("simulationSpeed", &ParticleSystem::_simulationSpeed).AtLeast(0.f);
    schema.Field("seed", &ParticleSystem::_seed);
    schema.Field("startLifetime", &ParticleSystem::_startLifetime).AtLeast(0.f);
    // Speed, rotation and angle have no lower bound, unlike lifetime and size, so negative values
    // are accepted.
    schema.Field("startSpeed", &ParticleSystem::_startSpeed);
    schema.Field("startSize", &ParticleSystem::_startSize).AtLeast(0.f);
    schema.Field("startRotation", &ParticleSystem::_startRotation);
    schema.Field("startColor", &ParticleSystem::_startColor);
    schema.Field("rateOverTime", &ParticleSystem::_rateOverTime).AtLeast(0.f);
    schema.Field("bursts", &ParticleSystem::_bursts);
    schema.Field("emitRadius", &ParticleSystem::_emitRadius).AtLeast(0.f);
    schema.Field("emitAngle", &ParticleSystem::_emitAngle);
    schema.Field("damping", &ParticleSystem::_damping).AtLeast(0.f);
    schema.Field("sizeOverLifetime", &ParticleSystem::_sizeOverLifetime);
    schema.Field("colorOverLifetime", &ParticleSystem::_colorOverLifetime);
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& visit) {
    // This system comes first, then those below. The visitor has a name here, so it can bind to
    // the lvalue reference that ForEachBelow takes.
    visit(*this);
    if (withChildren) ForEachBelow(Object(), visit);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.PlayOwn(); });
}

void ParticleSystem::PlayOwn() {
    // Stop resets this flag, so a system whose last particles are still dying can play again;
    // those particles are kept and live on beside the new ones.
    if (_playing) return;
    // Storage for every particle the system may hold, made once.
    _particles.reserve(static_cast<std::size_t>(std::max(_maxParticles, 0)));
    // A nonzero seed repeats the same sequence at each play; 0 takes fresh bits each time.
    _random.Seed(_seed != 0 ? _seed : Random::Bits());
    _time = 0.f;
    // A fraction of a particle owed by the last play must not carry over into this one.
    _rateCarry = 0.f;
    _playing = true;
    _emitting = true;
    _noticeDue = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    // Every system is stopped before any check runs, so an OnStopped handler never finds a system
    // of this call still waiting to be stopped.
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) { system.StopOwn(behavior); });
    // Children first: a parent's notice waits for them.
    if (withChildren) {
        auto check = [](ParticleSystem& system) { system.CheckStopped(); };
        ForEachBelow(Object(), check);
    }
    CheckStopped();
}

// Leaves _noticeDue alone: if particles are still alive, the notice has to wait for a later
// CheckStopped.
void ParticleSystem::StopOwn(ParticleStopBehavior behavior) {
    _playing = false;
    _emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) _particles.clear();
}

void ParticleSystem::Clear(bool withChildren) {
    // Emission flags stay as they are, so a system that is still emitting counts as alive and its
    // check below returns without a notice.
    ForEachSystem(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
    if (withChildren) {
        auto check = [](ParticleSystem& system) { system.CheckStopped(); };
        ForEachBelow(Object(), check);
    }
    CheckStopped();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    return IsAliveOwn() || (withChildren && ChildrenAlive());
}

bool ParticleSystem::ChildrenAlive() const {
    bool alive = false;
    // Only active systems count: an inactive one is not simulated and would keep its parent alive.
    auto visit = [&alive](const ParticleSystem& system) {
        // There is no early exit: the walk covers the whole subtree even after a live system is
        // found.
        if (system.IsActiveAndEnabled() && system.IsAliveOwn()) alive = true;
    };
    ForEachBelow(Object(), visit);
    return alive;
}

void ParticleSystem::CheckStopped() {
    if (!_noticeDue || IsAliveOwn() || ChildrenAlive()) return;
    // The flags change before the event is raised, so a handler may call Play and arm a new
    // notice, and a Stop or Clear in a handler does not raise this one again.
    _noticeDue = false;
    _playing = false;
    OnStopped.Raise();
}

void ParticleSystem::SetSimulationSpeed(float speed) noexcept {
    // The comparison is false for not-a-number, which therefore ends up as 0 just as -2 does,
    // while 1.5 is kept.
    _simulationSpeed = speed > 0.f ? speed : 0.f;
}

void ParticleSystem::OnEnable() {
    if (ParticleSimulation* simulation = ParticleSimulation::TryCurrent()) simulation->Add(*this);
    // Only this system starts, because each system below goes by its own playOnEnable.
    if (_playOnEnable) PlayOwn();
}

void ParticleSystem::OnDisable() {
    if (ParticleSimulation* simulation = ParticleSimulation::TryCurrent()) simulation->Remove(*this);
    _particles.clear();
    _playing = false;
    _emitting = false;
    // Without this a later Stop or Clear on the disabled system would find it empty and raise the
    // notice.
    _noticeDue = false;
}

} // namespace engine
