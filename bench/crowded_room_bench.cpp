// The real game at its busiest, on its own content (support/crowded_room.h): the fungus deep's
// fourth room with every skill bought, all five weapons firing by themselves, its snatchers and
// spore bursts, the pickups of the room's first kills and damage numbers floating, held at a number
// of monsters (the argument) that no hit kills. The counters tell how many of each are live at the
// end.
//   CrowdedRoom/simulate/120  one frame with drawing off, up to and including the draw lists (what
//                             the renderers and the interface hand the GPU). Against
//                             BareBox2D/1000 (physics_bench.cpp): at most 3 times its time; p99_ms,
//                             the 99th percentile of the frame times, at most 4 ms; 0 allocations.
//   CrowdedRoom/simulate/480  four times the monsters, and so the knives thrown at them: at most
//                             5 times /120.
//   CrowdedRoom/render/120    the same frame drawn at 1280x720 into an offscreen surface with its
//                             lights, bloom, outlines and head-up display, finished on the GPU
//                             (glFinish) as render_bench.cpp draws: at most 1.7 times
//                             RawSprites/5000. Its cpu_all_threads_ms, against RawSprites',
//                             tells the same on a busy machine.
#include <algorithm>
#include <chrono>
#include <vector>

#include "support/allocation_counter.h"
#include "support/crowded_room.h"
#include "support/sprite_field.h"
#include <GLES3/gl3.h>

namespace {

/// Frame times kept for the percentile; frames beyond are timed but not kept.
constexpr std::size_t KEPT_FRAMES = 1 << 16;

/// Times each frame, for the 99th percentile of the run.
class FrameTimes {
public:
    FrameTimes() { _milliseconds.reserve(KEPT_FRAMES); }

    template <class Frame>
    void Time(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (_milliseconds.size() < _milliseconds.capacity()) _milliseconds.push_back(took.count());
    }

    double Percentile99() {
        if (_milliseconds.empty()) return 0.0;
        const auto at =
            _milliseconds.begin() + static_cast<std::ptrdiff_t>((_milliseconds.size() - 1) * 99 / 100);
        std::nth_element(_milliseconds.begin(), at, _milliseconds.end());
        return *at;
    }

private:
    std::vector<double> _milliseconds;
};

void Report(benchmark::State& state, const bench_support::CrowdedRoom& room, FrameTimes& times) {
    if (!room.InCrowdedRoom()) state.SkipWithError("the run left the crowded room");
    const bench_support::CrowdCensus census = room.Census();
    state.counters["enemies"] = static_cast<double>(census.enemies);
    state.counters["knives"] = static_cast<double>(census.knives);
    state.counters["projectiles"] = static_cast<double>(census.projectiles);
    state.counters["hazards"] = static_cast<double>(census.hazards);
    state.counters["pickups"] = static_cast<double>(census.pickups);
    state.counters["numbers"] = static_cast<double>(census.damageNumbers);
    state.counters["drawItems"] = static_cast<double>(census.drawItems);
    state.counters["p99_ms"] = times.Percentile99();
}

void Simulate(benchmark::State& state) {
    bench_support::CrowdedRoom room(static_cast<int>(state.range(0)), /*drawing*/ false);
    FrameTimes times;
    auto frame = [&] {
        room.Frame();
        room.DrawLists();
    };
    for (int i = 0; i < 120; ++i) // warm: the draw lists at their fullest
        frame();
    {
        bench_support::AllocationScope allocations(state);
        for (auto _ : state)
            times.Time(frame);
    }
    Report(state, room, times);
}

void Render(benchmark::State& state) {
    bench_support::CrowdedRoom room(static_cast<int>(state.range(0)), /*drawing*/ true);
    FrameTimes times;
    auto frame = [&] {
        room.Frame();
        glFinish();
    };
    for (int i = 0; i < 120; ++i)
        frame();
    {
        bench_support::AllocationScope allocations(state);
        bench_support::ProcessCpuScope cpu(state);
        for (auto _ : state)
            times.Time(frame);
    }
    room.DrawLists();
    Report(state, room, times);
}

// Each run boots the game, so each runs once, for a fixed number of frames (10 and 2 game seconds).
BENCHMARK(Simulate)
    ->Name("CrowdedRoom/simulate")
    ->Arg(120)
    ->Arg(480)
    ->Iterations(600)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Render)
    ->Name("CrowdedRoom/render")
    ->Arg(120)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
