// EventRaise: raising an event with a handful of member listeners, warm.
#include "support/allocation_counter.h"

#include <engine/core/event.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>

namespace {

// Adds up the values it is sent, so that a raise has an effect the benchmark can read at the end.
class Listener final : public engine::Component {
public:
    void OnValue(int value) { total += value; }
    long total = 0;
};

void EventRaise(benchmark::State& state) {
    engine::World world;
    engine::Event<int> event;
    engine::SceneObject& object = engine::SceneObject::Create("Listeners");
    // Eight listeners on one object: one raise makes eight member calls, and that is what an
    // iteration times.
    for (int i = 0; i < 8; ++i)
        event.Add(&object.AddComponent<Listener>(), &Listener::OnValue);
    event.Raise(1); // warm
    bench_support::AllocationScope allocations(state);
    for (auto _ : state) {
        event.Raise(1);
    }
    benchmark::DoNotOptimize(object.GetComponent<Listener>()->total);
}
BENCHMARK(EventRaise);

} // namespace
