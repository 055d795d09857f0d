// AudioSystem: the world system that plays every sound, on OpenAL Soft.
//
// It opens its output when something first plays (or when Open is called):
// the system's default sound device, or, when there is none, a silent one after
// one warning, on which sounds play, end and advance as they would be heard.
// Tests and the playtest tool open OpenAL Soft's loopback device instead and
// render the mix to memory with Render.
//
// Two ways to play:
//   AudioSource     a component with a voice of its own: live volume, pitch,
//                   looping, time; music streams through one. Never stolen.
//   PlayOneShot     fire and forget, from a pool of ONE_SHOT_VOICES voices that
//                   one-shots share by priority (below).
// Either plays through a MixerGroup: what is heard is its volume times the
// gain of the group chain.
//
// Every sound is two-dimensional: no position, distance or panning.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/audio/mixer_group.h>
#include <engine/core/ref.h>
#include <engine/scene/world.h>

namespace engine {

namespace detail {
class OpenAlOutput;
class VoiceBank;
} // namespace detail

/// Where the sound goes.
struct AudioOutput {
    enum class Kind : std::uint8_t {
        Device,   ///< A sound device; silent after one warning when it cannot be opened.
        Loopback, ///< OpenAL Soft's loopback device: the caller renders the mix.
    };
    Kind kind = Kind::Device;
    std::string deviceName; ///< Device: empty for the system's default.
    int sampleRate = 48000; ///< Loopback: frames per second of the mix.
};

/// How a one-shot plays.
struct OneShot {
    Ref<MixerGroup> group; ///< None: straight to the output.
    float volume = 1.f;    ///< Linear, at least 0.
    float pitch = 1.f;     ///< Speed and pitch together: 2 is an octave up; at least 0.
    int priority = 128;    ///< 0 is the most important, 256 the least.
};

class AudioSystem final : public WorldSystem {
public:
    static constexpr int ONE_SHOT_VOICES = 48;
    /// At most this many one-shots play one clip at once.
    static constexpr int REPEATS_PER_CLIP = 4;
    /// A one-shot of a clip that started less than this long ago (real seconds) is dropped.
    static constexpr double REPEAT_SPACING = 0.03;
    static constexpr int DEFAULT_PRIORITY = 128;

    AudioSystem();
    ~AudioSystem() override;

    /// The current world's system; raises InvalidOperationError when no world runs.
    static AudioSystem& Current();
    static AudioSystem* TryCurrent() noexcept;

    /// Opens the output; raises InvalidOperationError when it is open already (as it is
    /// once anything has played), PlatformError when OpenAL Soft itself is missing.
    void Open(const AudioOutput& output = {});
    bool IsOpen() const noexcept { return _output != nullptr; }
    /// True when no device could be opened and the game runs silent.
    bool IsSilent() const noexcept;
    /// Frames per second of the mix; opens the output.
    int SampleRate();

    /// Loopback only: mixes the next frames into `interleavedStereo` (left, right, left, ...),
    /// refilling streams as it goes, so any length may be asked for at once. Raises
    /// InvalidOperationError for other outputs, ArgumentError for an odd count.
    void Render(std::span<float> interleavedStereo);

    /// Plays a clip once. No clip plays nothing. A streamed clip does not play as a one-shot
    /// (a warning): music plays on an AudioSource. Returns whether it started:
    ///   - a clip that started less than REPEAT_SPACING ago is dropped;
    ///   - a clip playing REPEATS_PER_CLIP times takes over its own oldest voice;
    ///   - otherwise it takes a free voice or, when all are busy, steals the least important
    ///     (the oldest of those), as long as that one is no more important than itself.
    bool PlayOneShot(const AudioClip& clip, const OneShot& options = {});
    /// One-shots playing now.
    int PlayingOneShots();

    /// Applies every group's volume to everything playing (mixer groups call it on a change).
    void RefreshGains();

    void RunPhase(FramePhase phase) override;
    void OnWorldEnding() override;

private:
    friend class AudioSource;

    /// The voices, opening the default output first when nothing is open.
    detail::VoiceBank& Voices();
    /// Mixes in pieces no longer than a stream buffer, refilling streams between them.
    void Mix(std::span<float> interleavedStereo);
    void Close() noexcept;

    std::unique_ptr<detail::OpenAlOutput> _output;
    std::unique_ptr<detail::VoiceBank> _voices;
    std::vector<float> _silentMix;  ///< Silent output: where the mix goes to be thrown away.
    double _silentBacklog = 0.0;    ///< Silent output: frames due but not yet mixed.
    std::uint64_t _startSerial = 0; ///< Counts starts, for "the oldest".
};

} // namespace engine
