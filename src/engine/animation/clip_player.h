// ClipPlayer: plays one clip on its object without states or parameters: a
// flip-book, a pooled effect's animation. It advances on scaled game time
// times `speed`, with the animators (animation_system.h), calling the clip's
// events as it passes them. A looping clip plays until stopped; another stops
// by itself at its end, holding its last pose, once its last event has been
// called. Play starts the clip from its start and shows its first pose at
// once; playing without a clip plays nothing. Disabling stops it; with
// `playOnEnable` enabling plays the authored clip again.
//
//   components:
//     SpriteRenderer: {}
//     ClipPlayer: { clip: anim/puff }
#pragma once

#include <engine/animation/clip_binding.h>
#include <engine/content/schema.h>
#include <engine/scene/component.h>

namespace engine {

class AnimationSystem;

class ClipPlayer final : public Component {
public:
    static void Describe(Schema<ClipPlayer>& schema);

    /// The authored (or last played) clip.
    AnimationClip* Clip() const noexcept { return _clip.TryGet(); }
    /// Plays the clip from its start.
    void Play();
    /// Makes this the clip and plays it.
    void Play(AnimationClip& clip);
    /// Holds the current pose.
    void Stop() noexcept { _playing = false; }
    bool IsPlaying() const noexcept { return _playing; }
    /// Seconds since the clip started.
    float PlaybackTime() const noexcept { return _time; }
    float Speed() const noexcept { return _speed; }
    /// Negative or not-a-number speeds count as 0.
    void SetSpeed(float speed) noexcept { _speed = speed > 0.f ? speed : 0.f; }

    /// Advances by this many seconds (times `speed`) now and shows the pose.
    void Update(float seconds);

private:
    friend class AnimationSystem;

    void OnEnable() override;
    void OnDisable() override;

    Ref<AnimationClip> _clip;
    bool _playOnEnable = true;
    float _speed = 1.f;

    ClipBinding _binding;
    float _time = 0.f;
    bool _playing = false;
    bool _includeStart = false;
    std::uint64_t _plays = 0; ///< Grows at every play, so an advance can tell an event restarted it.
};

} // namespace engine
