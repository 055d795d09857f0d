// Warm frames of the effects, each of which should report 0 allocations:
//   ParticleFrame/100   100 particle systems (looping ones emitting over time,
//                       one-shots replayed from their stop notice), stepped
//                       and drawn into a draw list;
//   TrailFrame/100      100 trails following moving objects, drawn;
//   AnimatorFrame/100   100 animators walking, idling and hopping on their
//                       parameters, with keyed properties and clip events.
#include <cmath>
#include <filesystem>
#include <vector>

#include "support/allocation_counter.h"

#include <engine/animation/animator.h>
#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/content/yaml_reader.h>
#include <engine/engine_types.h>
#include <engine/render/particles/particle_renderer.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/particles/trail_renderer.h>
#include <engine/scene/world.h>

namespace {

// Seconds of game time per tick. The warm-up loops count in these: 180 frames are 3 seconds, 240
// are 4.
constexpr double FRAME = 1.0 / 60.0;

/// Replays its one-shot particle system whenever it stops.
class Replayer final : public engine::Component {
public:
    // Keeps the system before subscribing, since Replay goes through _system. Called while the
    // object is still inactive, so the first stop is already caught.
    void Watch(engine::ParticleSystem& system) {
        _system = system;
        system.OnStopped.Add(this, &Replayer::Replay);
    }
    void Replay() { _system->Play(); }

private:
    engine::Ref<engine::ParticleSystem> _system;
};

/// What the walk clips' events call.
class Stepper final : public engine::Component {
public:
    // Gives Step the name by which content can call it; the component type itself is named in
    // Registry().
    static void Describe(engine::Schema<Stepper>& schema) { schema.Operation("Step", &Stepper::Step); }
    void Step() { ++steps; }
    int steps = 0;
};

// The engine's types plus Stepper. Author looks schemas up in it by C++ type, and the animator
// benchmark hands one to the content library.
engine::ContentRegistry Registry() {
    engine::ContentRegistry registry;
    engine::RegisterEngineTypes(registry);
    registry.AddComponent<Stepper>("Stepper");
    return registry;
}

/// Writes authored fields into a live component, as content would.
template <class T>
void Author(const engine::ContentRegistry& registry, T& target, std::string_view fields) {
    // Gathers what parsing and reading report, to be logged once the fields are applied. The text
    // must parse and T must be registered, as both results are used directly.
    engine::ContentErrors errors;
    const std::optional<engine::ContentNode> node = engine::ReadYaml(fields, "bench", errors);
    const engine::ContentType* type = registry.FindType(typeid(T));
    engine::ReadContext context(registry, nullptr, errors, std::make_shared<const std::string>("bench"));
    // Two steps: the schema first turns the parsed node into values, then writes those values into
    // the live component.
    type->schema->ApplyTo(type->schema->Read(*node, context), target, engine::ApplyContext());
    errors.Log();
}

// Climbs from the executable's own directory until a parent holds the fixtures, so the benchmark
// can be started from any working directory. A binary in /work/build/bench tries
// /work/build/bench, /work/build, then /work. The root itself is not tried; with no match the path
// is empty.
std::filesystem::path Fixtures() {
    for (auto at = std::filesystem::canonical("/proc/self/exe").parent_path(); at != at.root_path();
         at = at.parent_path()) {
        if (std::filesystem::is_directory(at / "bench/fixtures/animation"))
            return at / "bench/fixtures/animation";
    }
    return {};
}

// Switched off so that components can be added and their fields authored first; the caller
// switches the object on when it is complete.
engine::SceneObject& Inactive(const char* name) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.SetActive(false);
    return object;
}

void ParticleFrame(benchmark::State& state) {
    engine::World world;
    const engine::ContentRegistry registry = Registry();
    std::vector<const engine::ParticleRenderer*> renderers;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& object = Inactive("Particles");
        // Rows of ten, one unit apart: system 37 stands at (7, 3).
        object.Transform().SetPosition({static_cast<float>(i % 10), static_cast<float>(i / 10), 0.f});
        auto& system = object.AddComponent<engine::ParticleSystem>();
        // Even systems emit steadily: 60 a second is one particle a frame, each living at most 1
        // second, so about 60 at the most are alive in each.
        if (i % 2 == 0) {
            Author(registry, system,
                   "{ rateOverTime: 60, startLifetime: [0.5, 1], startSpeed: [1, 2], startSize: [0.1, 0.3], "
                   "damping: 1, startColor: { min: '#ffcc00', max: '#ff3300' }, "
                   "colorOverLifetime: [{ time: 0, color: '#ffffff' }, { time: 1, color: '#ffffff00' }], "
                   "sizeOverLifetime: [{ time: 0, value: 1 }, { time: 1, value: 0.2 }] }");
        } else {
            // Odd systems fire one burst of 20 whose particles live 0.4 seconds, longer than the
            // 0.3 second duration, and depend on the Replayer to start again.
            Author(registry, system,
                   "{ looping: false, duration: 0.3, rateOverTime: 0, bursts: [{ count: 20 }], "
                   "startLifetime: 0.4, startSpeed: 3, simulationSpace: World }");
            object.AddComponent<Replayer>().Watch(system);
        }
        renderers.push_back(&object.AddComponent<engine::ParticleRenderer>());
        object.SetActive(true);
    }
    engine::DrawList list;
    auto frame = [&] {
        // The tick comes first so that the renderers submit this frame's particles; clearing keeps
        // the list to one frame's items.
        world.Tick(FRAME);
        list.Clear();
        for (const engine::ParticleRenderer* renderer : renderers)
            renderer->Submit(list);
    };
    for (int i = 0; i < 180; ++i) // warm: every system at its fullest, every one-shot replayed
        frame();
    {
        // Opened after the warm-up, and closed with its block, so that setting up and growing the
        // lists stay out of the count.
        bench_support::AllocationScope allocations(state);
        for (auto _ : state) {
            frame();
        }
    }
    // An item is one system for one frame: 1,000 iterations over 100 systems report 100,000.
    state.SetItemsProcessed(state.iterations() * count);
    benchmark::DoNotOptimize(list.ItemCount());
}
BENCHMARK(ParticleFrame)->Arg(100);

