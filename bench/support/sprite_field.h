// What the drawing benchmarks share: a 1280x720 offscreen surface to draw into,
// a camera over it, the soft 32-pixel disc every sprite of theirs shows, and
// the processor time of all the process's threads (the software rasteriser's
// included), which a busy machine disturbs far less than the time on the clock.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <engine/platform/display.h>
#include <engine/render/camera.h>
#include <engine/render/sprite.h>

namespace bench_support {

inline constexpr int FIELD_WIDTH = 1280;
inline constexpr int FIELD_HEIGHT = 720;
inline constexpr int SPRITE_PIXELS = 32;

/// An offscreen display of FIELD_WIDTH x FIELD_HEIGHT.
std::unique_ptr<engine::Display> OpenOffscreenDisplay();

/// A soft disc of SPRITE_PIXELS square, in RGBA, so that blending does real work.
std::vector<std::uint8_t> DiscPixels();

/// The disc as a sprite of one world unit, on a texture of its own.
engine::Sprite DiscSprite();

/// A camera in the current world that shows the field at one sprite a world unit.
engine::Camera& AddFieldCamera();

/// Measures the processor time of every thread of the process over a benchmark's timed loop
/// and reports it per iteration, in milliseconds, as the counter `cpu_all_threads_ms`.
class ProcessCpuScope {
public:
    explicit ProcessCpuScope(benchmark::State& state)
        : _state(state)
        , _start(Milliseconds()) {}
    ProcessCpuScope(const ProcessCpuScope&) = delete;
    ProcessCpuScope& operator=(const ProcessCpuScope&) = delete;
    ~ProcessCpuScope() {
        _state.counters["cpu_all_threads_ms"] =
            benchmark::Counter(Milliseconds() - _start, benchmark::Counter::kAvgIterations);
    }

private:
    static double Milliseconds() noexcept {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
    }

    benchmark::State& _state;
    double _start;
};

} // namespace bench_support
