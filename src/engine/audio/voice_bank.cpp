/*
 * Plays clips on OpenAL sources and keeps each voice's `playing` flag in step with them. Play
 * stops the voice, attaches a shared buffer or a stream, sets the gain and only then starts the
 * source; Update later notices that the sound ended. The Apply methods push changed fields to the
 * source, with gains computed by GainOf. One vector holds the one-shot pool at its front and
 * source voices behind it, in slots that are reused under a new generation.
 */
#include <algorithm>

#include <AL/al.h>
#include <AL/alext.h>

#include <engine/audio/voice_bank.h>
#include <engine/core/log.h>

namespace engine::detail {
namespace {

static_assert(sizeof(ALuint) == sizeof(std::uint32_t));

/// OpenAL Soft's own ceiling on a source's gain.
constexpr float GAIN_LIMIT = 16.f;

// A paused source does not count as stopped, which is what keeps a voice at pitch 0 playing
// through Update.
bool IsStopped(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || state == AL_INITIAL;
}

/// Every sound is two-dimensional: no distance, no panning, stereo straight to the speakers.
void SetUpSource(ALuint source) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The default maximum is 1, which would cut off louder mixer gains.
    alSourcef(source, AL_MAX_GAIN, GAIN_LIMIT);
}

} // namespace

VoiceBank::VoiceBank(int oneShotVoices)
    : _voices(static_cast<std::size_t>(oneShotVoices))
    , _oneShotCount(static_cast<std::size_t>(oneShotVoices)) {
    for (Voice& voice : _voices) {
        alGenSources(1, &voice.source);
        SetUpSource(voice.source);
        voice.role = VoiceRole::OneShot;
    }
}

VoiceBank::~VoiceBank() {
    for (Voice& voice : _voices) {
        // The stream goes first, while the source it was made with still exists.
        voice.stream.reset();
        // A slot emptied by RemoveSourceVoice has no source left.
        if (voice.source == 0) continue;
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.source);
    }
    // Buffers go last: OpenAL refuses to delete one that a source still holds.
    for (const auto& [serial, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
}

VoiceId VoiceBank::AddSourceVoice() {
    // Clears any earlier error, so that the check below sees only the failure of alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("The sound library has no voice left; this source stays silent.");
        return {};
    }
    SetUpSource(source);
    std::size_t index = _voices.size();
    if (_freeSlots.empty()) {
        _voices.emplace_back();
    } else {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    }
    Voice& voice = _voices[index];
    voice.source = source;
    voice.role = VoiceRole::Source;
    return {static_cast<std::uint32_t>(index), voice.generation};
}

void VoiceBank::RemoveSourceVoice(VoiceId id) {
    Voice* voice = Find(id);
    // One-shot voices are refused: the pool must stay whole at the front of the vector.
    if (!voice || voice->role != VoiceRole::Source) return;
    voice->stream.reset();
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, 0);
    alDeleteSources(1, &voice->source);
    // The reset below wipes the generation, so it is carried over, plus one: after slot 20 at
    // generation 1 is removed, the id {20, 1} no longer matches. Generation 0 means no voice, so a
    // wrapped count goes on at 1.
    const std::uint32_t generation = voice->generation + 1;
    *voice = Voice();
    voice->generation = generation == 0 ? 1 : generation;
    _freeSlots.push_back(id.index);
}

Voice* VoiceBank::Find(VoiceId id) noexcept {
    if (!id || id.index >= _voices.size()) return nullptr;
    Voice& voice = _voices[id.index];
    return voice.generation == id.generation && voice.role != VoiceRole::Free ? &voice : nullptr;
}

void VoiceBank::Play(Voice& voice, std::int64_t startFrame) {
    // Clears `playing` first, so that each early return below leaves the voice stopped.
    Stop(voice);
    if (!voice.clip || voice.clip.Frames() <= 0) return;
    // With 1000 frames, a start of 1000 becomes 999 and -5 becomes 0. The check above keeps the
    // upper bound from falling below 0.
    const std::int64_t start = std::clamp<std::int64_t>(startFrame, 0, voice.clip.Frames() - 1);
    if (voice.clip.IsStreamed()) {
        if (!voice.stream || !(voice.stream->Clip() == voice.clip)) {
            voice.stream.reset();
            // A source that holds a whole clip's buffer cannot take a queue until that buffer is
            // detached.
            alSourcei(voice.source, AL_BUFFER, 0);
            try {
                voice.stream = std::make_unique<AudioStream>(voice.clip, voice.source);
            } catch (const AudioClipError& error) {
                Log::Warning(error.what(), voice.clip.Name());
                return;
            }
        }
        // OpenAL would repeat the queued buffers rather than the clip.
        alSourcei(voice.source, AL_LOOPING, AL_FALSE);
        voice.stream->SetSilent(GainOf(voice) <= 0.f);
        voice.stream->Restart(start, voice.loop);
    } else {
        voice.stream.reset();
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferFor(voice.clip)));
        alSourcei(voice.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        // An offset set on a stopped source takes effect at the next alSourcePlay.
        alSourcei(voice.source, AL_SAMPLE_OFFSET, static_cast<ALint>(start));
    }
    voice.playing = true;
    // Set before the start, so that the first samples are not heard at the previous sound's gain.
    ApplyGain(voice);
    StartSource(voice);
}

