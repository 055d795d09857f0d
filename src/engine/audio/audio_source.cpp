/*
 * Keeps a source's settings in its own fields and borrows a voice from the audio system to make
 * sound. Play obtains the voice and copies all settings into it; the setters change the field
 * first and then a live voice, so they work with or without one. The voice is held by a handle
 * that is looked up anew at each use, and it is given back on disable and on destruction.
 */
#include <cmath>

#include <engine/audio/audio_source.h>
#include <engine/audio/audio_system.h>
#include <engine/audio/voice_bank.h>
#include <engine/core/log.h>

namespace engine {
namespace {

float AtLeastZero(float value) noexcept {
    return value > 0.f ? value : 0.f; // not-a-number too
}

std::int64_t ToFrame(const AudioClip& clip, float seconds) {
    // Rounds down to a whole frame, in double to keep precision: 0.5 seconds at 44100 Hz is frame
    // 22050.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(seconds) * clip.SampleRate()));
}

} // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::_clip);
    schema.Field("group", &AudioSource::_group);
    schema.Field("volume", &AudioSource::_volume).AtLeast(0.f);
    schema.Field("pitch", &AudioSource::_pitch).AtLeast(0.f);
    schema.Field("loop", &AudioSource::_loop);
    schema.Field("playOnEnable", &AudioSource::_playOnEnable);
    schema.Operation("Play", &AudioSource::Play);
    schema.Operation("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() {
    // The audio system or its voices may already be gone when a source is destroyed, so neither is
    // assumed.
    AudioSystem* audio = AudioSystem::TryCurrent();
    if (audio && audio->_voices) audio->_voices->RemoveSourceVoice(_voice);
}

detail::Voice* AudioSource::LiveVoice() const {
    AudioSystem* audio = AudioSystem::TryCurrent();
    return audio && audio->_voices ? audio->_voices->Find(_voice) : nullptr;
}

detail::Voice* AudioSource::EnsureVoice() {
    if (detail::Voice* voice = LiveVoice()) return voice;
    AudioSystem* audio = AudioSystem::TryCurrent();
    if (!audio) return nullptr;
    _voice = audio->Voices().AddSourceVoice();
    return LiveVoice();
}

void AudioSource::SetClip(AudioClip clip) {
    // Setting the clip it already has neither interrupts playback nor loses a pending start time.
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
    _startTime = 0.f;
}

void AudioSource::SetGroup(Ref<MixerGroup> group) {
    _group = group;
    if (detail::Voice* voice = LiveVoice()) {
        voice->group = group;
        AudioSystem::Current()._voices->ApplyGain(*voice);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = AtLeastZero(volume);
    if (detail::Voice* voice = LiveVoice()) {
        voice->volume = _volume;
        AudioSystem::Current()._voices->ApplyGain(*voice);
    }
}

void AudioSource::SetPitch(float pitch) {
    _pitch = AtLeastZero(pitch);
    if (detail::Voice* voice = LiveVoice()) {
        voice->pitch = _pitch;
        AudioSystem::Current()._voices->ApplyPitch(*voice);
    }
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (detail::Voice* voice = LiveVoice()) {
        voice->loop = loop;
        AudioSystem::Current()._voices->ApplyLoop(*voice);
    }
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("A source that is not active and enabled does not play.", *this);
        return;
    }
    if (!_clip) return;
    detail::Voice* voice = EnsureVoice();
    if (!voice) return;
    voice->clip = _clip;
    voice->group = _group;
    voice->volume = _volume;
    voice->pitch = _pitch;
    voice->loop = _loop;
    // The voice must hold the clip and settings before it starts. The start time serves one Play
    // only; clearing it makes the next one begin at frame 0.
    AudioSystem::Current()._voices->Play(*voice, ToFrame(_clip, _startTime));
    _startTime = 0.f;
}

void AudioSource::Stop() {
    if (detail::Voice* voice = LiveVoice()) AudioSystem::Current()._voices->Stop(*voice);
}

bool AudioSource::IsPlaying() const {
    detail::Voice* voice = LiveVoice();
    if (!voice) return false;
    // Brings the voice up to date first, since its playing flag may be older than the sound's
    // actual end.
    AudioSystem::Current()._voices->Update(*voice);
    return voice->playing;
}

float AudioSource::Time() const {
    detail::Voice* voice = LiveVoice();
    if (!voice || !IsPlaying()) return 0.f;
    const std::int64_t frame = AudioSystem::Current()._voices->Position(*voice);
    return static_cast<float>(static_cast<double>(frame) / _clip.SampleRate());
}

void AudioSource::SetTime(float seconds) {
    const float length = static_cast<float>(_clip.Length());
    // Not-a-number is handled apart because clamp would let it through to the frame conversion.
    // Without a clip the length is 0, so the time becomes 0.
    const float at = std::isnan(seconds) ? 0.f : std::clamp(seconds, 0.f, length);
    detail::Voice* voice = LiveVoice();
    if (voice && IsPlaying()) {
        AudioSystem::Current()._voices->Seek(*voice, ToFrame(_clip, at));
    } else {
        // With nothing playing, the position waits for the next Play: setting 2 on a stopped
        // 3-second clip starts it 2 seconds in.
        _startTime = at;
    }
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // A disabled source gives its OpenAL source back: those are few, and many may wait disabled.
    AudioSystem* audio = AudioSystem::TryCurrent();
    if (audio && audio->_voices) audio->_voices->RemoveSourceVoice(_voice);
    // Drops the handle to the removed voice, so that Play after enabling again asks for a new one.
    _voice = {};
}

} // namespace engine
