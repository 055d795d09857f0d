// SnatcherPlantBehaviour: a rooted plant that snaps at the cook. While the cook
// stands in its detection circle it charges up (in `_chargeUpTime.min` seconds
// at the circle's centre, `_chargeUpTime.max` at its rim, following the
// distance every physics step), its head turning after the cook and, past
// `_telegraphStartCharge`, shaking and swelling. At full charge it commits: it
// notes where the cook stands, plays `_hazardTelegraphFeedback`, waits
// `_attackDelay`, draws back, lunges there with its mouth open at
// `_attackSpeed` units a second, bites and, after `_retractDelay`, pulls its
// head home over `_retractTime`. Losing the cook while charging starts over;
// losing it once committed does not stop the snap.
//
// The head is `_hitCollider`'s object; its contact damage (`_hitDamage`, found
// there when empty) hurts the cook by its own trigger contacts, and during a
// lunge hurts every other damageable the head overlaps once per snap. A stem
// sprite is stretched from the base to the head every frame. The plant's
// health is the room's `carnivorousPlantHealth` when that is above 0, else the
// template's. When it is about to die it stops, pops up, tilts, drops and
// shrinks; removing the body is left to ReleaseHazardAfterDeathFeedback.
//
//   components:
//     SnatcherPlantBehaviour:
//       _detectionCollider: Detection
//       _hitCollider: Head
//       _hazardTelegraphFeedback: Warning
//       _killable: .
//       _deathFeedback: Feedback/Death
//       _stemVisual: Stem
//       _openMouthSprite: dungeon/snatcher_head_open
//       _attackSpeed: 10
//       _retractTime: 0.35
//       _attackDelay: 0.45
//       _retractDelay: 0.15
//
// The four timings have no defaults: a template gives them. All motion runs on
// game time: charging, delays, moves and damage in physics steps, aiming and
// the looks every frame.
#pragma once

#include <optional>
#include <vector>

#include <engine/audio/audio_source.h>
#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/feedback/feedback_player.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/sprite.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/tween/ease.h>
#include <foundation/math/closed_range.h>
#include <foundation/tasks/child_cancellation_token_source.h>

namespace game::combat {
class DamageableMono;
class DealDamageOnTrigger;
class IDamageable;
} // namespace game::combat

namespace game::dungeon {

class SnatcherPlantBehaviour final : public engine::Component {
public:
    static void Describe(engine::Schema<SnatcherPlantBehaviour>& schema);

    /// What the plant hunts; set by its detection trigger.
    engine::Ref<engine::SceneObject> target;

    /// 0 to 1: how far the current charge has come.
    float CurrentCharge() const noexcept { return _currentCharge; }
    bool IsAttacking() const noexcept { return _isAttacking; }
    bool IsAttackCommitted() const noexcept { return _isAttackCommitted; }
    bool IsDying() const noexcept { return _isDying; }
    /// Whether the mouth shows its open sprite.
    bool IsMouthOpen() const;
    /// Seconds the death motion lasts, as worked out when the death began.
    float DeathDuration() const noexcept { return _deathDuration; }

    /// The room's plant health when a run gives one above 0, else the template's.
    void ApplyRoomHealthOverride();

    /// When the mouth closes in a lunge of `lungeDuration` seconds that closes
    /// `leadTime` seconds early: never before 35 % of the lunge.
    static float MouthCloseDelay(float lungeDuration, float leadTime) noexcept;
    /// The eases of the death motion: sines, quads and in-back; any other is linear.
    static float EvaluateDeathEase(engine::Ease ease, float t) noexcept;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnAboutToDie();

    engine::Task<> BehaviourLoop(engine::CancellationToken token);
    engine::Task<> AimAtTarget(engine::CancellationToken token);
    engine::Task<> ChargeUp(engine::CancellationToken token);
    engine::Task<> Attack(engine::Vector2 snapshot, engine::Vector2 direction,
                          engine::CancellationToken token);
    engine::Task<> Retract(engine::CancellationToken token);
    engine::Task<> MoveHeadWorld(engine::Vector2 from, engine::Vector2 to, float duration, engine::Ease ease,
                                 engine::CancellationToken token);
    engine::Task<> DamagePasses(float duration, engine::CancellationToken token);
    engine::Task<> CloseMouthAfter(float delay, engine::CancellationToken token);
    void DamagePass();

    engine::Transform* Head() const;
    engine::Transform* TelegraphVisual() const;
    engine::Vector2 HeadPosition() const;
    void SetHeadPosition(engine::Vector2 position);
    void TurnHeadTowards(engine::Vector2 direction);

    void UpdateVisualMotion(float dt);
    void UpdateDeathMotion(float dt);
    void ApplyPose(float idleWeight, float charge);
    void UpdateStem();
    void ResetStem();
    void OpenMouth();
    void CloseMouth();
    void ResetHeadPose();
    void ResetVisualPose();
    void ResetDeathState();
    void ClearMotionState();

