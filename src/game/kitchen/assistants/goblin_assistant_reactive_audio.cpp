/*
 * Turns an assistant's work notices and the cook's arrival into occasional voice lines. The work
 * notices keep `_isWorking` and the time of the last stop, and both the work-start line and the
 * proximity chatter measure idle time from that stop. Each trigger passes its own gates first and
 * then goes through PlayRandom, whose result tells the caller whether a clip really played. A
 * cooldown or end time moves on only after a line that played. The work-finished line waits in a
 * cancellable task, which a new start, another stop or disabling calls off.
 */
#include <algorithm>

#include <engine/audio/audio_source.h>
#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/feedback/sound_manager.h>
#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/combat/player/player_manager.h>
#include <game/flow/game_manager.h>
#include <game/kitchen/assistants/goblin_assistant_reactive_audio.h>

namespace game::kitchen {

namespace {

float Now() {
    return engine::Time::GameTime();
}

// Compares the scene objects rather than the colliders, so any collider on the cook's own object
// counts. `collider` must not be null; a null `cook` gives false.
bool IsCollidersObject(const engine::Collider* collider, const combat::PlayerKitchenController* cook) {
    return cook && &collider->Object() == &cook->Object();
}

} // namespace

void GoblinAssistantReactiveAudio::Describe(engine::Schema<GoblinAssistantReactiveAudio>& schema) {
    schema.Field("_audioSource", &GoblinAssistantReactiveAudio::_audioSource);
    schema.Field("_proximityClips", &GoblinAssistantReactiveAudio::_proximityClips);
    schema.Field("_workStartClips", &GoblinAssistantReactiveAudio::_workStartClips);
    schema.Field("_workFinishedClips", &GoblinAssistantReactiveAudio::_workFinishedClips);
    schema.Field("_throwAccentClips", &GoblinAssistantReactiveAudio::_throwAccentClips);
    schema.Field("_proximityChance", &GoblinAssistantReactiveAudio::_proximityChance).AtLeast(0.f);
    schema.Field("_throwAccentChance", &GoblinAssistantReactiveAudio::_throwAccentChance).AtLeast(0.f);
    schema.Field("_idleSecondsBeforeProximity", &GoblinAssistantReactiveAudio::_idleSecondsBeforeProximity)
        .AtLeast(0.f);
    schema.Field("_idleSecondsBeforeWorkStart", &GoblinAssistantReactiveAudio::_idleSecondsBeforeWorkStart)
        .AtLeast(0.f);
    schema.Field("_finishedWorkDelay", &GoblinAssistantReactiveAudio::_finishedWorkDelay).AtLeast(0.f);
    schema.Field("_idleChatterCooldown", &GoblinAssistantReactiveAudio::_idleChatterCooldown).AtLeast(0.f);
    schema.Field("_throwAccentCooldown", &GoblinAssistantReactiveAudio::_throwAccentCooldown).AtLeast(0.f);
    schema.Field("_workStartDurationOffset", &GoblinAssistantReactiveAudio::_workStartDurationOffset);
    schema.Field("_volume", &GoblinAssistantReactiveAudio::_volume).AtLeast(0.f);
    // Work-start timing divides by the drawn pitch, so the lower bound keeps that divisor above
    // zero.
    schema.Field("_minPitch", &GoblinAssistantReactiveAudio::_minPitch).AtLeast(0.01f);
    schema.Field("_maxPitch", &GoblinAssistantReactiveAudio::_maxPitch).AtLeast(0.01f);
}

void GoblinAssistantReactiveAudio::OnCreate() {
    if (!_audioSource.IsAlive()) _audioSource = GetComponent<engine::AudioSource>();
    // What the authoring check would have corrected: a range whose top lies below its bottom.
    _maxPitch = std::max(_maxPitch, _minPitch);
    // Idle time counts from creation: with the default 5 seconds, work that starts 2 seconds after
    // creation gets no start line.
    _lastStoppedWorkingTime = Now();
}

// Clearing `_isWorking` lets the next NotifyWorkStarted count as a new period. The stop time stays
// as it was, so the idle time is still measured from the last real stop.
void GoblinAssistantReactiveAudio::OnDisable() {
    CancelFinishRoutine();
    _isWorking = false;
}

void GoblinAssistantReactiveAudio::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCollider(&other)) TryPlayProximitySound();
}