void VoiceBank::StartSource(Voice& voice) {
    if (voice.pitch > 0.f) {
        alSourcef(voice.source, AL_PITCH, voice.pitch);
        alSourcePlay(voice.source);
    } else {
        // Silent (its gain is 0) and held where it is until the pitch rises again.
        alSourcePlay(voice.source);
        // Pausing does nothing to a source that is not playing, hence the play before it.
        alSourcePause(voice.source);
    }
}

// Leaves the stream in place, so that Play can reuse it for the same clip.
void VoiceBank::Stop(Voice& voice) {
    alSourceStop(voice.source);
    voice.playing = false;
}

float VoiceBank::GainOf(const Voice& voice) {
    if (!(voice.pitch > 0.f)) return 0.f;
    const MixerGroup* group = voice.group.TryGet();
    // Without a group the volume stands alone. A volume of 2 under a chain gain of 10 gives 20,
    // held to 16.
    return std::min(voice.volume * (group ? group->ChainGain() : 1.f), GAIN_LIMIT);
}

void VoiceBank::ApplyGain(Voice& voice) {
    const float gain = GainOf(voice);
    alSourcef(voice.source, AL_GAIN, gain);
    // A stream heard again goes on from where it is heard, with the clip in place of its silence.
    // (A stream that has stopped refills from its place in the clip at its next update.)
    if (voice.stream && voice.stream->SetSilent(!(gain > 0.f)) && voice.playing && !IsStopped(voice.source)) {
        // SetSilent comes first in the condition so that it is told of the new gain even when the
        // voice is not playing. After a restart the source is started anew, through StartSource to
        // respect the pitch.
        voice.stream->Restart(voice.stream->Position(), voice.loop);
        StartSource(voice);
    }
}

void VoiceBank::ApplyPitch(Voice& voice) {
    if (!voice.playing) return;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    // The gain depends on the pitch too: it drops to 0 at pitch 0 and comes back with it.
    ApplyGain(voice);
    if (voice.pitch > 0.f) {
        alSourcef(voice.source, AL_PITCH, voice.pitch);
        // Only a paused source is resumed; alSourcePlay on a playing one would start it over.
        if (state == AL_PAUSED) alSourcePlay(voice.source);
    } else if (state == AL_PLAYING) {
        alSourcePause(voice.source);
    }
}

void VoiceBank::ApplyLoop(Voice& voice) {
    // A stream loops by itself, reading the flag whenever it refills.
    if (!voice.stream) alSourcei(voice.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
}

std::int64_t VoiceBank::Position(const Voice& voice) const {
    if (!voice.playing) return 0;
    // On a queue, OpenAL counts its offset from the first queued buffer, not from the start of the
    // clip, so the stream is asked.
    if (voice.stream) return voice.stream->Position();
    ALint offset = 0;
    alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

void VoiceBank::Seek(Voice& voice, std::int64_t frame) {
    if (!voice.playing) return;
    const std::int64_t at = std::clamp<std::int64_t>(frame, 0, voice.clip.Frames() - 1);
    if (voice.stream) {
        voice.stream->Restart(at, voice.loop);
        // At pitch 0 this pauses the source again at the new place.
        StartSource(voice);
    } else {
        alSourcei(voice.source, AL_SAMPLE_OFFSET, static_cast<ALint>(at));
    }
}

void VoiceBank::Update(Voice& voice) {
    if (!voice.playing) return;
    if (!voice.stream) {
        if (IsStopped(voice.source)) voice.playing = false;
        return;
    }
    // Refilled before the state is read, so that a stopped source with fresh data can be told from
    // one whose clip has ended.
    const bool queued = voice.stream->Refill(voice.loop);
    if (!IsStopped(voice.source)) return;
    if (queued) {
        // The queue ran dry during a stall: go on from where the stream is.
        StartSource(voice);
    } else {
        voice.playing = false;
    }
}

void VoiceBank::UpdateAll() {
    for (Voice& voice : _voices) {
        if (voice.role != VoiceRole::Free) Update(voice);
    }
}

void VoiceBank::RefreshGains() {
    for (Voice& voice : _voices) {
        // Stopped voices can wait: Play sets the gain before it starts one.
        if (voice.role != VoiceRole::Free && voice.playing) ApplyGain(voice);
    }
}

std::uint32_t VoiceBank::BufferFor(const AudioClip& clip) {
    const auto found = _buffers.find(clip.Serial());
    if (found != _buffers.end()) return found->second;
    // Uploaded once, as stereo: direct channels play both sides of a mono clip at full level.
    const std::span<const std::int16_t> samples = clip.Samples();
    // Must outlive `data`, which views it for a mono clip, until alBufferData has copied the
    // samples. Mono samples 5, 7 become 5, 5, 7, 7.
    std::vector<std::int16_t> stereo;
    if (clip.Channels() == 1) {
        stereo.reserve(samples.size() * 2);
        for (const std::int16_t sample : samples) {
            stereo.push_back(sample);
            stereo.push_back(sample);
        }
    }
    const std::span<const std::int16_t> data =
        clip.Channels() == 1 ? std::span<const std::int16_t>(stereo) : samples;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, data.data(), static_cast<ALsizei>(data.size_bytes()),
                 clip.SampleRate());
    _buffers.emplace(clip.Serial(), buffer);
    return buffer;
}

} // namespace engine::detail
