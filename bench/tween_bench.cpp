// TweenStep: a frame of many running tweens, warm. TweenStart: starting tweens
// on a warm runner and letting them finish. Both should report 0 allocations.
#include <vector>

#include "support/allocation_counter.h"

#include <engine/core/ref.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>
#include <engine/tween/tween_builder.h>

namespace {

class Glow final : public engine::Component {
public:
    void SetIntensity(float value) { intensity = value; }
    float intensity = 0.f;
    engine::Color tint;
};

constexpr double FRAME = 1.0 / 60.0;

void TweenStep(benchmark::State& state) {
    engine::World world;
    engine::SceneObject& root = engine::SceneObject::Create("Glows");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Glow& glow = engine::SceneObject::Create("Glow", &root).AddComponent<Glow>();
        const engine::Ref<Glow> ref(glow);
        engine::Tween(0.f, 1.f, 0.5f + 0.001f * static_cast<float>(i))
            .Ease(engine::Ease::InOutSine)
            .Loops(engine::INFINITE_LOOPS, engine::LoopType::PingPong)
            .Bind(ref, &Glow::SetIntensity);
        engine::Tween(engine::Color::Black(), engine::Color::White(), 0.75f)
            .Ease(engine::Ease::OutElastic)
            .Loops(engine::INFINITE_LOOPS)
            .Bind(ref, &Glow::tint);
    }
    for (int i = 0; i < 3; ++i) // warm, through the first physics step
        world.Tick(FRAME);
    {
        bench_support::AllocationScope allocations(state);
        for (auto _ : state) {
            world.Tick(FRAME);
        }
    }
    // Outside the counted scope: adding a counter allocates.
    state.SetItemsProcessed(state.iterations() * count * 2);
    benchmark::DoNotOptimize(root.Child(0).GetComponent<Glow>()->intensity);
}
BENCHMARK(TweenStep)->Arg(1000);

void TweenStart(benchmark::State& state) {
    engine::World world;
    Glow& glow = engine::SceneObject::Create("Glow").AddComponent<Glow>();
    const engine::Ref<Glow> ref(glow);
    auto startSome = [&] {
        for (int i = 0; i < 64; ++i)
            engine::Tween(0.f, 1.f, 0.f).Ease(engine::Ease::OutQuad).Bind(ref, &Glow::SetIntensity);
        world.Tick(FRAME); // they complete and their records go back to the pool
    };
    for (int i = 0; i < 3; ++i) // warm, through the first physics step
        startSome();
    {
        bench_support::AllocationScope allocations(state);
        for (auto _ : state) {
            startSome();
        }
    }
    state.SetItemsProcessed(state.iterations() * 64);
    benchmark::DoNotOptimize(glow.intensity);
}
BENCHMARK(TweenStart);

} // namespace