// Tries the player manager, then the scene's kitchen cook, then the one the game manager knows; a
// missing instance just passes the question on.
bool GoblinAssistantReactiveAudio::IsPlayerCollider(const engine::Collider* collider) {
    if (!collider) return false;
    if (const combat::PlayerManager* player = combat::PlayerManager::Instance();
        player && combat::PlayerManagerExtensions::IsPlayerCollider(*player, collider))
        return true;
    if (IsCollidersObject(collider, combat::PlayerKitchenController::Instance())) return true;
    if (const flow::GameManager* game = flow::GameManager::Instance())
        return IsCollidersObject(collider, game->PlayerKitchenController());
    return false;
}

GoblinAssistantReactiveAudio::SoundPlayback
GoblinAssistantReactiveAudio::PlayRandom(const std::vector<engine::AudioClip>& clips) {
    // A hidden goblin (the kitchen during a run) says nothing, though its assistant works on.
    if (!IsActiveAndEnabled()) return {};
    engine::AudioSource* source = _audioSource.TryGet();
    if (!source || clips.empty()) return {};
    const engine::AudioClip& clip =
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(clips.size())))];
    // An empty slot in the list gives an unplayed result, so it uses up no cooldown.
    if (!clip) return {};
    const float pitch = engine::Random::Range(_minPitch, _maxPitch);
    source->SetPitch(pitch);
    engine::OneShot options;
    options.group = source->Group();
    options.volume = _volume;
    options.pitch = pitch;
    engine::SoundManager::PlayEffect(clip, options);
    return {clip, pitch};
}

void GoblinAssistantReactiveAudio::NotifyWorkStarted() {
    if (_isWorking) return;
    _isWorking = true;
    CancelFinishRoutine();
    // The work state has already changed by here, so a start after a short break is silent but
    // still counts as work and still cancels a pending finished line.
    if (Now() - _lastStoppedWorkingTime < _idleSecondsBeforeWorkStart) return;
    const SoundPlayback line = PlayRandom(_workStartClips);
    // The pitch scales the duration: a 1.2 second clip at pitch 1.2 lasts 1 second, and with the
    // offset of -0.2 accents may come again after 0.8 seconds.
    if (line.Played())
        _workStartSoundEndTime =
            Now() + static_cast<float>(line.Clip.Length()) / line.Pitch + _workStartDurationOffset;
}

void GoblinAssistantReactiveAudio::NotifyWorkStopped() {
    if (!_isWorking) return;
    _isWorking = false;
    _lastStoppedWorkingTime = Now();
    CancelFinishRoutine();
    PlayFinishedSoundAfterDelay(foundation::GetCancellationTokenSource(*this, _finishRoutine)).Forget();
}

engine::Task<> GoblinAssistantReactiveAudio::PlayFinishedSoundAfterDelay(engine::CancellationToken token) {
    // A cancelled wait must leave `_finishRoutine` alone, because by then it may be empty or
    // belong to a newer wait.
    if (co_await engine::Delay(_finishedWorkDelay, token).SuppressCancellationThrow()) co_return;
    if (_finishRoutine) _finishRoutine->Dispose();
    _finishRoutine.reset();
    if (!_isWorking) PlayRandom(_workFinishedClips);
}

// Cancels before disposing and empties the optional, so a second call does nothing.
void GoblinAssistantReactiveAudio::CancelFinishRoutine() {
    if (!_finishRoutine) return;
    foundation::TryCancel(_finishRoutine);
    _finishRoutine->Dispose();
    _finishRoutine.reset();
}

void GoblinAssistantReactiveAudio::NotifyThrowSoundPlayed() {
    const float now = Now();
    // The end time and the last accent start at minus infinity, so neither holds back the first
    // accent.
    if (now < _workStartSoundEndTime) return;
    if (now - _lastThrowAccentTime < _throwAccentCooldown) return;
    // A failed roll starts no cooldown, so the next throw sound rolls again.
    if (engine::Random::Value() > _throwAccentChance) return;
    if (PlayRandom(_throwAccentClips).Played()) _lastThrowAccentTime = now;
}

void GoblinAssistantReactiveAudio::TryPlayProximitySound() {
    const float now = Now();
    if (_isWorking) return;
    // Both times must have passed: with the defaults, 1 second since work stopped and 3 seconds
    // since the last chatter that played.
    if (now - _lastStoppedWorkingTime < _idleSecondsBeforeProximity) return;
    if (now - _lastProximityTime < _idleChatterCooldown) return;
    if (engine::Random::Value() > _proximityChance) return;
    if (PlayRandom(_proximityClips).Played()) _lastProximityTime = now;
}

} // namespace game::kitchen
