// TaskResume: a warm coroutine that waits for the next frame and a zero delay in
// turn, resumed by the frame loop. TaskStartAndFinish: a coroutine started and
// finished each frame, its frame taken from the pool.
#include "support/allocation_counter.h"

#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>
#include <engine/tasks/task.h>
#include <engine/tasks/waits.h>

namespace {

constexpr double FRAME = 1.0 / 60.0;

class Looper final : public engine::Component {
public:
    engine::Task<> Loop() {
        for (;;) {
            co_await engine::NextFrame();
            ++resumes;
            co_await engine::Delay(0.f);
            ++resumes;
        }
    }

    engine::Task<> Once() {
        co_await engine::NextFrame();
        ++resumes;
    }

    long resumes = 0;
};

void TaskResume(benchmark::State& state) {
    engine::World world;
    Looper& looper = engine::SceneObject::Create("Looper").AddComponent<Looper>();
    looper.Loop().Forget();
    for (int i = 0; i < 4; ++i)
        world.Tick(FRAME); // warm
    bench_support::AllocationScope allocations(state);
    for (auto _ : state) {
        world.Tick(FRAME);
    }
    benchmark::DoNotOptimize(looper.resumes);
}
BENCHMARK(TaskResume);

void TaskStartAndFinish(benchmark::State& state) {
    engine::World world;
    Looper& looper = engine::SceneObject::Create("Looper").AddComponent<Looper>();
    for (int i = 0; i < 4; ++i) {
        looper.Once().Forget();
        world.Tick(FRAME); // warm
    }
    bench_support::AllocationScope allocations(state);
    for (auto _ : state) {
        looper.Once().Forget();
        world.Tick(FRAME);
    }
    benchmark::DoNotOptimize(looper.resumes);
}
BENCHMARK(TaskStartAndFinish);

} // namespace
