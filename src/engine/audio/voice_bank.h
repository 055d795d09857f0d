// VoiceBank: every voice of the sound system and the OpenAL buffers of whole
// clips. Internal to the sound module.
//
// Playback is OpenAL's, with three things added: gains come from the mixer
// chain (volume times every group's gain, past OpenAL's cap of 1); pitch 0
// pauses a voice where it is while it counts as playing (OpenAL would creep on
// and hold a sample); and streamed clips refill their queues here.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include <engine/audio/voice.h>

namespace engine::detail {

class VoiceBank {
public:
    /// Makes the pool of one-shot voices; the current OpenAL context is the one to use.
    explicit VoiceBank(int oneShotVoices);
    /// Stops every voice and frees every source and buffer.
    ~VoiceBank();
    VoiceBank(const VoiceBank&) = delete;
    VoiceBank& operator=(const VoiceBank&) = delete;

    /// The pool of one-shot voices.
    std::span<Voice> OneShots() noexcept { return std::span(_voices).first(_oneShotCount); }
    /// A voice of its own for a source; none (with a warning) when OpenAL has no source left.
    VoiceId AddSourceVoice();
    void RemoveSourceVoice(VoiceId id);
    /// The voice, or nullptr when the id is stale. Valid until the next AddSourceVoice.
    Voice* Find(VoiceId id) noexcept;

    /// Starts the voice's clip from `startFrame` with the voice's settings. A voice whose
    /// clip cannot play (none, empty, an unreadable stream) is left stopped.
    void Play(Voice& voice, std::int64_t startFrame);
    void Stop(Voice& voice);
    /// Apply the voice's fields as they are now.
    void ApplyGain(Voice& voice);
    void ApplyPitch(Voice& voice);
    void ApplyLoop(Voice& voice);

    /// The frame of the clip being heard; 0 when not playing.
    std::int64_t Position(const Voice& voice) const;
    void Seek(Voice& voice, std::int64_t frame);

    /// Brings `playing` up to date with OpenAL (a sound that ended stops playing) and refills
    /// the voice's stream.
    void Update(Voice& voice);
    void UpdateAll();
    /// After a mixer change: every voice's gain anew.
    void RefreshGains();

private:
    /// Volume times the mixer chain; 0 at pitch 0.
    static float GainOf(const Voice& voice);
    std::uint32_t BufferFor(const AudioClip& clip);
    void StartSource(Voice& voice);

    std::vector<Voice> _voices;
    std::size_t _oneShotCount;
    std::vector<std::uint32_t> _freeSlots;
    /// Buffers of whole clips by clip serial (serials never repeat), kept until the bank goes.
    std::map<std::uint64_t, std::uint32_t> _buffers;
};

} // namespace engine::detail
