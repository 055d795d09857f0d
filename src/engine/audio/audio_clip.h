// AudioClip: a sound that sources and one-shots play. A clip is a cheap value
// handle to immutable data shared by every copy; the empty clip is "no clip",
// and playing it plays nothing.
//
// A clip is either whole (decoded into memory when loaded: effects) or
// streamed (decoded bit by bit while it plays: music). Samples are 16-bit,
// one or two channels, at the file's own rate; the sound system resamples.
//
// Content names clips by their path under the content folder without ".ogg"
// ("sounds/click", "music/kitchen", see field_kind_audio_clip.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <engine/core/errors.h>

namespace engine {

/// A sound file that is missing or cannot be decoded.
class AudioClipError : public Error {
public:
    using Error::Error;
};

class AudioClip {
public:
    enum class Loading : std::uint8_t {
        Whole,    ///< Decoded into memory at once.
        Streamed, ///< Decoded while it plays; the file stays where it is.
        /// Decoded into memory on a worker thread: the header is read now, and FinishLoading waits
        /// for the samples. Content loads its sounds so, waiting for them all at the end.
        WholeOnWorker,
    };

    /// No clip.
    AudioClip() = default;

    /// Reads an Ogg Vorbis file of one or two channels; a streamed clip reads only its header now.
    /// Raises AudioClipError with the file and the reason when it is missing or unreadable.
    static AudioClip Load(const std::filesystem::path& file, Loading loading, std::string name = {});
    /// Waits for the samples of a clip loaded on a worker (returns at once for any other clip).
    /// Raises AudioClipError, on every call, for a file that turned out damaged past its header;
    /// such a clip keeps no samples.
    void FinishLoading() const;

    /// A whole clip from interleaved samples made in memory (tones for tests and tools).
    /// Raises ArgumentError unless there are one or two channels, a positive rate and whole frames.
    static AudioClip FromSamples(std::string name, int sampleRate, int channels,
                                 std::vector<std::int16_t> samples);

    explicit operator bool() const noexcept { return _data != nullptr; }
    bool IsStreamed() const noexcept { return _data && _data->streamed; }

    /// How content and logs name the clip ("sounds/click"); empty for no clip.
    const std::string& Name() const noexcept;
    int SampleRate() const noexcept { return _data ? _data->sampleRate : 0; }
    int Channels() const noexcept { return _data ? _data->channels : 0; }
    /// Length in frames (one sample of every channel); the header's until a clip loading on a worker
    /// has finished.
    std::int64_t Frames() const noexcept { return _data ? _data->frames : 0; }
    /// Length in seconds.
    double Length() const noexcept;

    /// The decoded samples of a whole clip, interleaved; empty for a streamed one. Waits for a clip
    /// still loading on a worker (empty if it failed).
    std::span<const std::int16_t> Samples() const noexcept;
    /// The file a streamed clip reads from.
    const std::filesystem::path& File() const noexcept;

    /// Never reused within a process: what the sound system keys its buffers on.
    std::uint64_t Serial() const noexcept { return _data ? _data->serial : 0; }

    /// The same clip: copies of one load, not two loads of one file.
    friend bool operator==(const AudioClip& a, const AudioClip& b) noexcept { return a._data == b._data; }

private:
    struct Data {
        std::string name;
        std::filesystem::path file;
        // Filled by FinishLoading for a clip loaded on a worker, before anything plays it.
        mutable std::vector<std::int16_t> samples;
        mutable std::future<std::vector<std::int16_t>> decoding;
        mutable std::string failure;
        mutable std::int64_t frames = 0;
        std::uint64_t serial = 0;
        int sampleRate = 0;
        int channels = 0;
        bool streamed = false;
    };

    static AudioClip Make(Data data);

    std::shared_ptr<const Data> _data;
};

} // namespace engine

// Every field of a clip can be authored wherever a clip is known.
#include <engine/audio/field_kind_audio_clip.h>
