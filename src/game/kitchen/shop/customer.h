// Customer: one pooled figure of the shop's line. It carries nothing of the
// economy: it walks in, steps forward, takes a dish sprite at the front, turns
// happy and walks away. Every walk fits a time budget (the shop's selling time),
// so the line keeps pace with the selling speed. Its animator walks on
// "MovementSpeed" 1, idles on 0 and shows joy on "Happy"; it is reset whenever
// the customer is hidden, so every use starts calm.
//
// Positions are local to the customer's parent: the customers pool, which stands
// where the line does, so the line's areas are in the same space.
//
//   components:
//     Customer: { _animator: Body, _speed: 1.5, _dishCarryOffset: [0, 1.1] }
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/tween/ease.h>
#include <engine/tween/tween_handle.h>
#include <foundation/pooling/pool_handle.h>

namespace engine {
class Animator;
template <class T>
class Schema;
} // namespace engine

namespace game::effects {
class Item;
}

namespace game::kitchen {

class Customer final : public engine::Component {
public:
    static constexpr const char* MOVEMENT_SPEED = "MovementSpeed";
    static constexpr const char* HAPPY = "Happy";

    static void Describe(engine::Schema<Customer>& schema);

    foundation::PoolHandle<Customer>& Pool() noexcept { return _handle; }
    /// The customer's own object is active (its parents do not count).
    bool IsActive() const noexcept;
    /// Hiding gives a carried dish back to its pool first (a frame later when it happens inside
    /// the customer's own disable step).
    void SetIsActive(bool active);

    engine::Vector2 DishCarryOffset() const noexcept { return _dishCarryOffset; }
    const engine::Ref<effects::Item>& CarriedDish() const noexcept { return _carriedDish; }

    /// Waits the reaction time times `delayMultiplier`, then walks to `target` (local). The
    /// natural reaction time and walking time both shrink in proportion when together they exceed
    /// `maximumDuration`. Cancelling the token ends only the wait.
    engine::Task<> WalkToDelayed(engine::Vector2 target, float delayMultiplier, float maximumDuration,
                                 engine::CancellationToken token);
    /// Replaces the running walk with a tween of the local (x, y) on scaled time.
    engine::TweenHandle WalkTo(engine::Vector2 target, engine::Vector2 start, float duration);
    /// Takes the dish sprite (giving back one already carried), parents it here and moves it to
    /// the carry offset; "Happy" turns on. Destroying the customer completes the move.
    engine::TweenHandle CarryDish(effects::Item& dish);
    void ReleaseCarriedDish();
    /// Gives the carried dish back after the next frame's late update; fire and forget.
    void ReleaseCarriedDishDeferred();

    /// Fits a duration and a delay into `maximumDuration` in proportion (when they exceed it).
    static void GetAdjustedDurationAndDelay(float& duration, float& delay, float maximumDuration);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    engine::Task<> ReleaseCarriedDishAfterFrame(engine::Ref<effects::Item> dish);
    void SetMovementSpeed(float speed);

    engine::Ref<engine::Animator> _animator;
    float _speed = 1.f;         ///< Local units per second.
    float _reactionTime = 0.2f; ///< Seconds of natural pause before a walk.
    engine::Ease _walkEase = engine::Ease::InOutQuad;
    engine::Vector2 _dishCarryOffset{0.f, 1.f};
    float _dishCarryDuration = 0.25f;
    engine::Ease _dishCarryEase = engine::Ease::Linear;

    foundation::PoolHandle<Customer> _handle;
    engine::Ref<effects::Item> _carriedDish;
    std::int32_t _movementSpeedHash = 0;
    std::int32_t _happyHash = 0;
    engine::TweenHandle _currentMovemet;
    engine::TweenHandle _carryDish;
    std::uint32_t _walkCount = 0; ///< Only the latest walk stops the walking pose.
    bool _isDisabling = false;
    bool _isReleaseCarriedDishDeferred = false;
};

namespace CustomerExtensions {
/// Where a carried dish sits, in world (x, y).
engine::Vector2 GetDishCarryPosition(const Customer& customer);
} // namespace CustomerExtensions

} // namespace game::kitchen
