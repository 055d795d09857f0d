// AudioSource: a component that plays one clip on a voice of its own, with
// live volume and pitch. Music plays on these: its voice is never stolen, and a
// streamed clip keeps advancing at volume 0 and while the game is paused (only
// real time moves sound).
//
//   components:
//     AudioSource: { clip: music/kitchen, group: audio/music, loop: true, volume: 0, playOnEnable: true }
//
// Pitch is speed and pitch together (2 is twice as fast, an octave up). At
// pitch 0 a playing source is silent and stays where it is, yet it is still
// playing. Disabling the source, or deactivating its object, stops it.
#pragma once

#include <engine/audio/audio_clip.h>
#include <engine/audio/mixer_group.h>
#include <engine/audio/voice_id.h>
#include <engine/content/schema.h>
#include <engine/scene/component.h>

namespace engine {

namespace detail {
struct Voice;
}

class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    AudioSource() = default;
    ~AudioSource() override;

    const AudioClip& Clip() const noexcept { return _clip; }
    /// A different clip stops the one playing.
    void SetClip(AudioClip clip);

    Ref<MixerGroup> Group() const noexcept { return _group; }
    void SetGroup(Ref<MixerGroup> group);

    /// Linear, at least 0 (negative and not-a-number are 0). Acts at once.
    float Volume() const noexcept { return _volume; }
    void SetVolume(float volume);
    /// At least 0 (negative and not-a-number are 0). Acts at once.
    float Pitch() const noexcept { return _pitch; }
    void SetPitch(float pitch);

    bool Loop() const noexcept { return _loop; }
    void SetLoop(bool loop);

    /// Plays when enabled (and when its object becomes active).
    bool PlayOnEnable() const noexcept { return _playOnEnable; }
    void SetPlayOnEnable(bool play) noexcept { _playOnEnable = play; }

    /// Plays the clip from the start, or from where SetTime put it. A source that is not
    /// active and enabled does not play (a warning); neither does one without a clip.
    void Play();
    void Stop();
    /// Playing from inside Play until stopped or, unless looping, until the clip has ended.
    bool IsPlaying() const;

    /// Seconds into the clip of what is heard; 0 when not playing.
    float Time() const;
    /// Moves a playing source; for one that is not, sets where the next Play starts.
    /// Clamped to the clip; not-a-number is 0.
    void SetTime(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// This source's voice, or nullptr when it has none (yet).
    detail::Voice* LiveVoice() const;
    /// Its voice, made when it first plays; nullptr when none can be had.
    detail::Voice* EnsureVoice();

    AudioClip _clip;
    Ref<MixerGroup> _group;
    float _volume = 1.f;
    float _pitch = 1.f;
    bool _loop = false;
    bool _playOnEnable = false;

    detail::VoiceId _voice;
    float _startTime = 0.f; ///< Seconds where the next Play starts.
};

} // namespace engine
