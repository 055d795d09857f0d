// InputIconSwitcher: the prompt icon over a kitchen station. It shows the
// button to press on the device in use (the input hub's control scheme, and
// while that is keyboard and mouse, the cook's control mode), another picture
// while the interaction runs, and a blocked picture when the station cannot be
// used now. A blocked attempt also wobbles the icon sideways (real time, so it
// plays while paused) and plays a short sound, at most once per
// `_blockedSoundCooldown` real seconds; a negative cooldown switches all
// blocked feedback off.
//
// The station's InteractionModule drives the icon on its own prompt. An icon
// elsewhere (`_reactToStaticInteractionEvents`) mirrors whichever station the
// cook is paired with through the module's static signals.
//
// Every scheme falls back to the XboxController pictures; a scheme with neither
// keeps the pictures the icon shows.
//
//   components:
//     InputIconSwitcher:
//       iconImage: .
//       _platformSpecificIcons:
//         - { scheme: XboxController, InteractionEnabled: icons/pad_a, InteractionBlocked: icons/lock }
//         - { scheme: KeyboardAndMouse, InteractionEnabled: icons/key_e }
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>
#include <engine/tween/ease.h>
#include <engine/tween/tween_handle.h>
#include <game/combat/player/player_movement.h>
#include <game/flow/input/input_listener.h>

namespace engine {
class FeedbackPlayer;
class Image;
class MixerGroup;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class InputIconSwitcher final : public engine::Component {
public:
    using ControlScheme = flow::InputListener::ControlScheme;

    /// The pictures of one control scheme; any may be empty.
    struct SpriteInfo {
        engine::Sprite InteractionEnabled;
        engine::Sprite IsInteracting;
        engine::Sprite InteractionBlocked;
    };

    /// One entry of the authored map.
    struct SchemeIcons {
        ControlScheme scheme = ControlScheme::XboxController;
        engine::Sprite InteractionEnabled;
        engine::Sprite IsInteracting;
        engine::Sprite InteractionBlocked;
        static void Describe(engine::Schema<SchemeIcons>& schema);
    };

    static void Describe(engine::Schema<InputIconSwitcher>& schema);

    /// The scheme's pictures (or the XboxController ones), shown as enabled and not interacting.
    void OnControlSchemeChanged(ControlScheme scheme);
    /// While the hub's scheme is keyboard and mouse: the pictures of the cook's control mode.
    void OnControlModeChanged(combat::PlayerMovement::ControlMode mode);
    /// Blocked when not enabled, else the interacting picture while interacting, else enabled.
    void SetSprite(bool interactionEnabled, bool isInteracting);
    /// The shake and the sound of a blocked attempt.
    void PlayBlockedFeedback();
    /// Plays the pair effect when the station was enabled as the cook paired with it.
    void TriggerOnPairVFX(bool enabledAtPairing);

    const SpriteInfo& CurrentSpriteInfo() const noexcept { return _currentSpriteInfo; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const SchemeIcons* FindIcons(ControlScheme scheme) const;
    void PlayBlockedSound();
    engine::Task<> PlayBlockedShake();
    void SetShakeProgress(float progress);
    void ResetToBase();

    engine::Ref<engine::Image> iconImage;
    /// The map from scheme to pictures, authored as a list; the first entry of a scheme counts.
    std::vector<SchemeIcons> _platformSpecificIcons;
    bool _canBeDisabled = false;
    bool _reactToStaticInteractionEvents = false;
    engine::AudioClip _blockedAudioClip;
    engine::Ref<engine::MixerGroup> _blockedAudioGroup;
    float _blockedMinPitch = 1.f;
    float _blockedMaxPitch = 1.f;
    float _blockedVolume = 1.f;
    float _blockedSoundCooldown = 0.12f; ///< Real seconds; negative: no blocked feedback at all.
    float _blockedShakeDuration = 0.2f;  ///< Real seconds.
    float _blockedShakeDistance = 10.f;  ///< Local units.
    std::int32_t _blockedShakeOscillations = 3;
    engine::Ease _blockedShakeEase = engine::Ease::Linear;
    engine::Ref<engine::FeedbackPlayer> OnPairVFX;

    SpriteInfo _currentSpriteInfo;
    engine::Ref<flow::InputListener> _inputListener;
    engine::Vector3 _baseLocalPosition{};
    bool _hasCachedBaseLocalPosition = false;
    float _lastBlockedSoundTime = -std::numeric_limits<float>::infinity(); ///< Real seconds.
    engine::TweenHandle _blockedShakeHandle;
    std::uint64_t _shakeVersion = 0;
};

} // namespace game::ui
