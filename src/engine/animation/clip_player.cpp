/*
 * Moves a playhead through one clip and hands event calls and posing to the binding. Enabling
 * registers the player with the animation system, and Play must rewind the binding before Update
 * fires events and then poses.
 */
#include <cmath>
#include <utility>

#include <engine/animation/animation_system.h>
#include <engine/animation/clip_player.h>

namespace engine {

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Field("clip", &ClipPlayer::_clip);
    schema.Field("playOnEnable", &ClipPlayer::_playOnEnable);
    schema.Field("speed", &ClipPlayer::_speed).AtLeast(0.f);
}

void ClipPlayer::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::TryCurrent()) system->Add(*this);
    if (_playOnEnable) Play();
}

void ClipPlayer::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::TryCurrent()) system->Remove(*this);
    _playing = false;
}

void ClipPlayer::Play(AnimationClip& clip) {
    _clip = Ref<AnimationClip>(clip);
    Play();
}

void ClipPlayer::Play() {
    ++_plays;
    AnimationClip* clip = _clip.TryGet();
    _playing = clip != nullptr;
    _time = 0.f;
    _includeStart = true;
    if (!clip) return;
    if (!_binding.IsBoundTo(*clip)) _binding.Bind(*clip, Object());
    _binding.Restart();
    _binding.Pose(0.f);
}

void ClipPlayer::Update(float seconds) {
    const AnimationClip* clip = _clip.TryGet();
    if (!_playing || !clip) return;
    const float from = _time;
    const float length = clip->Length();
    // Negative or non-finite steps count as 0. At time 0.9 and speed 2, a step of 0.1 gives 1.1,
    // which a non-looping clip of length 1 cuts to 1; a looping clip's time is not wrapped here.
    float to = from + (std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f) * _speed;
    const bool ends = !clip->Loops() && to >= length;
    if (ends) to = length;
    // Remembered because an event may call Play or Stop on this player while the events fire.
    const std::uint64_t plays = _plays;
    _binding.FireEvents(from, to, std::exchange(_includeStart, false),
                        [&] { return _plays == plays && _playing; });
    // An event that stopped or restarted the player has the last word.
    if (_plays != plays || !_playing) return;
    _time = to;
    if (ends) _playing = false;
    _binding.Pose(_time);
}

} // namespace engine
