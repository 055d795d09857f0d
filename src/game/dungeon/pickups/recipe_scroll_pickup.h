// RecipeScrollPickup: a recipe scroll lying in the room. The cook walking into
// it unlocks the next recipe (with the notice above the cook), then the scroll
// plays its pickup feedback and removes itself. When the unlock fails the scroll
// stays and can be taken later.
//
//   components:
//     CircleCollider: { radius: 0.5, isTrigger: true }
//     RecipeScrollPickup: { _playerLayer: 2, _onSpawn: Feedback/Spawn, _onPickUp: Feedback/PickUp }
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/physics/collider.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>

namespace engine {
class FeedbackPlayer;
template <class T>
class Schema;
} // namespace engine

namespace game::dungeon {

class RecipeScrollPickup final : public engine::Component {
public:
    static void Describe(engine::Schema<RecipeScrollPickup>& schema);

    bool Claimed() const noexcept { return _claimed; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Task<> Claim();

    std::uint32_t _playerLayer = 0; ///< Bit i: layer i.
    engine::Ref<engine::FeedbackPlayer> _onSpawn;
    engine::Ref<engine::FeedbackPlayer> _onPickUp;
    /// The scroll's trigger; its own object's collider when none is named.
    engine::Ref<engine::Collider> _collider;
    bool _claimed = false;
};

} // namespace game::dungeon
