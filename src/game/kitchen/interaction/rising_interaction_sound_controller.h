// RisingInteractionSoundController: a short sound for an action the player
// repeats (a throw, a sale, a finished dish, a pan flip). Each play climbs in
// pitch by `_pitchChangeIncrement` up to `_maxPitch` and drops in volume by
// `_intensityChangeDecrement` down to `_minIntensity`; after `_resetTime`
// scaled seconds without a play both return to where they started. The first
// play after a reset is already one step above `_minPitch`.
//
//   components:
//     RisingInteractionSoundController: { _audioClip: sounds/plink, _audioGroup: audio/effects }
//
// SoundType names the kitchen's repeated actions; the stations reach their
// controller through it.
#pragma once

#include <cstdint>

#include <engine/audio/audio_clip.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/math/closed_range.h>

namespace engine {
class MixerGroup;
template <class T>
class Schema;
} // namespace engine

namespace game::kitchen {

enum class SoundType : std::int32_t {
    PlayerInteraction = 0,
    ShopSale = 1,
    CookFinished = 2,
    SkillAppeared = 3,
};

class RisingInteractionSoundController final : public engine::Component {
public:
    static void Describe(engine::Schema<RisingInteractionSoundController>& schema);

    /// One rising play; nothing while the controller's object is inactive in the hierarchy.
    void PlaySound();

    float CurrentPitch() const noexcept { return _currentPitch; }
    float CurrentIntensity() const noexcept { return _currentIntensity; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float _minPitch = 1.f;
    float _maxPitch = 4.f;
    /// Added to each play's pitch, both ends included.
    foundation::MinMax _randomizePitchRange{0.f, 0.f};
    float _pitchChangeIncrement = 0.01f;
    float _resetTime = 1.f; ///< Scaled seconds without a play.
    float _maxIntensity = 1.f;
    float _minIntensity = 0.5f;
    float _intensityChangeDecrement = 0.003f;
    engine::AudioClip _audioClip;
    engine::Ref<engine::MixerGroup> _audioGroup;

    float _currentPitch = 1.f;
    float _currentIntensity = 1.f;
    float _lastPlayTime = 0.f; ///< Scaled seconds.
};

} // namespace game::kitchen
