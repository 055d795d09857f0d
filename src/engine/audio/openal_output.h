// OpenAlOutput: the OpenAL Soft device and context that everything plays into.
// Internal to the sound module: OpenAL's headers stay inside its .cpp files.
//
// Three ways to run:
//   Device    the system's sound device; OpenAL mixes on its own thread.
//   Loopback  OpenAL Soft's loopback device: nothing is heard, and whoever drives
//             the game (tests, the playtest tool) renders the mix to memory.
//   Silent    no device could be opened: a loopback device whose mix the sound
//             system renders and throws away, so that sounds play, end and
//             advance exactly as they would with one.
// Every way mixes to interleaved stereo; loopback and silent mixes are floats.
#pragma once

#include <memory>
#include <span>
#include <string>

namespace engine::detail {

class OpenAlOutput {
public:
    enum class Mode { Device, Loopback, Silent };

    /// Opens the named device (empty: the system's default), or a silent one when it cannot
    /// be opened. Raises PlatformError when not even that works (OpenAL Soft is missing).
    static std::unique_ptr<OpenAlOutput> OpenDevice(const std::string& name);
    /// Opens a loopback device mixing at this rate. Raises PlatformError when it cannot.
    static std::unique_ptr<OpenAlOutput> OpenLoopback(int sampleRate);

    ~OpenAlOutput();
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    Mode GetMode() const noexcept { return _mode; }
    int SampleRate() const noexcept { return _sampleRate; }

    /// Loopback and silent only: mixes the next frames into `interleavedStereo`.
    void Render(std::span<float> interleavedStereo);

    /// The OpenAL handles, opaque outside openal_output.cpp.
    struct Native;

private:
    OpenAlOutput(std::unique_ptr<Native> native, Mode mode, int sampleRate);

    std::unique_ptr<Native> _native;
    Mode _mode;
    int _sampleRate;
};

} // namespace engine::detail
