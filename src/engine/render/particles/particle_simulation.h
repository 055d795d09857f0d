// ParticleSimulation: the world system that steps every enabled particle
// system and follows every enabled trail, after the late-update callbacks so
// that they start from each object's final pose of the frame. Particle
// systems step on the frame's scaled time, then each one whose stop notice is
// due raises it: by then every system below it has stepped too.
#pragma once

#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/world.h>

namespace engine {

class ParticleSystem;
class TrailRenderer;

class ParticleSimulation final : public WorldSystem {
public:
    /// The current world's simulation, or nullptr.
    static ParticleSimulation* TryCurrent() noexcept;

    void RunPhase(FramePhase phase) override;
    void OnWorldEnding() override;

    // The components' side: in while enabled.
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void Add(TrailRenderer& trail);
    void Remove(TrailRenderer& trail);

private:
    /// Members in the order they were enabled; a member that leaves leaves a hole until the next step.
    template <class T>
    struct Members {
        std::vector<Ref<T>> refs;
        bool holes = false;

        void Add(T& member, bool& listed);
        void Remove(T& member, bool& listed);
        void Compact();
    };

    Members<ParticleSystem> _systems;
    Members<TrailRenderer> _trails;
};

} // namespace engine
