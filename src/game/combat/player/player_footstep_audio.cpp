/*
 * Each call of PlayFootstep passes a chain of checks, from active state and clip through the
 * interval to the body's speed, and only a call that passes them all plays a sound and moves
 * _lastFootstepTime. The pitch limits are put in order once, on creation, so the random draw gets
 * the minimum first.
 */
#include <utility>

#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/feedback/sound_manager.h>
#include <engine/physics/rigid_body.h>
#include <game/combat/player/player_footstep_audio.h>

namespace game::combat {

void PlayerFootstepAudio::Describe(engine::Schema<PlayerFootstepAudio>& schema) {
    schema.Field("_playerRigidbody", &PlayerFootstepAudio::_playerRigidbody);
    schema.Field("_footstepClip", &PlayerFootstepAudio::_footstepClip);
    schema.Field("_audioGroup", &PlayerFootstepAudio::_audioGroup);
    schema.Field("_volume", &PlayerFootstepAudio::_volume).AtLeast(0.f).AtMost(2.f);
    schema.Field("_pitchRange", &PlayerFootstepAudio::_pitchRange).AtLeast(0.f);
    schema.Field("_spatialBlend", &PlayerFootstepAudio::_spatialBlend).AtLeast(0.f).AtMost(1.f);
    schema.Field("_minimumMovementSpeed", &PlayerFootstepAudio::_minimumMovementSpeed).AtLeast(0.f);
    schema.Field("_minimumIntervalBetweenSteps", &PlayerFootstepAudio::_minimumIntervalBetweenSteps)
        .AtLeast(0.f);
    schema.Operation("PlayFootstep", &PlayerFootstepAudio::PlayFootstep);
}

void PlayerFootstepAudio::OnCreate() {
    if (_pitchRange.x > _pitchRange.y) std::swap(_pitchRange.x, _pitchRange.y);
}

void PlayerFootstepAudio::PlayFootstep() {
    if (!IsActiveAndEnabled() || !_footstepClip) return;
    const float now = engine::Time::GameTime();
    // Refused steps don't restart the interval: after a step at 2.00, a call at 2.03 is refused
    // and one at 2.06 can play. The first call passes because the last time starts at minus
    // infinity.
    if (now - _lastFootstepTime < _minimumIntervalBetweenSteps) return;
    if (const engine::RigidBody* body = _playerRigidbody.TryGet()) {
        const engine::Vector2 velocity = body->Velocity();
        // Comparing squares saves a root: a minimum of 0.1 gives 0.01, so a velocity of (0.05,
        // 0.05), squared 0.005, is too slow.
        if (glm::dot(velocity, velocity) < _minimumMovementSpeed * _minimumMovementSpeed) return;
    }
    engine::OneShot options;
    options.group = _audioGroup;
    options.volume = _volume;
    options.pitch = engine::Random::Range(_pitchRange.x, _pitchRange.y);
    engine::SoundManager::PlayEffect(_footstepClip, options);
    _lastFootstepTime = now;
}

} // namespace game::combat
