/*
 * Each play moves a running pitch and intensity one step, stamps the time and hands the clip to
 * the sound manager with those values. The per-frame update compares that stamp with the reset
 * time and puts both values back to their starting ends. The running values live in the component,
 * so they carry over from play to play.
 */
#include <algorithm>

#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/feedback/sound_manager.h>
#include <foundation/math/approximately.h>
#include <foundation/math/min_max_extensions.h>
#include <game/kitchen/interaction/rising_interaction_sound_controller.h>

namespace game::kitchen {

void RisingInteractionSoundController::Describe(engine::Schema<RisingInteractionSoundController>& schema) {
    schema.Field("_minPitch", &RisingInteractionSoundController::_minPitch).AtLeast(0.f);
    schema.Field("_maxPitch", &RisingInteractionSoundController::_maxPitch).AtLeast(0.f);
    schema.Field("_randomizePitchRange", &RisingInteractionSoundController::_randomizePitchRange);
    schema.Field("_pitchChangeIncrement", &RisingInteractionSoundController::_pitchChangeIncrement);
    schema.Field("_resetTime", &RisingInteractionSoundController::_resetTime).AtLeast(0.f);
    schema.Field("_maxIntensity", &RisingInteractionSoundController::_maxIntensity).AtLeast(0.f);
    schema.Field("_minIntensity", &RisingInteractionSoundController::_minIntensity).AtLeast(0.f);
    schema.Field("_intensityChangeDecrement", &RisingInteractionSoundController::_intensityChangeDecrement);
    schema.Field("_audioClip", &RisingInteractionSoundController::_audioClip);
    schema.Field("_audioGroup", &RisingInteractionSoundController::_audioGroup);
    schema.Operation("PlaySound", &RisingInteractionSoundController::PlaySound);
}

void RisingInteractionSoundController::OnCreate() {
    _currentPitch = _minPitch;
    _currentIntensity = _maxIntensity;
}

void RisingInteractionSoundController::PlaySound() {
    if (!Object().ActiveInHierarchy()) return;
    // With the default fields the first play has pitch 1.01 and intensity 0.997. The pitch reaches
    // its cap of 4 after about 300 plays, the intensity its floor of 0.5 after 167.
    _currentPitch = std::min(_currentPitch + _pitchChangeIncrement, _maxPitch);
    _currentIntensity = std::max(_currentIntensity - _intensityChangeDecrement, _minIntensity);
    _lastPlayTime = engine::Time::GameTime();
    engine::OneShot options;
    options.group = _audioGroup;
    options.volume = std::max(0.f, _currentIntensity);
    // The random offset goes into this play alone and is not stored, so it never builds up. It is
    // added after the cap, so a play can sound above _maxPitch.
    options.pitch = std::max(0.f, _currentPitch + foundation::MinMaxExtensions::Random(_randomizePitchRange));
    engine::SoundManager::PlayEffect(_audioClip, options);
}

void RisingInteractionSoundController::OnUpdate() {
    // Once the pitch is back at its start the second test fails, so idle frames write nothing. It
    // allows for float rounding.
    if (engine::Time::GameTime() - _lastPlayTime > _resetTime &&
        !foundation::Approximately(_currentPitch, _minPitch)) {
        _currentPitch = _minPitch;
        _currentIntensity = _maxIntensity;
    }
}

} // namespace game::kitchen
