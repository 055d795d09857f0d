#include <vector>

#include <engine/core/ref.h>
#include <engine/platform/platform_description.h>
#include <engine/render/bloom.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>
#include <game/ui/screen/mobile_bloom_quality.h>

namespace game::ui {

namespace {

// The engine tells of no scene load, so this watches for one: a loaded scene's first root is an
// object no earlier scene had (identities are never reused).
class SceneLoadWatch final : public engine::WorldSystem {
public:
    explicit SceneLoadWatch(engine::World& world)
        : _world(world) {}

    void RunPhase(engine::FramePhase phase) override {
        if (phase != engine::FramePhase::FrameStart) return;
        const engine::Scene& scene = _world.Scenes().ActiveScene();
        if (scene.RootCount() == 0) return;
        engine::SceneObject& first = scene.Root(0);
        if (_seenRoot.TryGet() == &first) return;
        _seenRoot = &first;
        MobileBloomQuality::OnSceneLoaded(scene);
    }

private:
    engine::World& _world;
    engine::Ref<engine::SceneObject> _seenRoot;
};

} // namespace

void MobileBloomQuality::Register(engine::World& world) {
    if (!engine::Platform::IsMobile()) return;
    if (world.FindSystem<SceneLoadWatch>()) return;
    world.AddSystem<SceneLoadWatch>(world);
}

void MobileBloomQuality::OnSceneLoaded(const engine::Scene& scene) {
    std::vector<engine::Bloom*> blooms;
    scene.FindComponents(blooms, engine::Include::Inactive);
    for (engine::Bloom* bloom : blooms)
        bloom->SetHighQualityFiltering(false);
}

} // namespace game::ui
