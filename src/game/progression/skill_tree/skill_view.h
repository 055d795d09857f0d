// SkillView: the button that stands for one skill on the skill tree screen.
// Bound to a node and the save's level array, it shows itself when the node is
// visible (SkillViewExtensions), can be pressed when the node is buyable, and
// looks its state: background for affordable, unaffordable or fully bought, a
// cost badge for currencies other than gold, idle particles while it can be
// bought, a larger scale for big skills. It gives the colours of the connection
// into it, turns a keyboard or gamepad submit into a purchase and a pointer
// click into the skill's tooltip (whose buy button purchases), and plays the
// shake and sound of a purchase that failed for lack of the resource, the
// purchase and reveal effects and a white flash.
//
// The unlock animations hold it in two passing states: locked while its unlock
// plays (not pressable, locked overlay) and reveal-pending until its reveal
// (its animated part hidden). Disabling ends both.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include <engine/audio/audio_clip.h>
#include <engine/audio/mixer_group.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/tween/ease.h>
#include <engine/tween/tween_handle.h>
#include <engine/ui/events/event_handlers.h>
#include <game/progression/skill_tree/skill_view_data.h>

namespace engine {
class Button;
class Graphic;
class Image;
class ParticleSystem;
class RectTransform;
class UiParticles;
template <class T>
class Schema;
} // namespace engine

namespace game::progression {

class SkillTree;

class SkillView final : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerExitHandler {
public:
    /// The first mesh-sharing group of the idle particles; +2 when rare, +1 when affordable.
    static constexpr std::int32_t LOOPING_PARTICLES_MESH_GROUP_BASE = 7300;

    static void Describe(engine::Schema<SkillView>& schema);

    const SkillViewData& View() const noexcept { return _skillView; }
    /// Binds and shows or hides the view by the node's visibility; the screen's pool calls it.
    void SetView(const SkillViewData& value);

    /// A root, or the parent is bought.
    bool IsBuyable() const;
    /// Active in the hierarchy and buyable.
    bool IsVisible() const;
    /// Active in the hierarchy and not buyable: a locked preview.
    bool IsPreviewOnly() const;
    bool IsFullyBought() const;
    bool IsRareSkill() const;
    bool IsBigSkill() const;
    /// The animated part: `_motionParent`, or the view's own object when it is missing.
    engine::SceneObject& MotionTarget() const;
    /// The colour of the connection into this node, with the unlock lock taken into account.
    engine::Color ConnectionColor() const { return GetConnectionColor(true); }
    /// The same without the unlock lock: the colour the connection ends in.
    engine::Color UnlockedConnectionColor() const { return GetConnectionColor(false); }
    /// The unfilled colour of every connection into this node.
    engine::Color LockedConnectionColor() const noexcept { return _lockedConnectionColor; }
    engine::Graphic* HiddenOverlayGraphic() const;

    /// The whole look again.
    void RefreshVisualState();
    /// After a bank change: background and particles when the affordability key changed; true
    /// when the connection state changed with it.
    bool RefreshAffordability();
    ConnectionVisualState GetConnectionState(bool includeAnimationLock) const;
    engine::Color GetConnectionColor(bool includeAnimationLock) const;
    /// The look's state as last shown: the connection state with the unlock lock (bits 0-1),
    /// plus 8 when fully bought, else plus 4 when affordable; -1 before the first look.
    std::int32_t AffordabilityKey() const noexcept { return _affordabilityKey; }