    // References.
    engine::Ref<engine::CircleCollider> _detectionCollider;
    engine::Ref<engine::Collider> _hitCollider;
    engine::Ref<combat::DealDamageOnTrigger> _hitDamage;
    engine::Ref<engine::FeedbackPlayer> _hazardTelegraphFeedback;
    engine::Ref<engine::SceneObject> _telegraphVisual;
    engine::Ref<combat::DamageableMono> _killable;
    engine::Ref<engine::FeedbackPlayer> _deathFeedback;
    engine::Ref<engine::SceneObject> _stemVisual;
    engine::Sprite _openMouthSprite;
    engine::Ref<engine::AudioSource> _biteAudioSource;
    engine::Ref<engine::AudioSource> _lungeAudioSource;

    // The snap.
    foundation::MinMax _chargeUpTime{0.5f, 3.f};
    float _attackSpeed = 0.f;
    float _retractTime = 0.f;
    float _attackDelay = 0.f;
    float _retractDelay = 0.f;
    engine::Ease _attackEase = engine::Ease::OutExpo;
    engine::Ease _retractEase = engine::Ease::OutCubic;
    float _anticipationDistance = 0.18f;
    float _anticipationDuration = 0.08f;

    // Idle motion.
    bool _idleEnabled = true;
    float _idleSpeed = 1.35f;
    float _idleBobAmplitude = 0.045f;
    float _idleSwayAmplitude = 0.02f;
    float _idleRotationAmplitude = 4.f; ///< Degrees.
    engine::Vector2 _idleBreathScale{1.03f, 0.98f};
    float _idleFadeOutCharge = 0.35f;
    float _idleBlendSpeed = 6.f;
    bool _idleRandomizePhase = true;

    // Death motion.
    float _deathPopHeight = 0.18f;
    foundation::MinMax _deathTiltDegrees{65.f, 110.f};
    engine::Ease _deathRiseEase = engine::Ease::OutQuad;
    engine::Ease _deathDropEase = engine::Ease::InQuad;
    engine::Ease _deathTiltOutEase = engine::Ease::OutSine;
    engine::Ease _deathTiltReturnEase = engine::Ease::InSine;
    engine::Ease _deathShrinkEase = engine::Ease::Linear;
    float _deathFeedbackDurationFallback = 0.3f;
    float _deathPostFeedbackDuration = 0.3f;

    // Stem and mouth.
    engine::Vector2 _stemStartLocalOffset{0.02f, 0.33f};
    engine::Vector2 _stemEndLocalOffset{-0.54f, -0.02f};
    float _stemThicknessScale = 0.72f;
    float _mouthCloseLeadTime = 0.06f;

    // Charge telegraph.
    float _telegraphStartCharge = 0.45f;
    float _telegraphBackOffset = 0.05f;
    float _telegraphLateralShake = 0.03f;
    float _telegraphVerticalShake = 0.015f;
    float _telegraphRotationShake = 7.f; ///< Degrees.
    float _telegraphShakeFrequency = 18.f;
    engine::Vector2 _telegraphMaxScale{1.08f, 0.94f};

    // Run-time state.
    std::optional<foundation::ChildCancellationTokenSource> _cts;
    bool _isAttacking = false;
    bool _isAttackCommitted = false;
    bool _isDying = false;
    bool _hasTarget = false;
    float _currentCharge = 0.f;
    float _visualCharge = 0.f;
    float _idleWeight = 0.f;
    float _idlePhase = 0.f;
    float _idleTime = 0.f;
    float _telegraphTime = 0.f;
    engine::Vector3 _hitBaseLocalPosition{0.f};
    engine::Quaternion _hitBaseLocalRotation{1.f, 0.f, 0.f, 0.f};
    engine::Vector3 _telegraphBaseLocalPosition{0.f};
    engine::Quaternion _telegraphBaseLocalRotation{1.f, 0.f, 0.f, 0.f};
    engine::Vector3 _telegraphBaseLocalScale{1.f};
    engine::Ref<engine::SpriteRenderer> _stemSpriteRenderer;
    engine::Vector3 _stemBaseLocalScale{1.f};
    float _stemSpriteLength = 1.f;
    engine::Ref<engine::SpriteRenderer> _mouthSpriteRenderer;
    engine::Sprite _closedMouthSprite;
    float _defaultMaxHealth = -1.f;
    float _deathElapsed = 0.f;
    float _deathDuration = 0.f;
    float _deathTilt = 0.f;
    engine::Vector3 _deathStartWorldPosition{0.f};
    engine::Quaternion _deathStartWorldRotation{1.f, 0.f, 0.f, 0.f};
    engine::Vector3 _deathStartVisualScale{1.f};
    /// The damageables the current snap has hit, each once.
    std::vector<engine::Ref<engine::Component>> _damagedAttackTargets;
    /// What OnAboutToDie was subscribed to, so that it can be removed from it.
    engine::Ref<combat::DamageableMono> _subscribed;
};

} // namespace game::dungeon
