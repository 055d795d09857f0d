// PoolGetRelease: taking an element from a warm pool and giving it back.
#include <filesystem>

#include "support/allocation_counter.h"

#include <engine/content/content_library.h>
#include <engine/content/schema.h>
#include <engine/scene/world.h>
#include <foundation/pooling/multi_pool.h>

namespace {

// The pooled element. It stores its own pool handle, and its active state is that of its scene
// object, so there is no second flag to keep in step.
class PooledThing final : public engine::Component {
public:
    // Empty because no field of it is set from content.
    static void Describe(engine::Schema<PooledThing>&) {}
    foundation::PoolHandle<PooledThing>& Pool() { return _pool; }
    bool IsActive() const { return Object().ActiveSelf(); }
    void SetIsActive(bool active) { Object().SetActive(active); }

private:
    foundation::PoolHandle<PooledThing> _pool;
};

// A concrete, named pool type that can be added to a scene object as a component.
class ThingPool final : public foundation::MultiPool<PooledThing> {};

// Searches upwards from the executable's directory, stopping short of the root; the path is empty
// if no parent has the fixtures.
std::filesystem::path Fixtures() {
    for (auto at = std::filesystem::canonical("/proc/self/exe").parent_path(); at != at.root_path();
         at = at.parent_path()) {
        if (std::filesystem::is_directory(at / "bench/fixtures")) return at / "bench/fixtures";
    }
    return {};
}

void PoolGetRelease(benchmark::State& state) {
    engine::World world;
    engine::ContentRegistry registry;
    registry.AddComponent<PooledThing>("PooledThing");
    engine::ContentLibrary& content = engine::ContentLibrary::Install(world, std::move(registry));
    content.Load(Fixtures());
    ThingPool& pool = engine::SceneObject::Create("Pool").AddComponent<ThingPool>();
    // Looked up once by template, so the timed loop measures taking and releasing without this
    // lookup.
    const auto handle = pool[engine::TemplateRef<PooledThing>(*content.FindTemplate("thing"))];
    std::vector<PooledThing*> taken;
    // All 16 are taken before any is given back, so one element cannot serve two requests. The
    // timed loop holds one at a time, well within that stock.
    for (int i = 0; i < 16; ++i)
        taken.push_back(&handle.Get());
    for (PooledThing* thing : taken)
        foundation::PoolableExtensions::Release(*thing);

    bench_support::AllocationScope allocations(state);
    for (auto _ : state) {
        PooledThing& thing = handle.Get(engine::Vector3(1.f, 2.f, 0.f));
        foundation::PoolableExtensions::Release(thing);
    }
}
BENCHMARK(PoolGetRelease);

} // namespace
