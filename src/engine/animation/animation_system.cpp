#include <algorithm>

#include <engine/animation/animation_system.h>
#include <engine/animation/animator.h>
#include <engine/animation/clip_player.h>
#include <engine/core/log.h>
#include <engine/core/time.h>

namespace engine {
namespace {

template <class T>
void AddMember(std::vector<Ref<T>>& members, T& member) {
    const Ref<T> ref(member);
    if (std::find(members.begin(), members.end(), ref) == members.end()) members.push_back(ref);
}

template <class T>
void RemoveMember(std::vector<Ref<T>>& members, bool& holes, T& member) {
    // A hole, so that an advance running over the list keeps its places.
    const auto found = std::find(members.begin(), members.end(), Ref<T>(member));
    if (found == members.end()) return;
    found->Reset();
    holes = true;
}

} // namespace

AnimationSystem* AnimationSystem::TryCurrent() noexcept {
    World* world = World::TryCurrent();
    return world ? world->FindSystem<AnimationSystem>() : nullptr;
}

template <class T>
void AnimationSystem::Advance(std::vector<Ref<T>>& members, bool& holes, float seconds) {
    if (holes) {
        std::erase_if(members, [](const Ref<T>& ref) { return !ref.IsAlive(); });
        holes = false;
    }
    // By index and up to the count at the start: what is enabled meanwhile first moves next frame.
    const std::size_t count = members.size();
    for (std::size_t i = 0; i < count; ++i) {
        T* member = members[i].TryGet();
        if (!member) continue;
        // One that fails leaves the others to play on, as every callback does.
        try {
            member->Update(seconds);
        } catch (...) {
            Log::Exception(std::current_exception(), member);
        }
    }
}

void AnimationSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::BeforeLateUpdate) return;
    const float seconds = Time::DeltaTime();
    Advance(_animators, _animatorHoles, seconds);
    Advance(_players, _playerHoles, seconds);
}

void AnimationSystem::OnWorldEnding() {
    _animators.clear();
    _players.clear();
}

void AnimationSystem::Add(Animator& animator) {
    AddMember(_animators, animator);
}

void AnimationSystem::Remove(Animator& animator) {
    RemoveMember(_animators, _animatorHoles, animator);
}

void AnimationSystem::Add(ClipPlayer& player) {
    AddMember(_players, player);
}

void AnimationSystem::Remove(ClipPlayer& player) {
    RemoveMember(_players, _playerHoles, player);
}

} // namespace engine
