// PressurePlate: a plate in the floor that fires its launcher when anything
// steps on it (its trigger collider's layers say what can), while a run is in
// progress. PressurePlateCooldown rests the plate after each shot: the plate
// does nothing for `_cooldown` seconds of game time while `_cooldownFeedback`
// shows it resting, and is ready again once the feedback has played on past
// its hold.
//
//   Plate:
//     components:
//       BoxCollider: { size: [1, 1], isTrigger: true }
//       PressurePlate: { _fireProjectile: Launcher }
//       PressurePlateCooldown: { _pressurePlate: ., _cooldownFeedback: Resting, _cooldown: 5 }
//
// The plate is resting exactly while its PressurePlate component is disabled.
// The end of the room cuts a rest short; the plate is ready again when it is
// next taken from the pool.
#pragma once

#include <optional>

#include <engine/content/schema.h>
#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>

namespace game::dungeon {

class FireProjectileHazard;

class PressurePlate final : public engine::Component {
public:
    static void Describe(engine::Schema<PressurePlate>& schema);

    /// Raised after each shot the plate starts.
    engine::Event<>& ProjectileFired() noexcept { return _projectileFired; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<FireProjectileHazard> _fireProjectile;
    engine::Event<> _projectileFired;
};

class PressurePlateCooldown final : public engine::Component {
public:
    static void Describe(engine::Schema<PressurePlateCooldown>& schema);

    void OnProjectileFired();
    /// The rest after a shot.
    engine::Task<> CooldownAsync(engine::CancellationToken token);

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<PressurePlate> _pressurePlate;
    engine::Ref<engine::FeedbackPlayer> _cooldownFeedback;
    float _cooldown = 5.f;

    /// What OnProjectileFired listens to, and the rests of this use.
    engine::Ref<PressurePlate> _subscribed;
    std::optional<engine::CancellationTokenSource> _use;
};

} // namespace game::dungeon