void TrailFrame(benchmark::State& state) {
    engine::World world;
    const engine::ContentRegistry registry = Registry();
    std::vector<engine::TrailRenderer*> trails;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& object = Inactive("Trail");
        auto& trail = object.AddComponent<engine::TrailRenderer>();
        // Each trail tapers to nothing and fades out over 0.4 seconds, which is 24 frames.
        Author(registry, trail,
               "{ time: 0.4, width: 0.2, minVertexDistance: 0.05, "
               "widthCurve: [{ time: 0, value: 1 }, { time: 1, value: 0 }], "
               "colorGradient: [{ time: 0, color: '#ffffff' }, { time: 1, color: '#ffffff00' }] }");
        object.SetActive(true);
        trails.push_back(&trail);
    }
    engine::DrawList list;
    double time = 0.0;
    auto frame = [&] {
        time += FRAME;
        for (std::size_t i = 0; i < trails.size(); ++i) {
            // Each trail runs round a circle of radius 2 at 3 radians a second, one radian ahead
            // of the trail before it. That is 6 units a second or 0.1 a frame, twice
            // minVertexDistance, so the distance limit does not hold back new points.
            const auto angle = static_cast<float>(time * 3.0) + static_cast<float>(i);
            trails[i]->Transform().SetPosition({std::cos(angle) * 2.f, std::sin(angle) * 2.f, 0.f});
        }
        // Ticked after the objects have moved, so the trails see this frame's positions.
        world.Tick(FRAME);
        list.Clear();
        for (const engine::TrailRenderer* trail : trails)
            trail->Submit(list);
    };
    // 2 seconds, five times a trail's 0.4 second lifetime, so the trails reach full length before
    // counting starts.
    for (int i = 0; i < 120; ++i)
        frame();
    {
        bench_support::AllocationScope allocations(state);
        for (auto _ : state) {
            frame();
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    benchmark::DoNotOptimize(list.ItemCount());
}
BENCHMARK(TrailFrame)->Arg(100);

void AnimatorFrame(benchmark::State& state) {
    engine::World world;
    // The library must be installed and the fixtures loaded before a template can be found. It
    // takes a registry that knows Stepper, which the last line reads from a walker.
    engine::ContentLibrary& content = engine::ContentLibrary::Install(world, Registry());
    content.Load(Fixtures()).Log();
    std::vector<engine::Animator*> animators;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        animators.push_back(
            engine::Instantiate(*content.FindTemplate("walker")).GetComponent<engine::Animator>());
    // Hashed once here, so that the frames pass numbers and do not hash the names again.
    const std::int32_t speed = engine::Animator::StringToHash("Speed");
    const std::int32_t hop = engine::Animator::StringToHash("Hop");
    std::uint64_t frames = 0;
    auto frame = [&] {
        ++frames;
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // Each walks a while, stands a while, and hops now and then.
            const std::uint64_t phase = (frames + i * 7) % 120;
            // Every animator repeats a cycle of 120 frames, 7 frames ahead of the one before, so
            // they do not all change state together. At frame 100, animator 3 has phase 121 % 120
            // = 1 and walks; animator 0 has phase 100 and stands.
            animators[i]->SetFloat(speed, phase < 60 ? 1.5f : 0.f);
            // Phase 90 lies in the standing half and comes up once per cycle, so the trigger is
            // set once every 2 seconds. The 240 warm frames hold two such cycles.
            if (phase == 90) animators[i]->SetTrigger(hop);
        }
        world.Tick(FRAME);
    };
    for (int i = 0; i < 240; ++i) // warm: every state entered and bound
        frame();
    {
        bench_support::AllocationScope allocations(state);
        for (auto _ : state) {
            frame();
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    // Reads the count kept by the clips' events, so that their effect is used.
    benchmark::DoNotOptimize(animators.front()->Object().GetComponent<Stepper>()->steps);
}
BENCHMARK(AnimatorFrame)->Arg(100);

} // namespace
