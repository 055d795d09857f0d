// AnimationSystem: the world system that advances every enabled animator and
// clip player by the frame's scaled time, after the update callbacks and
// before the late-update ones: what code sets in its updates shows in the
// same frame, and late updates see (and may override) the animated poses.
#pragma once

#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/world.h>

namespace engine {

class Animator;
class ClipPlayer;

class AnimationSystem final : public WorldSystem {
public:
    /// The current world's animation system, or nullptr.
    static AnimationSystem* TryCurrent() noexcept;

    void RunPhase(FramePhase phase) override;
    void OnWorldEnding() override;

    // The components' side: in while enabled, in the order they were enabled.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(ClipPlayer& player);
    void Remove(ClipPlayer& player);

private:
    template <class T>
    static void Advance(std::vector<Ref<T>>& members, bool& holes, float seconds);

    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<ClipPlayer>> _players;
    bool _animatorHoles = false;
    bool _playerHoles = false;
};

} // namespace engine
