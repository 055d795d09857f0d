// PlayerFootstepAudio: a footstep sound for the walk cycle's animation events.
// A step plays only while the component is active and enabled, at least
// _minimumIntervalBetweenSteps seconds of game time after the last, and while
// the body (when set) moves at least _minimumMovementSpeed; its pitch is drawn
// from _pitchRange (minimum, maximum; given the other way round they swap).
//
//   components:
//     PlayerFootstepAudio: { _playerRigidbody: ., _footstepClip: sounds/step, _audioGroup: audio/effects }
#pragma once

#include <limits>

#include <engine/audio/audio_clip.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class MixerGroup;
class RigidBody;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class PlayerFootstepAudio final : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerFootstepAudio>& schema);

    /// Plays one footstep when one is allowed now.
    void PlayFootstep();

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::RigidBody> _playerRigidbody;
    engine::AudioClip _footstepClip;
    engine::Ref<engine::MixerGroup> _audioGroup;
    float _volume = 1.f;
    engine::Vector2 _pitchRange{0.96f, 1.04f};
    /// Kept for authoring; every sound of the game is two-dimensional.
    float _spatialBlend = 0.f;
    float _minimumMovementSpeed = 0.1f;
    float _minimumIntervalBetweenSteps = 0.05f; ///< Seconds of game time.
    float _lastFootstepTime = -std::numeric_limits<float>::infinity();
};

} // namespace game::combat
