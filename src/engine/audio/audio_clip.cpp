#include <string>

#include <engine/audio/audio_clip.h>
#include <engine/audio/ogg_decoder.h>

namespace engine {
namespace {

// Process-wide, never reset: a serial is an identity and must not repeat across worlds.
std::uint64_t s_nextSerial = 1;

/// The longest clip believed: twelve hours at 48 kHz.
constexpr std::int64_t MAX_FRAMES = std::int64_t{12} * 3600 * 48000;

const std::string EMPTY_NAME;
const std::filesystem::path EMPTY_PATH;

} // namespace

AudioClip AudioClip::Make(Data data) {
    data.serial = s_nextSerial++;
    AudioClip clip;
    clip._data = std::make_shared<const Data>(std::move(data));
    return clip;
}

AudioClip AudioClip::Load(const std::filesystem::path& file, Loading loading, std::string name) {
    detail::OggDecoder decoder(file);
    Data data;
    data.name = name.empty() ? file.stem().string() : std::move(name);
    data.file = file;
    data.sampleRate = decoder.SampleRate();
    data.channels = decoder.Channels();
    data.frames = decoder.Frames();
    // A damaged header may claim any length; beyond this the sum of samples would not even count.
    if (data.frames < 0 || data.frames > MAX_FRAMES)
        throw AudioClipError(file.generic_string() + ": the header claims an impossible length of " +
                             std::to_string(data.frames) + " frames");
    data.streamed = loading == Loading::Streamed;
    if (!data.streamed) {
        data.samples.resize(static_cast<std::size_t>(data.frames * data.channels));
        // The header's length can overstate a damaged file's; keep what decodes.
        data.frames = decoder.Read(data.samples);
        data.samples.resize(static_cast<std::size_t>(data.frames * data.channels));
    }
    return Make(std::move(data));
}

AudioClip AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                 std::vector<std::int16_t> samples) {
    if (channels != 1 && channels != 2) throw ArgumentOutOfRangeError("A clip has one or two channels.");
    if (sampleRate <= 0) throw ArgumentOutOfRangeError("A clip's sample rate is positive.");
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw ArgumentError("A clip's samples are whole frames.");
    }
    Data data;
    data.name = std::move(name);
    data.sampleRate = sampleRate;
    data.channels = channels;
    data.frames = static_cast<std::int64_t>(samples.size()) / channels;
    data.samples = std::move(samples);
    return Make(std::move(data));
}

const std::string& AudioClip::Name() const noexcept {
    return _data ? _data->name : EMPTY_NAME;
}

double AudioClip::Length() const noexcept {
    return _data ? static_cast<double>(_data->frames) / _data->sampleRate : 0.0;
}

std::span<const std::int16_t> AudioClip::Samples() const noexcept {
    if (!_data) return {};
    return _data->samples;
}

const std::filesystem::path& AudioClip::File() const noexcept {
    return _data ? _data->file : EMPTY_PATH;
}

} // namespace engine
