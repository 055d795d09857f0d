/*
 * Keeps one OpenAL source fed with a clip's sound. Restart empties the queue and fills it from a
 * given frame; Refill takes played buffers off and hands them to Fill, which writes the next
 * stretch of the clip and queues it again. _queue mirrors the source's own queue entry by entry,
 * which lets Position turn OpenAL's offset into a clip frame. _next runs ahead of what is heard by
 * whatever is still queued. A decoding error sets _broken, and Fill then decodes nothing more
 * until Restart clears it.
 */
#include <algorithm>
#include <span>

#include <AL/al.h>

#include <engine/audio/audio_stream.h>
#include <engine/core/log.h>

namespace engine::detail {

// The decoder must be built before _framesPerBuffer, which asks it for the rate: 44100 Hz gives
// 11025 frames. _scratch holds two samples a frame even for a mono file, as the queue is stereo
// throughout.
AudioStream::AudioStream(const AudioClip& clip, std::uint32_t source)
    : _clip(clip)
    , _decoder(clip.File())
    , _source(source)
    , _framesPerBuffer(std::max(1, _decoder.SampleRate() / BUFFERS_PER_SECOND)) {
    _scratch.resize(static_cast<std::size_t>(_framesPerBuffer * 2));
    if (_decoder.Channels() == 1) _mono.resize(static_cast<std::size_t>(_framesPerBuffer));
    alGenBuffers(BUFFERS, _buffers.data());
}

AudioStream::~AudioStream() {
    // OpenAL refuses to delete a buffer that a source still holds, so the source is stopped and
    // its queue detached first.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteBuffers(BUFFERS, _buffers.data());
}

void AudioStream::Restart(std::int64_t frame, bool loop) {
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    _head = 0;
    _count = 0;
    _silentQueued = 0;
    _broken = false;
    _seekPending = false;
    _next = std::clamp<std::int64_t>(frame, 0, _clip.Frames());
    try {
        _decoder.Seek(_next);
    } catch (const AudioClipError& error) {
        Warn(error);
        // The queue stays empty, so the next Refill returns false and the stream counts as ended.
        return;
    }
    for (std::uint32_t buffer : _buffers) {
        if (!Fill(buffer, loop)) break;
    }
}

bool AudioStream::Refill(bool loop) {
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && _count > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        // Read before Fill runs: with a full ring the new entry lands in the very slot that is
        // being freed.
        if (_queue[static_cast<std::size_t>(_head)].silent) --_silentQueued;
        _head = (_head + 1) % BUFFERS;
        --_count;
        // At the clip's end Fill queues nothing, _count shrinks with each played buffer, and
        // Refill turns false once it reaches 0.
        Fill(buffer, loop);
    }
    return _count > 0;
}

std::int64_t AudioStream::Position() const {
    const std::int64_t total = _clip.Frames();
    if (total <= 0) return 0;
    ALint offset = 0;
    alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the first buffer still queued, played or not.
    std::int64_t within = offset;
    for (int i = 0; i < _count; ++i) {
        const Queued& queued = _queue[static_cast<std::size_t>((_head + i) % BUFFERS)];
        // A buffer may run over the loop point, hence the modulo: in a clip of 105000 frames, 8000
        // frames into a buffer that starts at 100000 is frame 3000.
        if (within < queued.frames) return (queued.start + within) % total;
        within -= queued.frames;
    }
    return _next % total;
}

bool AudioStream::SetSilent(bool silent) {
    if (silent == _silent) return false;
    _silent = silent;
    // Without a restart the listener would first sit through the queued silence, up to a second of
    // it. Turning silent needs none, as the sound already queued just plays out.
    return !silent && _silentQueued > 0;
}

bool AudioStream::Fill(std::uint32_t buffer, bool loop) {
    const std::int64_t total = _clip.Frames();
    const std::int64_t start = _next;
    const int channels = _decoder.Channels();
    std::int64_t filled = 0;
    if (_silent) {
        // The same frames as the clip would take, without decoding them.
        while (filled < _framesPerBuffer && !_broken) {
            if (_next >= total) {
                if (!loop || total == 0) break;
                _next = 0;
            }
            const std::int64_t frames = std::min(_framesPerBuffer - filled, total - _next);
            std::fill_n(_scratch.begin() + filled * 2, frames * 2, std::int16_t{0});
            filled += frames;
            _next += frames;
            _seekPending = true;
        }
    } else if (_seekPending && !_broken) {
        // Silent buffers moved _next but not the decoder, which has to catch up before it reads.
        // If that fails, Warn sets _broken and the loop below is skipped.
        _seekPending = false;
        try {
            _decoder.Seek(_next);
        } catch (const AudioClipError& error) {
            Warn(error);
        }
    }
    while (!_silent && filled < _framesPerBuffer && !_broken) {
        if (_next >= total) {
            if (!loop || total == 0) break;
            try {
                _decoder.Seek(0);
            } catch (const AudioClipError& error) {
                Warn(error);
                break;
            }
            _next = 0;
        }
        const std::int64_t at = _next;
        const std::int64_t wanted = std::min(_framesPerBuffer - filled, total - at);
        std::int64_t got = 0;
        try {
            got = channels == 2
                      ? _decoder.Read(std::span(_scratch).subspan(static_cast<std::size_t>(filled * 2),
                                                                  static_cast<std::size_t>(wanted * 2)))
                      : _decoder.Read(std::span(_mono).first(static_cast<std::size_t>(wanted)));
        } catch (const AudioClipError& error) {
            Warn(error);
            break;
        }
        if (channels == 1) {
            // Every clip plays as stereo on direct channels: a mono one is heard at full level on both.
            for (std::int64_t i = 0; i < got; ++i) {
                const std::int16_t sample = _mono[static_cast<std::size_t>(i)];
                _scratch[static_cast<std::size_t>((filled + i) * 2)] = sample;
                _scratch[static_cast<std::size_t>((filled + i) * 2 + 1)] = sample;
            }
        }
        // Without this a looping clip that yields no frames would jump to its end and back to 0
        // forever.
        if (got == 0 && at == 0) break; // nothing decodes at all
        filled += got;
        _next += got;
        // A file shorter than its header said ends here.
        if (got < wanted) _next = total;
    }
    if (filled == 0) return false;
    alBufferData(buffer, AL_FORMAT_STEREO16, _scratch.data(),
                 static_cast<ALsizei>(filled * 2 * static_cast<std::int64_t>(sizeof(std::int16_t))),
                 _decoder.SampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
    // The first free slot comes after the last queued one: head 3 with 2 queued gives slot 1. A
    // start equal to the total, as when a loop begins at the very end, is stored as 0.
    _queue[static_cast<std::size_t>((_head + _count) % BUFFERS)] = {
        buffer, start % std::max<std::int64_t>(total, 1), filled, _silent};
    ++_count;
    if (_silent) ++_silentQueued;
    return true;
}

void AudioStream::Warn(const AudioClipError& error) {
    // Once: a damaged file would otherwise warn four times a second.
    if (!_broken) Log::Warning(error.what(), _clip.Name());
    _broken = true;
}

} // namespace engine::detail
