// GoblinAssistantReactiveAudio: the wordless voice of a kitchen assistant. It
// says a work-start line when the assistant starts throwing after a real break,
// a work-finished line a moment after it stops, now and then an accent after a
// throw sound, and chatter when the cook walks up to it while it is idle.
// Chances, idle times and cooldowns keep the lines sparse, and no accent talks
// over a work-start line. The assistant calls the three notices; the cook's
// arrival comes through the component's own trigger. All times are scaled game
// time. Missing clips or a missing source make a line silent.
//
// Each line is one play of a random clip of its set, layered over whatever the
// source plays: a one-shot through the source's mixer group at `_volume`, with a
// random pitch that the source is given too.
//
//   components:
//     AudioSource: { group: data/audio/voices }
//     BoxCollider: { size: [1.5, 1.5], isTrigger: true }
//     GoblinAssistantReactiveAudio: { _workStartClips: [sounds/goblin_hup] }
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/tasks/child_cancellation_token_source.h>

namespace engine {
class AudioSource;
class Collider;
template <class T>
class Schema;
} // namespace engine

namespace game::kitchen {

class GoblinAssistantReactiveAudio final : public engine::Component {
public:
    /// A line that played: its clip and pitch; `Played` is false when nothing did.
    struct SoundPlayback {
        engine::AudioClip Clip;
        float Pitch = 1.f;
        bool Played() const noexcept { return static_cast<bool>(Clip); }
    };

    static void Describe(engine::Schema<GoblinAssistantReactiveAudio>& schema);

    /// The first throw of a working period.
    void NotifyWorkStarted();
    /// The assistant stopped after having thrown.
    void NotifyWorkStopped();
    /// A throw sound with a clip played.
    void NotifyThrowSoundPlayed();
    /// The cook walked up: maybe chatter.
    void TryPlayProximitySound();

    bool IsWorking() const noexcept { return _isWorking; }
    /// A collider of the cook, in the dungeon or in the kitchen.
    static bool IsPlayerCollider(const engine::Collider* collider);
    SoundPlayback PlayRandom(const std::vector<engine::AudioClip>& clips);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Task<> PlayFinishedSoundAfterDelay(engine::CancellationToken token);
    void CancelFinishRoutine();

    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::AudioClip> _proximityClips;
    std::vector<engine::AudioClip> _workStartClips;
    std::vector<engine::AudioClip> _workFinishedClips;
    std::vector<engine::AudioClip> _throwAccentClips;
    float _proximityChance = 0.3f;
    float _throwAccentChance = 0.25f;
    float _idleSecondsBeforeProximity = 1.f;
    float _idleSecondsBeforeWorkStart = 5.f;
    float _finishedWorkDelay = 1.f;
    float _idleChatterCooldown = 3.f;
    float _throwAccentCooldown = 3.f;
    float _workStartDurationOffset = -0.2f; ///< Seconds added to the computed end of a work-start line.
    float _volume = 1.f;
    float _minPitch = 1.f;
    float _maxPitch = 1.f;

    bool _isWorking = false;
    float _lastStoppedWorkingTime = 0.f;
    float _lastProximityTime = -INFINITY_SECONDS;
    float _lastThrowAccentTime = -INFINITY_SECONDS;
    float _workStartSoundEndTime = -INFINITY_SECONDS;
    std::optional<foundation::ChildCancellationTokenSource> _finishRoutine;

    static constexpr float INFINITY_SECONDS = std::numeric_limits<float>::infinity();
};

} // namespace game::kitchen
