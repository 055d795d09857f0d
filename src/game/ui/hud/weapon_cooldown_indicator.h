// WeaponCooldownIndicator: the head-up display's widget for one cooldown
// weapon, the rolling pin or the spinning staff. It shows a lock while the
// stats have not unlocked the weapon (or hides itself, unless told to show
// the lock), a fill that grows while the weapon cools down and, once it is
// ready, a ready look: a flash when the cooldown ends, then a slow breath and
// a reminder pulse every so often while the weapon waits to be used.
//
// It listens to its weapon's cooldown events from run start (or from being
// enabled during a run) to run end, and also polls the weapon every frame, so
// that a missed event cannot leave it wrong. While bound it follows the weapon
// that is there now: one that came after the binding (the run's cook is made
// after the head-up display shows) or replaced the bound one is listened to
// from the next frame or run start on. The ready look runs on scaled
// game time and sits still while the pause menu is open. A widget hidden for a
// locked weapon shows itself again at the next run start when the weapon has
// been unlocked meanwhile.
//
//   components:
//     WeaponCooldownIndicator: { _weaponType: RollingPin, _fillImage: Fill, _iconImage: Icon, _lockImage:
//     Lock }
#pragma once

#include <cstdint>
#include <limits>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class FeedbackPlayer;
class Image;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {
class RollingPinThrower;
class SpinningStaffCooldownManager;
} // namespace game::combat

namespace game::ui {

enum class WeaponType : std::int32_t { RollingPin = 0, Staff = 1 };

enum class CooldownVisualState : std::int32_t { Locked = 0, CoolingDown = 1, Ready = 2 };

class WeaponCooldownIndicator final : public engine::Component {
public:
    static void Describe(engine::Schema<WeaponCooldownIndicator>& schema);

    /// The weapon's unlock stat is above 0; another weapon type raises ArgumentOutOfRangeError.
    bool IsWeaponUnlocked() const;
    CooldownVisualState VisualState() const noexcept { return _visualState; }
    bool IsBarBound() const noexcept { return isBarBound; }

    /// Subscribes to the weapon's events when active, enabled and not yet bound, then shows
    /// the weapon's state; already bound, it only follows a weapon that came or changed since.
    void BindBar();
    void UnBindBar();

    /// The weapon's events.
    void UpdateBar(float fraction);
    void OnWeaponCooldownOver();
    void OnWeaponFired();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    static constexpr float NEVER = std::numeric_limits<float>::infinity();

    void OnRunStarted();
    /// Listens to the weapon that is there now, and no longer to one it listened to before.
    void FollowCurrentWeapon();
    void StopListening();
    bool IsLive() const noexcept { return IsActiveAndEnabled(); }
    bool TryGetCooldownPercent(float& percent) const;
    bool TryGetIsReady(bool& ready) const;

    void ApplyUnlockedPresentation(bool unlocked);
    void RefreshStateFromSource(bool playBurst);
    void SetCoolingDownPresentation();
    void ResetReadyPresentation();
    void EnterReadyPresentation(bool playBurst);
    void UpdateReadyPresentation();
    void TriggerReadyReminder();
    void ApplyReadyColors(float pulse);
    void UpdateFillVisual(float fraction);
    float EvaluatePulse(float startedAt, float duration) const;
    static bool IsReadyReminderPaused();
    void SetPlainColors(engine::Color border, engine::Color background, engine::Color icon);
    void SetScale(float factor);

    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _borderImage;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Image> _lockImage;
    engine::Ref<engine::Image> _inputImage;
    engine::Ref<engine::FeedbackPlayer> _cooldownOverFeedback;
    engine::Ref<engine::FeedbackPlayer> _readyLoopFeedback;

    bool _fillInReverse = false;
    bool _displayLocked = false;
    WeaponType _weaponType = WeaponType::RollingPin;
    engine::Color _unlockedBorderColor = engine::Color::White();
    engine::Color _unlockedBackgroundColor = engine::Color::White();
    engine::Color _lockedBorderColor = engine::Color::White();
    engine::Color _lockedBackgroundColor = engine::Color::White();
    engine::Color _readyBorderColor{0.95f, 0.75f, 0.32f, 1.f};
    engine::Color _readyBackgroundColor{0.34f, 0.17f, 0.09f, 1.f};
    engine::Color _readyIconColor{1.f, 0.96f, 0.82f, 1.f};
    engine::Color _readyInputColor{1.f, 0.96f, 0.82f, 1.f};
    float _readyReminderInterval = 1.1f;
    float _readyBreathAmplitude = 0.04f;
    float _readyBreathSpeed = 5.f;       ///< Radians a second.
    float _readyBurstScaleBonus = 0.14f; ///< Authored; the flash leaves the size alone.
    float _readyBurstDuration = 0.25f;
    float _readyReminderScaleBonus = 0.08f;
    float _readyReminderPulseDuration = 0.2f;

    bool isBarBound = false;
    /// The weapon whose events reach the widget while it is bound.
    engine::Ref<combat::RollingPinThrower> _listenedPin;
    engine::Ref<combat::SpinningStaffCooldownManager> _listenedStaff;
    engine::Vector3 _baseScale{1.f};
    CooldownVisualState _visualState = CooldownVisualState::Locked;
    float _nextReadyReminderAt = NEVER;
    float _readyBurstStartedAt = -NEVER;
    float _readyReminderPulseAt = -NEVER;
    bool _hasPlayedReadyBurstThisCycle = false;
};

} // namespace game::ui
