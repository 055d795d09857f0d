// ExitDoorManager: the dungeon's way on to the next room. It closes the door
// when a run starts and whenever the player moves to the next room, and opens it
// when the run reports that the room's kill score is reached: the door breaks
// in the run's biome's look with particles and a feedback, bumps and then keeps
// pulsing, and a shockwave hurts and pushes the enemies near it, nearest first.
// While open its trigger is on; the player's collider entering it raises
// OnPlayerEnterDoor, on which the run moves on. The biome's last room has no
// door: it stays hidden, and the boss comes out where it stands instead.
//
// The trigger must sit on the manager's own object, which receives its contacts;
// the manager switches it off when it is created, so it is off until the door opens.
//
//   components:
//     BoxCollider: { isTrigger: true, size: [2.4, 1.2] }
//     ExitDoorManager:
//       doorTrigger: .
//       doorBlockerDebugVisual: Visual/Blocker
//       doorSpriteRenderer: Visual/Frame
//       blockerSpriteRenderer: Visual/Blocker
//       doorOpenFeedback: .
//       openPulseTarget: Visual
//       biomeDoorSprites:
//         - DoorSprite: cellar/door_broken
//           BlockerSprite: cellar/door_closed
//           DoorBreakParticleEffect: Break
//
// States: closed (trigger off; shown, or hidden in the last room) -> open
// (trigger on, pulsing, shockwave sweeping) -> closed at the next room or run.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/dungeon/room/shockwave.h>

namespace engine {
class Animator;
class FeedbackPlayer;
class ParticleSystem;
template <class T>
class Schema;
class SceneObject;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game::dungeon {

/// One biome's look of the door, in the order of the biome list.
struct BiomeDoorSprites {
    engine::Sprite DoorSprite;
    engine::Sprite BlockerSprite;
    engine::Ref<engine::ParticleSystem> DoorBreakParticleEffect;

    static void Describe(engine::Schema<BiomeDoorSprites>& schema);
};

class ExitDoorManager final : public engine::Component {
public:
    static void Describe(engine::Schema<ExitDoorManager>& schema);

    /// The player's collider entered the open door's trigger.
    inline static engine::StaticEvent<> OnPlayerEnterDoor;

    /// The world x, y of the active door's trigger (of the door itself without one) and true;
    /// (0, 0) and false when no door is active.
    static bool TryGetActiveDoorPosition(engine::Vector2& position);

    /// Breaks the door open, or in the biome's last room keeps it hidden and shut.
    void OpenDoor();
    /// Shuts the door (hidden in the biome's last room) and ends its pulse and shockwave.
    void CloseDoor();

    bool IsPulsing() const noexcept { return _openPulseActive; }

    // Open Pulse
    float openBumpScaleMultiplier = 1.25f;
    float openBumpDuration = 0.12f; ///< Seconds of game time.
    engine::Vector3 openPulseMaxScaleMultiplier{1.08f, 1.08f, 1.f};
    float openPulseCyclesPerSecond = 0.9f;
    // Open Shockwave
    bool shockwaveEnabled = true;
    float shockwaveRadius = 4.5f; ///< World units.
    float shockwaveDamage = 1.f;
    float shockwaveKnockback = 20.f;
    float shockwaveMinimumKnockbackMultiplier = 0.25f; ///< In [0, 1]: the factor at the rim.
    float shockwaveTravelDuration = 0.25f;             ///< Seconds for the ring to reach the rim.
    float shockwaveStepInterval = 0.03f;               ///< Seconds between sweeps.
    std::uint32_t shockwaveLayers = 0xFFFFFFFFu;       ///< Layer mask of the colliders it reaches.

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    bool IsFinalRoom() const;
    int CurrentBiomeIndex() const;
    void ApplyBiomeVisuals();
    void ApplyClosedState();
    void SetDoorVisible(bool visible);
    void PlayBreakParticles();
    void StartPulse();
    void StopPulse();
    void StartShockwave();
    void CancelShockwave();
    engine::Task<> Shockwave(engine::CancellationToken token);
    /// By value: a hit may start a new wave, which refills the list.
    void ApplyShockwaveHit(ShockwaveTarget target);

    engine::Ref<engine::Collider> _doorTrigger;
    engine::Ref<engine::SceneObject> _doorBlockerDebugVisual;
    engine::Ref<engine::Animator> _doorAnimator;
    engine::Ref<engine::FeedbackPlayer> _doorOpenFeedback;
    // Biome Visuals
    engine::Ref<engine::SpriteRenderer> _doorSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> _blockerSpriteRenderer;
    std::vector<BiomeDoorSprites> _biomeDoorSprites = std::vector<BiomeDoorSprites>(4);
    engine::Ref<engine::SceneObject> _openPulseTarget;

    engine::Vector3 _openPulseBaseScale{1.f};
    bool _openPulseActive = false;
    float _openBumpStartTime = 0.f;
    std::optional<foundation::ChildCancellationTokenSource> _shockwaveCancellationTokenSource;
    engine::Ref<engine::ParticleSystem> _activeDoorBreakParticleEffect;
    std::vector<ShockwaveTarget> _targets;

    inline static engine::Static<engine::Ref<ExitDoorManager>> s_activeDoor;
};

} // namespace game::dungeon
