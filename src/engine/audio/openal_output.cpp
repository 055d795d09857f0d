#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <engine/audio/openal_output.h>
#include <engine/core/errors.h>
#include <engine/platform/display.h>

namespace engine::detail {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Before the first call into OpenAL of any kind: the sound libraries' own logging goes quiet, so that a
/// missing device is the engine's one warning: OpenAL Soft reads its level when first used (a level the user
/// set stays), and ALSA, where present, takes a handler that drops its messages.
void QuietSoundLibraries() {
    static const bool quiet = [] {
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);
        // Held open for the process: the handler lives in the library's state, which OpenAL Soft's
        // own opening of it later shares.
        if (void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            using SetHandler = int (*)(Handler);
            if (void* set = ::dlsym(alsa, "snd_lib_error_set_handler"))
                reinterpret_cast<SetHandler>(set)(&IgnoreAlsaError);
        }
        return true;
    }();
    (void)quiet;
}

} // namespace

struct OpenAlOutput::Native {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;

    ~Native() {
        if (context) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

namespace {

std::unique_ptr<OpenAlOutput::Native> OpenLoopbackNative(int sampleRate) {
    QuietSoundLibraries();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        throw PlatformError("The sound library is not OpenAL Soft: it has no loopback device.");
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto native = std::make_unique<OpenAlOutput::Native>();
    native->render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    native->device = open ? open(nullptr) : nullptr;
    if (!native->device || !native->render)
        throw PlatformError("OpenAL Soft's loopback device cannot be opened.");
    // Floats do not clip, so the mix reads as it is: no limiter, and no head-related filtering.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    native->context = alcCreateContext(native->device, attributes);
    if (!native->context) {
        throw PlatformError("OpenAL Soft's loopback device cannot mix stereo floats at " +
                            std::to_string(sampleRate) + " Hz.");
    }
    return native;
}

} // namespace

OpenAlOutput::OpenAlOutput(std::unique_ptr<Native> native, Mode mode, int sampleRate)
    : _native(std::move(native))
    , _mode(mode)
    , _sampleRate(sampleRate) {
    alcMakeContextCurrent(_native->context);
}

OpenAlOutput::~OpenAlOutput() = default;

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenDevice(const std::string& name) {
    constexpr int SILENT_RATE = 48000;
    QuietSoundLibraries();
    auto native = std::make_unique<Native>();
    native->device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (native->device) {
        // The limiter keeps a loud moment from clipping on integer outputs.
        const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
        native->context = alcCreateContext(native->device, attributes);
    }
    if (!native->context) {
        // A device that opens but cannot mix is as good as none.
        return std::unique_ptr<OpenAlOutput>(
            new OpenAlOutput(OpenLoopbackNative(SILENT_RATE), Mode::Silent, SILENT_RATE));
    }
    ALCint rate = 0;
    alcGetIntegerv(native->device, ALC_FREQUENCY, 1, &rate);
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(native), Mode::Device, rate));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int sampleRate) {
    if (sampleRate <= 0) throw ArgumentOutOfRangeError("A sample rate is positive.");
    return std::unique_ptr<OpenAlOutput>(
        new OpenAlOutput(OpenLoopbackNative(sampleRate), Mode::Loopback, sampleRate));
}

void OpenAlOutput::Render(std::span<float> interleavedStereo) {
    if (_mode == Mode::Device) throw InvalidOperationError("A sound device mixes by itself.");
    const std::size_t frames = interleavedStereo.size() / 2;
    if (frames == 0) return;
    _native->render(_native->device, interleavedStereo.data(), static_cast<ALCsizei>(frames));
}

} // namespace engine::detail
