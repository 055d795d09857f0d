// A running world whose sound goes to OpenAL Soft's loopback device, with the
// mix read back as samples: each frame of the clock mixes that frame's sound.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include <support/world_fixture.h>

#include <engine/audio/audio_clip.h>
#include <engine/audio/audio_system.h>

namespace audio_test {

class LoopbackTest : public testing_support::WorldTest {
protected:
    static constexpr int RATE = 48000;
    /// Mix frames in one frame of the clock.
    static constexpr int FRAME_SAMPLES = RATE / 60;

    LoopbackTest() { audio.Open({engine::AudioOutput::Kind::Loopback, {}, RATE}); }

    /// Runs frames of the clock that cover `seconds` and returns the left channel of their mix.
    std::vector<float> Listen(double seconds) { return ListenStereo(seconds).first; }

    std::pair<std::vector<float>, std::vector<float>> ListenStereo(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        std::vector<float> mix(static_cast<std::size_t>(FRAME_SAMPLES) * 2);
        std::pair<std::vector<float>, std::vector<float>> heard;
        for (int i = 0; i < frames; ++i) {
            Frame();
            audio.Render(mix);
            for (std::size_t s = 0; s < mix.size(); s += 2) {
                heard.first.push_back(mix[s]);
                heard.second.push_back(mix[s + 1]);
            }
        }
        return heard;
    }

    /// A mono sine of this frequency and peak.
    static engine::AudioClip Tone(double hertz, double seconds, double peak = 0.5) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * RATE));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(i) / RATE;
            samples[i] = static_cast<std::int16_t>(std::lround(peak * 32767.0 * std::sin(phase)));
        }
        return engine::AudioClip::FromSamples("tone", RATE, 1, std::move(samples));
    }

    /// A mono clip that holds one level: what is heard is the sum of the levels playing, each
    /// times its gain, which makes voices countable.
    static engine::AudioClip Level(double level, double seconds, std::string name = "level") {
        const auto sample = static_cast<std::int16_t>(std::lround(level * 32768.0));
        return engine::AudioClip::FromSamples(
            std::move(name), RATE, 1,
            std::vector<std::int16_t>(static_cast<std::size_t>(seconds * RATE), sample));
    }

    /// The level that the last few samples hold.
    static double Settled(const std::vector<float>& heard) {
        if (heard.empty()) return 0.0;
        return static_cast<double>(heard[heard.size() > 16 ? heard.size() - 16 : 0]);
    }

    static float Peak(std::span<const float> heard) {
        float peak = 0.f;
        for (const float sample : heard)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    /// Frequency from the first and last upward zero crossing, placed between samples.
    static double Frequency(std::span<const float> heard) {
        double first = -1.0;
        double last = -1.0;
        int crossings = 0;
        for (std::size_t i = 1; i < heard.size(); ++i) {
            if (heard[i - 1] < 0.f && heard[i] >= 0.f) {
                const double at = static_cast<double>(i - 1) +
                                  static_cast<double>(-heard[i - 1] / (heard[i] - heard[i - 1]));
                if (first < 0.0) first = at;
                last = at;
                ++crossings;
            }
        }
        return crossings < 2 ? 0.0 : (crossings - 1) * RATE / (last - first);
    }

    engine::AudioSystem& audio = engine::AudioSystem::Current();
};

} // namespace audio_test
