/*
 * Keeps lists of enabled particle systems and trails and runs them once a frame. Components may
 * join or leave from within a callback, so leaving only empties an entry and joining appends;
 * entries shift only in Compact, before the loops start. A flag on each component records whether
 * it is listed.
 */
#include <algorithm>

#include <engine/core/time.h>
#include <engine/render/particles/particle_simulation.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/particles/trail_renderer.h>

namespace engine {

template <class T>
void ParticleSimulation::Members<T>::Add(T& member, bool& listed) {
    // The flag makes a repeated Add harmless without searching the list.
    if (listed) return;
    listed = true;
    refs.emplace_back(member);
}

template <class T>
void ParticleSimulation::Members<T>::Remove(T& member, bool& listed) {
    if (!listed) return;
    listed = false;
    const auto found = std::find(refs.begin(), refs.end(), Ref<T>(member));
    // Reset rather than erased, so indices stay valid for a RunPhase loop in progress. The entry
    // can be absent although the flag is set, since OnWorldEnding empties the lists without
    // touching the flags.
    if (found != refs.end()) found->Reset();
    holes = true;
}

template <class T>
void ParticleSimulation::Members<T>::Compact() {
    if (!holes) return;
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref.IsAlive(); });
    holes = false;
}

ParticleSimulation* ParticleSimulation::TryCurrent() noexcept {
    World* world = World::TryCurrent();
    return world ? world->FindSystem<ParticleSimulation>() : nullptr;
}

void ParticleSimulation::RunPhase(FramePhase phase) {
    if (phase != FramePhase::AfterLateUpdate) return;
    _systems.Compact();
    _trails.Compact();
    const float seconds = Time::DeltaTime();
    // By index and up to the count at the start: what is enabled meanwhile waits for the next frame.
    const std::size_t systems = _systems.refs.size();
    for (std::size_t i = 0; i < systems; ++i) {
        // Fetched anew by index each time: an earlier step may have removed this member, or grown
        // the vector and moved its storage.
        if (ParticleSystem* system = _systems.refs[i].TryGet()) system->Step(seconds);
    }
    for (std::size_t i = 0; i < systems; ++i) {
        if (ParticleSystem* system = _systems.refs[i].TryGet()) system->CheckStopped();
    }
    // Counted after the stop notices, so a trail enabled by one of them is already followed this
    // frame.
    const std::size_t trails = _trails.refs.size();
    for (std::size_t i = 0; i < trails; ++i) {
        if (TrailRenderer* trail = _trails.refs[i].TryGet()) trail->Follow();
    }
}

void ParticleSimulation::OnWorldEnding() {
    _systems = {};
    _trails = {};
}

void ParticleSimulation::Add(ParticleSystem& system) {
    _systems.Add(system, system._listed);
}

void ParticleSimulation::Remove(ParticleSystem& system) {
    _systems.Remove(system, system._listed);
}

void ParticleSimulation::Add(TrailRenderer& trail) {
    _trails.Add(trail, trail._listed);
}

void ParticleSimulation::Remove(TrailRenderer& trail) {
    _trails.Remove(trail, trail._listed);
}

} // namespace engine
