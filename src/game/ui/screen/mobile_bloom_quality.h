// MobileBloomQuality: on phones and tablets the bloom's high-quality filtering
// is too dear, so it is switched off on every bloom of each scene as that
// scene is loaded (inactive ones too). It is registered once at start-up;
// registering again, or on a desktop, does nothing.
#pragma once

namespace engine {
class Scene;
class World;
} // namespace engine

namespace game::ui {

class MobileBloomQuality {
public:
    static void Register(engine::World& world);
    static void OnSceneLoaded(const engine::Scene& scene);
};

} // namespace game::ui
