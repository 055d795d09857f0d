// ResourceBag: a golden slime lying in the room, drawn from the bag spawner's
// pool. The cook walking into it starts its pickup: the collider goes off,
// OnPickUp (the spawner credits the bag's resource, the bag's own loot drops)
// and OnBagPickUpStatic (buffs, the cook, the head-up display's counter) are
// raised, the pickup feedback plays, and when it has finished
// OnPickUpAnimationEnded lets the spawner give the bag back to its pool.
//
// The pickup runs as a routine of the bag, so giving the bag back while its
// feedback plays ends the pickup there: nothing of it reaches the bag's next use.
//
//   components:
//     CircleCollider: { radius: 0.6, isTrigger: true }
//     ResourceBag: { playerLayer: 2, OnSpawnFeedback: Feedback/Spawn, OnPickUpFeedback: Feedback/PickUp,
//     Collider: . }
#pragma once

#include <cstdint>

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/physics/collider.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <foundation/pooling/pool_handle.h>

namespace engine {
class FeedbackPlayer;
template <class T>
class Schema;
} // namespace engine

namespace game::dungeon {

class ResourceBag final : public engine::Component {
public:
    static void Describe(engine::Schema<ResourceBag>& schema);

    /// Once for every bag whose pickup starts, after its OnPickUp.
    inline static engine::StaticEvent<> OnBagPickUpStatic;

    /// The cook touched the bag.
    engine::Event<ResourceBag&>& OnPickUp() noexcept { return _onPickUp; }
    /// The pickup feedback has finished.
    engine::Event<ResourceBag&>& OnPickUpAnimationEnded() noexcept { return _onPickUpAnimationEnded; }

    /// The bag's own trigger, also its key in the spawner's lookup; nullptr when it has none.
    engine::Collider* Collider() const noexcept { return _collider.TryGet(); }
    /// The pickup has started since the bag was last enabled.
    bool IsPickedUp() const noexcept { return _isPickedUp; }

    // --- The pooled element ---
    foundation::PoolHandle<ResourceBag>& Pool() noexcept { return _pool; }
    bool IsActive() const noexcept;
    void SetIsActive(bool active);

protected:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine PickUpSequence();

    std::uint32_t _playerLayer = 0; ///< Bit i: layer i.
    engine::Ref<engine::FeedbackPlayer> _onSpawnFeedback;
    engine::Ref<engine::FeedbackPlayer> _onPickUpFeedback;
    engine::Ref<engine::Collider> _collider;
    bool _isPickedUp = false;
    foundation::PoolHandle<ResourceBag> _pool;
    engine::Event<ResourceBag&> _onPickUp;
    engine::Event<ResourceBag&> _onPickUpAnimationEnded;
};

} // namespace game::dungeon
