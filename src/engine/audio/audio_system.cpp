/*
 * Opens the sound output on first use, plays one-shots from a shared pool of voices, and keeps all
 * voices up to date once a frame. Voices() is the way in for whatever needs a voice, and opens the
 * default output if none is open. A real device is only updated at the end of the frame, while
 * loopback and silent outputs are pulled through Mix, which alternates between updating the voices
 * and rendering a piece. _output has to outlive _voices, so Open makes it first and Close drops it
 * last.
 */
#include <algorithm>

#include <engine/audio/audio_system.h>
#include <engine/audio/one_shot_choice.h>
#include <engine/audio/openal_output.h>
#include <engine/audio/voice_bank.h>
#include <engine/core/log.h>
#include <engine/core/time.h>

namespace engine {
namespace {

/// Frames mixed at once: half a stream buffer, so streams never run dry inside a piece.
int MixPiece(int sampleRate) {
    // At 48000 Hz this is 6000 frames, against 12000 in a stream buffer.
    return std::max(1, sampleRate / (detail::AudioStream::BUFFERS_PER_SECOND * 2));
}

/// The most a silent output mixes for one frame: what a stream's queue holds.
constexpr double MAX_SILENT_SECONDS = 1.0;

float AtLeastZero(float value) noexcept {
    return value > 0.f ? value : 0.f; // not-a-number too
}

} // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
    Close();
}

AudioSystem& AudioSystem::Current() {
    return World::Current().System<AudioSystem>();
}

AudioSystem* AudioSystem::TryCurrent() noexcept {
    World* world = World::TryCurrent();
    return world ? world->FindSystem<AudioSystem>() : nullptr;
}

void AudioSystem::Open(const AudioOutput& output) {
    if (_output) throw InvalidOperationError("The sound output is open already.");
    if (output.kind == AudioOutput::Kind::Loopback) {
        _output = detail::OpenAlOutput::OpenLoopback(output.sampleRate);
    } else {
        _output = detail::OpenAlOutput::OpenDevice(output.deviceName);
        if (_output->GetMode() == detail::OpenAlOutput::Mode::Silent) {
            Log::Warning(output.deviceName.empty() ? "No sound device could be opened; the game runs silent."
                                                   : "The sound device \"" + output.deviceName +
                                                         "\" could not be opened; the game runs silent.",
                         "sound");
            // Room for one stereo piece, which RunPhase reuses for each piece it mixes.
            _silentMix.resize(static_cast<std::size_t>(MixPiece(_output->SampleRate())) * 2);
        }
    }
    _voices = std::make_unique<detail::VoiceBank>(ONE_SHOT_VOICES);
}

bool AudioSystem::IsSilent() const noexcept {
    return _output && _output->GetMode() == detail::OpenAlOutput::Mode::Silent;
}

int AudioSystem::SampleRate() {
    // Called only for its effect: it makes sure that _output exists.
    Voices();
    return _output->SampleRate();
}

detail::VoiceBank& AudioSystem::Voices() {
    if (!_voices) Open();
    return *_voices;
}

void AudioSystem::Render(std::span<float> interleavedStereo) {
    if (!_output || _output->GetMode() != detail::OpenAlOutput::Mode::Loopback) {
        throw InvalidOperationError("Only a loopback sound output is rendered by its caller.");
    }
    if (interleavedStereo.size() % 2 != 0)
        throw ArgumentError("A stereo mix is whole frames: an even count.");
    Mix(interleavedStereo);
}

void AudioSystem::Mix(std::span<float> interleavedStereo) {
    // Counted in samples, two to a frame, so a piece never splits a frame. A request for 20000
    // frames at 48000 Hz is mixed as 6000, 6000, 6000 and 2000.
    const std::size_t piece = static_cast<std::size_t>(MixPiece(_output->SampleRate())) * 2;
    while (!interleavedStereo.empty()) {
        const std::size_t count = std::min(piece, interleavedStereo.size());
        // Has to come before each piece: it refills the stream buffers that the piece before used
        // up.
        _voices->UpdateAll();
        _output->Render(interleavedStereo.first(count));
        interleavedStereo = interleavedStereo.subspan(count);
    }
}

bool AudioSystem::PlayOneShot(const AudioClip& clip, const OneShot& options) {
    if (!clip) return false;
    if (clip.IsStreamed()) {
        Log::Warning("A streamed clip does not play as a one-shot; play it on an AudioSource.", clip.Name());
        return false;
    }
    detail::VoiceBank& voices = Voices();
    const std::span<detail::Voice> pool = voices.OneShots();
    // Brings each voice's state up to date first, so that the choice below does not count a sound
    // that has ended as busy.
    for (detail::Voice& voice : pool)
        voices.Update(voice);
    const double now = Time::RealTimeAsDouble();
    const int index =
        detail::ChooseOneShotVoice(pool, clip, options.priority, now, {REPEATS_PER_CLIP, REPEAT_SPACING});
    if (index < 0) return false;
    detail::Voice& voice = pool[static_cast<std::size_t>(index)];
    voice.clip = clip;
    voice.group = options.group;
    voice.volume = AtLeastZero(options.volume);
    voice.pitch = AtLeastZero(options.pitch);
    voice.priority = options.priority;
    voice.loop = false;
    // Tells apart the starts that share one clock reading, so that "the oldest" stays well
    // defined.
    voice.startSerial = ++_startSerial;
    voice.startTime = now;
    voices.Play(voice, 0);
    // Asks the voice instead of assuming success, so a start that failed is reported as false.
    return voice.playing;
}

int AudioSystem::PlayingOneShots() {
    // Asking for the count does not open an output.
    if (!_voices) return 0;
    int playing = 0;
    for (detail::Voice& voice : _voices->OneShots()) {
        _voices->Update(voice);
        if (voice.playing) ++playing;
    }
    return playing;
}

void AudioSystem::RefreshGains() {
    if (_voices) _voices->RefreshGains();
}

void AudioSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame || !_voices) return;
    if (!IsSilent()) {
        _voices->UpdateAll();
        return;
    }
    // Nobody hears the silent output, but it is mixed all the same, so that sounds end on time.
    _silentBacklog =
        std::min(_silentBacklog + static_cast<double>(Time::RealDeltaTime()) * _output->SampleRate(),
                 MAX_SILENT_SECONDS * _output->SampleRate());
    auto frames = static_cast<std::size_t>(_silentBacklog);
    // The fraction is carried over: of 736.5 frames due, 736 are mixed now and 0.5 waits, so
    // sounds do not slowly fall behind real time.
    _silentBacklog -= static_cast<double>(frames);
    while (frames > 0) {
        const std::size_t piece = std::min(frames, _silentMix.size() / 2);
        Mix(std::span(_silentMix).first(piece * 2));
        frames -= piece;
    }
    // Mix updates before each piece, not after the last, so this catches the sounds that ended in
    // it. It also covers a frame in which nothing was due.
    _voices->UpdateAll();
}

void AudioSystem::OnWorldEnding() {
    Close();
}

// Runs when the world ends and again from the destructor; the second run finds both pointers empty
// and does nothing.
void AudioSystem::Close() noexcept {
    // The voices hold the context's sources and buffers: they go before it.
    _voices.reset();
    _output.reset();
}

} // namespace engine
