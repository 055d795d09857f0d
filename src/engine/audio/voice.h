// Voice: one OpenAL source and what plays on it. Internal to the sound module.
//
// The voice bank holds two kinds: the pool of one-shot voices, which one-shots
// take and steal from one another, and one voice for each AudioSource that has
// played, which nothing else takes (so music is never stolen).
#pragma once

#include <cstdint>
#include <memory>

#include <engine/audio/audio_clip.h>
#include <engine/audio/audio_stream.h>
#include <engine/audio/mixer_group.h>
#include <engine/audio/voice_id.h>
#include <engine/core/ref.h>

namespace engine::detail {

enum class VoiceRole : std::uint8_t { Free, OneShot, Source };

struct Voice {
    std::uint32_t source = 0; ///< The OpenAL source.
    std::uint32_t generation = 1;
    VoiceRole role = VoiceRole::Free;

    AudioClip clip;
    Ref<MixerGroup> group;
    float volume = 1.f;
    float pitch = 1.f; ///< 0: paused at its place, yet playing.
    int priority = 128;
    bool loop = false;

    /// Started and neither stopped nor ended (a voice at pitch 0 is playing).
    bool playing = false;
    /// Start order, for finding the oldest of several.
    std::uint64_t startSerial = 0;
    /// Real seconds when it started, for the spacing of repeats.
    double startTime = 0.0;

    /// For a streamed clip, its stream; kept while the same clip plays again.
    std::unique_ptr<AudioStream> stream;
};

} // namespace engine::detail
