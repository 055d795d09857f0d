// AudioStream: a streamed clip playing on one OpenAL source, decoded a quarter
// of a second at a time into a short queue of buffers. Internal to the sound
// module. Looping happens here, not in OpenAL: the decoder jumps back to the
// start inside a buffer, so the loop is seamless. A stream that nobody can
// hear (its voice's gain is 0, as music waiting for its fade-in is) queues
// silence instead of decoding, and keeps its place in the clip all the same.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/audio/ogg_decoder.h>

namespace engine::detail {

class AudioStream {
public:
    static constexpr int BUFFERS = 4;
    /// Each buffer holds this share of a second: the queue covers one second.
    static constexpr int BUFFERS_PER_SECOND = 4;

    /// Opens the clip's file for `source`. Raises AudioClipError when the file cannot be read.
    AudioStream(const AudioClip& clip, std::uint32_t source);
    /// Empties the source's queue (stopping it) and frees the buffers.
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    const AudioClip& Clip() const noexcept { return _clip; }

    /// Stops the source and fills its queue anew from this frame; the caller plays it.
    void Restart(std::int64_t frame, bool loop);
    /// Replaces the buffers that the source has played. True while anything is left to play.
    bool Refill(bool loop);
    /// The frame of the clip being heard.
    std::int64_t Position() const;
    /// Whether the buffers from now on hold silence instead of the clip. True when the stream
    /// turns audible with silence still queued: the caller restarts it where it is heard.
    bool SetSilent(bool silent);

private:
    struct Queued {
        std::uint32_t buffer = 0;
        std::int64_t start = 0; ///< Clip frame of its first frame.
        std::int64_t frames = 0;
        bool silent = false;
    };

    /// Decodes into the buffer and queues it; false when nothing was left.
    bool Fill(std::uint32_t buffer, bool loop);
    /// A damaged file: warns once, and the stream ends.
    void Warn(const AudioClipError& error);

    AudioClip _clip;
    OggDecoder _decoder;
    std::uint32_t _source;
    std::array<std::uint32_t, BUFFERS> _buffers{};
    std::array<Queued, BUFFERS> _queue{}; ///< A ring in the source's queue order.
    int _head = 0;
    int _count = 0;
    std::vector<std::int16_t> _scratch; ///< One buffer's stereo frames.
    std::vector<std::int16_t> _mono;    ///< One buffer's frames of a mono file, before doubling.
    std::int64_t _framesPerBuffer;
    std::int64_t _next = 0; ///< The clip frame of the next buffer.
    bool _broken = false;
    bool _silent = false;
    int _silentQueued = 0;     ///< Buffers of silence in the queue.
    bool _seekPending = false; ///< The decoder is not at _next (silence was queued).
};

} // namespace engine::detail
