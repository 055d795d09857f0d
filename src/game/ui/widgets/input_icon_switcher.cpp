/*
 * Picks one of three pictures for the current control scheme, and plays the shake and the sound of
 * a blocked attempt. Scheme and control mode changes both end in OnControlSchemeChanged, which
 * stores a picture set in _currentSpriteInfo; SetSprite then chooses from that stored set. The
 * shake moves the icon around a base position cached at the first shake, and _shakeVersion tells
 * an older shake that a newer one, or OnDisable, has taken over. Subscriptions last from OnCreate
 * to OnDestroy, not just while the icon is enabled.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/feedback/sound_manager.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/graphics/image.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/ui/widgets/input_icon_switcher.h>

namespace game::ui {

using kitchen::InteractionModule;

void InputIconSwitcher::SchemeIcons::Describe(engine::Schema<SchemeIcons>& schema) {
    schema.Field("scheme", &SchemeIcons::scheme);
    schema.Field("InteractionEnabled", &SchemeIcons::InteractionEnabled);
    schema.Field("IsInteracting", &SchemeIcons::IsInteracting);
    schema.Field("InteractionBlocked", &SchemeIcons::InteractionBlocked);
}

void InputIconSwitcher::Describe(engine::Schema<InputIconSwitcher>& schema) {
    schema.Field("iconImage", &InputIconSwitcher::iconImage).Required();
    schema.Field("_platformSpecificIcons", &InputIconSwitcher::_platformSpecificIcons);
    schema.Field("_canBeDisabled", &InputIconSwitcher::_canBeDisabled);
    schema.Field("_reactToStaticInteractionEvents", &InputIconSwitcher::_reactToStaticInteractionEvents);
    schema.Field("_blockedAudioClip", &InputIconSwitcher::_blockedAudioClip);
    schema.Field("_blockedAudioGroup", &InputIconSwitcher::_blockedAudioGroup);
    schema.Field("_blockedMinPitch", &InputIconSwitcher::_blockedMinPitch).AtLeast(0.f);
    schema.Field("_blockedMaxPitch", &InputIconSwitcher::_blockedMaxPitch).AtLeast(0.f);
    schema.Field("_blockedVolume", &InputIconSwitcher::_blockedVolume).AtLeast(0.f);
    // Has no lower bound, unlike the pitches and the volume, because a negative value is the off
    // switch that PlayBlockedFeedback tests.
    schema.Field("_blockedSoundCooldown", &InputIconSwitcher::_blockedSoundCooldown);
    schema.Field("_blockedShakeDuration", &InputIconSwitcher::_blockedShakeDuration);
    schema.Field("_blockedShakeDistance", &InputIconSwitcher::_blockedShakeDistance);
    schema.Field("_blockedShakeOscillations", &InputIconSwitcher::_blockedShakeOscillations);
    schema.Field("_blockedShakeEase", &InputIconSwitcher::_blockedShakeEase);
    schema.Field("OnPairVFX", &InputIconSwitcher::OnPairVFX);
    schema.Operation("PlayBlockedFeedback", &InputIconSwitcher::PlayBlockedFeedback);
}

void InputIconSwitcher::OnCreate() {
    _inputListener = flow::InputListener::Instance();
    combat::PlayerMovement::OnControlModeChanged.Add(this, &InputIconSwitcher::OnControlModeChanged);
    if (flow::InputListener* input = _inputListener.TryGet()) {
        input->ControlSchemeChanged.Add(this, &InputIconSwitcher::OnControlSchemeChanged);
        // Applied once by hand, so that the picture set is filled without waiting for the player
        // to change device.
        OnControlSchemeChanged(input->CurrentControlScheme());
    } else {
        // Without a hub the icon still gets a picture set, but it follows neither device nor
        // control mode changes.
        OnControlSchemeChanged(ControlScheme::XboxController);
    }
    if (_reactToStaticInteractionEvents) {
        InteractionModule::SetSpriteStatic.Add(this, &InputIconSwitcher::SetSprite);
        InteractionModule::PlayBlockedFeedbackStatic.Add(this, &InputIconSwitcher::PlayBlockedFeedback);
        InteractionModule::OnPlayerEnterRangeStatic.Add(this, &InputIconSwitcher::TriggerOnPairVFX);
    }
}

void InputIconSwitcher::OnDestroy() {
    combat::PlayerMovement::OnControlModeChanged.Remove(this, &InputIconSwitcher::OnControlModeChanged);
    if (flow::InputListener* input = _inputListener.TryGet())
        input->ControlSchemeChanged.Remove(this, &InputIconSwitcher::OnControlSchemeChanged);
    // The static events outlive any single icon, so its listeners have to be taken off with it.
    InteractionModule::SetSpriteStatic.Remove(this, &InputIconSwitcher::SetSprite);
    InteractionModule::PlayBlockedFeedbackStatic.Remove(this, &InputIconSwitcher::PlayBlockedFeedback);
    InteractionModule::OnPlayerEnterRangeStatic.Remove(this, &InputIconSwitcher::TriggerOnPairVFX);
}

void InputIconSwitcher::OnDisable() {
    // Raised before the cancel, so that a shake still waiting finds itself outdated and leaves the
    // reset to this method.
    ++_shakeVersion;
    _blockedShakeHandle.Cancel();
    // Before the first shake no base is cached, and a reset would move the icon to the default
    // position instead of its authored one.
    if (_hasCachedBaseLocalPosition) ResetToBase();
}

// ---- Pictures ------------------------------------------------------------------------------

const InputIconSwitcher::SchemeIcons* InputIconSwitcher::FindIcons(ControlScheme scheme) const {
    for (const SchemeIcons& entry : _platformSpecificIcons)
        if (entry.scheme == scheme) return &entry;
    return nullptr;
}

void InputIconSwitcher::OnControlSchemeChanged(ControlScheme scheme) {
    const SchemeIcons* icons = FindIcons(scheme);
    if (!icons) icons = FindIcons(ControlScheme::XboxController);
    // Without the fallback either, the icon keeps the pictures it shows rather than a blank box.
    if (!icons) return;
    _currentSpriteInfo =
        SpriteInfo{icons->InteractionEnabled, icons->IsInteracting, icons->InteractionBlocked};
    SetSprite(true, false);
}

void InputIconSwitcher::OnControlModeChanged(combat::PlayerMovement::ControlMode mode) {
    const flow::InputListener* input = _inputListener.TryGet();
    // The control mode matters only with keyboard and mouse; on another device, or without a hub,
    // the icon keeps its pictures.
    if (!input || input->CurrentControlScheme() != ControlScheme::KeyboardAndMouse) return;
    if (mode == combat::PlayerMovement::ControlMode::Mouse) {
        OnControlSchemeChanged(ControlScheme::MouseOnly);
    } else {
        // A list without a KeyboardOnly entry falls back to the XboxController pictures here, not
        // to the KeyboardAndMouse ones; the same goes for MouseOnly above.
        OnControlSchemeChanged(combat::PlayerMovement::EnableAimTowardsMovementMode.Get()
                                   ? ControlScheme::KeyboardOnly
                                   : ControlScheme::KeyboardAndMouse);
    }
}

void InputIconSwitcher::SetSprite(bool interactionEnabled, bool isInteracting) {
    engine::Image* image = iconImage.TryGet();
    if (!image) return;
    // Blocked wins over interacting: SetSprite(false, true) shows the blocked picture.
    const engine::Sprite& sprite = !interactionEnabled ? _currentSpriteInfo.InteractionBlocked
                                   : isInteracting     ? _currentSpriteInfo.IsInteracting
                                                       : _currentSpriteInfo.InteractionEnabled;
    image->SetSprite(sprite);
    // An empty picture hides the image's object, and the next one that is not empty shows it
    // again.
    if (_canBeDisabled) image->Object().SetActive(static_cast<bool>(sprite));
}

void InputIconSwitcher::TriggerOnPairVFX(bool enabledAtPairing) {
    if (!enabledAtPairing) return;
    if (engine::FeedbackPlayer* vfx = OnPairVFX.TryGet()) vfx->Play();
}

// ---- Blocked feedback ----------------------------------------------------------------------

void InputIconSwitcher::PlayBlockedFeedback() {
    // The sign check covers shake and sound, but the length of the cooldown limits the sound
    // alone: with 0.12, an attempt 0.05 seconds after a sound shakes the icon in silence.
    if (_blockedSoundCooldown < 0.f) return;
    PlayBlockedShake().Forget();
    PlayBlockedSound();
}

void InputIconSwitcher::PlayBlockedSound() {
    if (!_blockedAudioClip) return;
    const float now = engine::Time::RealTime();
    // The last time starts at minus infinity, so the first attempt passes any finite cooldown.
    if (now - _lastBlockedSoundTime < _blockedSoundCooldown) return;
    // Moved only when a sound plays, so rapid attempts do not keep pushing the next one back: with
    // a cooldown of 0.12, attempts at 0, 0.05, 0.10 and 0.15 seconds sound at 0 and 0.15.
    _lastBlockedSoundTime = now;
    engine::OneShot options;
    options.group = _blockedAudioGroup;
    options.volume = _blockedVolume;
    // Sorted, so the two limits may be authored in either order: 1.2 and 0.9 still draw from 0.9
    // to 1.2.
    options.pitch = engine::Random::Range(std::min(_blockedMinPitch, _blockedMaxPitch),
                                          std::max(_blockedMinPitch, _blockedMaxPitch));
    engine::SoundManager::PlayEffect(_blockedAudioClip, options);
}

engine::Task<> InputIconSwitcher::PlayBlockedShake() {
    // The negated comparisons also turn away NaN, which a test for zero or less would let through.
    if (!iconImage.TryGet() || !(_blockedShakeDuration > 0.f) || !(_blockedShakeDistance > 0.f)) co_return;
    engine::Transform& icon = iconImage->Transform();
    // Read once, before any shake has moved the icon; reading it during a shake would take a
    // displaced position as the base and let the icon drift. A position given to the icon later is
    // overwritten by the next reset.
    if (!_hasCachedBaseLocalPosition) {
        _baseLocalPosition = icon.LocalPosition();
        _hasCachedBaseLocalPosition = true;
    }
    // A newer shake restarts from the base; this one then ends where it stands.
    const std::uint64_t version = ++_shakeVersion;
    // Cancelled before the reset, so that the old tween cannot displace the icon again after it.
    _blockedShakeHandle.Cancel();
    ResetToBase();
    _blockedShakeHandle =
        engine::Tween(0.f, 1.f, _blockedShakeDuration)
            .Ease(_blockedShakeEase)
            .Time(engine::TweenTime::Real)
            .Bind(engine::Ref<InputIconSwitcher>(this), &InputIconSwitcher::SetShakeProgress);
    co_await _blockedShakeHandle.Await(DestructionToken());
    if (version == _shakeVersion) ResetToBase();
}

void InputIconSwitcher::SetShakeProgress(float progress) {
    engine::Image* image = iconImage.TryGet();
    if (!image) return;
    // A sine wave that fades out linearly. With distance 10 and 3 oscillations, progress 0.25
    // gives 10 * 0.75 * sin(1.5 pi) = -7.5; at progress 0 and 1 the offset is zero, so the icon
    // starts and ends on its base.
    const float wobble =
        _blockedShakeDistance * (1.f - progress) *
        std::sin(2.f * std::numbers::pi_v<float> * static_cast<float>(_blockedShakeOscillations) * progress);
    // Added to the cached base rather than to the present position, so the offsets of successive
    // frames do not add up.
    image->Transform().SetLocalPosition(_baseLocalPosition + engine::Vector3(wobble, 0.f, 0.f));
}

void InputIconSwitcher::ResetToBase() {
    if (engine::Image* image = iconImage.TryGet()) image->Transform().SetLocalPosition(_baseLocalPosition);
}

} // namespace game::ui
