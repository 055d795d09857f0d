#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/audio/ogg_decoder.h>

namespace engine {
namespace {

// Process-wide, never reset: a serial is an identity and must not repeat across worlds.
std::uint64_t s_nextSerial = 1;

/// The longest clip believed: twelve hours at 48 kHz.
constexpr std::int64_t MAX_FRAMES = std::int64_t{12} * 3600 * 48000;

/// Fills `samples` from the file, keeping what decodes.
std::vector<std::int16_t> DecodeAll(detail::OggDecoder& decoder, std::vector<std::int16_t> samples) {
    // The header's length can overstate a damaged file's; keep what decodes.
    const std::int64_t frames = decoder.Read(samples);
    samples.resize(static_cast<std::size_t>(frames * decoder.Channels()));
    return samples;
}

/// A few threads that decode clips one after another: content names sounds by the hundred, and a
/// thread (and a heap) for each would cost more than the decoding. The threads wait for work until
/// the process ends; a clip still waiting then is dropped, and its future reports a broken promise
/// to nobody.
class Decoders {
public:
    using Job = std::packaged_task<std::vector<std::int16_t>()>;

    static Decoders& Shared() {
        static Decoders shared;
        return shared;
    }

    Decoders() = default;
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;
    ~Decoders() {
        {
            const std::lock_guard lock(_lock);
            _stopping = true;
        }
        _wake.notify_all();
        // The threads, declared last, are joined first.
    }

    std::future<std::vector<std::int16_t>> Run(Job job) {
        std::future<std::vector<std::int16_t>> result = job.get_future();
        {
            const std::lock_guard lock(_lock);
            _jobs.push_back(std::move(job));
            if (_threads.size() < MAXIMUM_THREADS) {
                _threads.emplace_back([this] { Work(); });
                return result;
            }
        }
        _wake.notify_one();
        return result;
    }

private:
    static constexpr std::size_t MAXIMUM_THREADS = 4;

    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(_lock);
                _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
                if (_stopping) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            job();
        }
    }

    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::vector<std::jthread> _threads;
};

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
    auto decoder = std::make_unique<detail::OggDecoder>(file);
    Data data;
    data.name = name.empty() ? file.stem().string() : std::move(name);
    data.file = file;
    data.sampleRate = decoder->SampleRate();
    data.channels = decoder->Channels();
    data.frames = decoder->Frames();
    // A damaged header may claim any length; beyond this the sum of samples would not even count.
    if (data.frames < 0 || data.frames > MAX_FRAMES)
        throw AudioClipError(file.generic_string() + ": the header claims an impossible length of " +
                             std::to_string(data.frames) + " frames");
    data.streamed = loading == Loading::Streamed;
    if (loading == Loading::Streamed) return Make(std::move(data));
    // Room for the samples is made here, so that a worker's heap does not keep it after it ends.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(data.frames * data.channels));
    if (loading == Loading::Whole) {
        data.samples = DecodeAll(*decoder, std::move(samples));
    } else {
        std::shared_ptr<detail::OggDecoder> shared = std::move(decoder);
        data.decoding =
            Decoders::Shared().Run(Decoders::Job([shared, samples = std::move(samples)]() mutable {
                return DecodeAll(*shared, std::move(samples));
            }));
    }
    return Make(std::move(data));
}

void AudioClip::FinishLoading() const {
    if (!_data) return;
    if (_data->decoding.valid()) {
        std::future<std::vector<std::int16_t>> decoding = std::move(_data->decoding);
        try {
            _data->samples = decoding.get();
        } catch (const AudioClipError& error) {
            _data->failure = error.what();
        } catch (const std::exception& error) {
            // Whatever else decoding raises (out of memory for a huge one) is this file's fault too.
            _data->failure =
                "cannot read the sound file " + _data->file.generic_string() + ": " + error.what();
        }
        _data->frames = static_cast<std::int64_t>(_data->samples.size()) / _data->channels;
    }
    if (!_data->failure.empty()) throw AudioClipError(_data->failure);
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
    if (_data->decoding.valid()) {
        try {
            FinishLoading();
        } catch (const std::exception&) {
            // Said by the content that loaded it; a clip without samples plays nothing.
        }
    }
    return _data->samples;
}

const std::filesystem::path& AudioClip::File() const noexcept {
    return _data ? _data->file : EMPTY_PATH;
}

} // namespace engine