    /// The button's click (and a submit): a purchase, or the tooltip after a pointer press.
    void TryPurchase();
    /// The tooltip's buy button.
    void PurchaseFromTooltip();
    /// When a pointer press is pending: clears it, opens the persistent tooltip and gives true.
    bool ShouldSuppressTouchPurchase();
    void ShowPersistentTouchTooltip();
    void ClearPendingTouchPointer() noexcept { _pendingPointerDownWasTouch = false; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    /// Every pointer event counts as touch: a mouse click opens the tooltip as a tap does.
    static bool IsTouchPointer(const engine::PointerEventData* data) noexcept { return data != nullptr; }

    void PlayPurchaseFeedback();
    void PlayRevealFeedback();
    void PlayWhiteFlashFeedback();
    void PlayFailedPurchaseFeedback();

    // The unlock animations' hold on the node.
    void SetUnlockAnimationLocked(bool locked);
    void SetRevealPending(bool hidden);
    void PrepareMotionTarget(engine::Vector2 scale, float rotationZ);
    void ResetMotionTargetPresentation();
    void SetHiddenOverlayState(bool visible, float alpha);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const model::Skill* BoundSkill() const noexcept { return _skillView.skillNode.Value(); }
    std::int32_t ComputeAffordabilityKey() const;
    void ApplyBackground();
    void ApplyCostBadge();
    void ApplySkillSize();
    void UpdateLoopingParticles();
    void StopLoopingParticles();
    void SetLoopingParticlesMeshGroup(std::int32_t group);
    /// The purchase failed for lack of the resource, and nothing else.
    bool FailureFeedbackApplies() const;

    // Feedback (skill_view_feedback.cpp).
    void CacheMotionTargetState();
    engine::Task<> FailedPurchaseShake();
    void ApplyShake(float progress);
    void PlayFailedPurchaseSound();
    void QueueFlashOverlay();
    engine::Task<> FlashOverlayRoutine(engine::CancellationToken token);
    void ShowFlashOverlay(bool shown);
    void EndFlash();

    // Authored parts; every one but the button may be missing.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _iconBackground;
    engine::Ref<engine::Image> _iconForground;
    engine::Ref<engine::Image> _resourceIconForground;
    engine::Sprite _affordableBackgroundSprite;
    engine::Sprite _unAffordableBackgroundSprite;
    engine::Sprite _fullyBoughtBackgroundSprite;
    engine::Color _affordableConnectionColor{0.42f, 0.86f, 0.48f, 1.f};
    engine::Color _notAffordableConnectionColor{0.95f, 0.36f, 0.36f, 1.f};
    engine::Color _fullyBoughtConnectionColor{1.f, 0.82f, 0.35f, 1.f};
    engine::Color _lockedConnectionColor{0.55f, 0.55f, 0.55f, 1.f};
    engine::Ref<engine::SceneObject> _hidden;
    engine::Ref<engine::Graphic> _hiddenOverlayGraphic;
    engine::Ref<engine::Image> _costResourceIcon;
    engine::Ref<engine::RectTransform> _resourceIconParent;
    engine::Ref<engine::RectTransform> _scaleAbleParent;
    engine::Ref<engine::RectTransform> _motionParent;
    engine::Ref<engine::SceneObject> _flashingWhiteOverlay;
    engine::Ref<engine::ParticleSystem> _idleSkillParticles;
    engine::Ref<engine::ParticleSystem> _rareSkillParticles;
    float _revealFlashDuration = 0.1f;
    float _bigSkillScaleMultiplier = 1.5f;
    engine::AudioClip _failedPurchaseAudioClip;
    engine::Ref<engine::MixerGroup> _failedPurchaseAudioGroup;
    float _failedPurchaseMinPitch = 1.f;
    float _failedPurchaseMaxPitch = 1.f;
    float _failedPurchaseVolume = 1.f;
    float _failedPurchaseSoundCooldown = 0.12f;
    float _failedPurchaseShakeDuration = 0.2f;
    float _failedPurchaseShakeDistance = 10.f;
    std::int32_t _failedPurchaseShakeOscillations = 3;
    engine::Ease _failedPurchaseShakeEase = engine::Ease::Linear;

    SkillViewData _skillView;

    // Run-time state.
    bool _unlockAnimationLocked = false;
    bool _revealPendingHidden = false;
    bool _pendingPointerDownWasTouch = false;
    bool _hasCachedBaseScale = false;
    bool _hasCachedMotionTargetState = false;
    float _flashOverlayVisibleUntil = 0.f;
    float _lastFailedPurchaseSoundTime = -std::numeric_limits<float>::infinity();
    engine::Vector3 _scaleAbleParentBaseScale{1.f};
    engine::Vector3 _motionTargetBaseLocalPosition{0.f};
    engine::Vector3 _motionTargetBaseScale{1.f};
    float _motionTargetBaseRotationZ = 0.f;
    std::optional<engine::CancellationTokenSource> _flashOverlayRoutine;
    engine::TweenHandle _failedPurchaseShakeHandle;
    engine::Ref<SkillTree> _skillTree;
    engine::Ref<engine::UiParticles> _loopingParticles;
    std::int32_t _loopingParticlesMeshGroup = 0;
    std::int32_t _affordabilityKey = -1;
};

} // namespace game::progression
