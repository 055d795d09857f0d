// ComponentLookup: finding a component by type on an object of eight, warm, against asking the
// language's type information of every component (what a lookup would cost without the
// engine's table of types). The interface asked for is on none of them, so every lookup
// looks at all eight.
#include "support/allocation_counter.h"

#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>

namespace {

class Sized {
public:
    virtual ~Sized() = default;
    virtual int Size() const = 0;
};

class Unrelated {
public:
    virtual ~Unrelated() = default;
};

template <int N>
class Part final : public engine::Component, public Sized {
public:
    int Size() const override { return N; }
};

engine::SceneObject& MakeObject() {
    engine::SceneObject& object = engine::SceneObject::Create("Parts");
    object.AddComponent<Part<0>>();
    object.AddComponent<Part<1>>();
    object.AddComponent<Part<2>>();
    object.AddComponent<Part<3>>();
    object.AddComponent<Part<4>>();
    object.AddComponent<Part<5>>();
    object.AddComponent<Part<6>>();
    object.AddComponent<Part<7>>();
    return object;
}

void ComponentLookup(benchmark::State& state) {
    engine::World world;
    engine::SceneObject& object = MakeObject();
    benchmark::DoNotOptimize(object.GetComponent<Unrelated>()); // warm
    bench_support::AllocationScope allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(object.GetComponent<Part<7>>());
        benchmark::DoNotOptimize(object.GetComponent<Unrelated>());
    }
}
BENCHMARK(ComponentLookup);

void ComponentLookupByDynamicCast(benchmark::State& state) {
    engine::World world;
    engine::SceneObject& object = MakeObject();
    const auto find = [&]<class T>() -> T* {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            if (auto* match = dynamic_cast<T*>(&object.ComponentAt(i))) return match;
        }
        return nullptr;
    };
    bench_support::AllocationScope allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(find.operator()<Part<7>>());
        benchmark::DoNotOptimize(find.operator()<Unrelated>());
    }
}
BENCHMARK(ComponentLookupByDynamicCast);

} // namespace
