// ProjectileSpawner: the scene's one pool of projectiles, one inactive set per
// projectile template. Weapons resolve their template's handle once and draw
// from it; its transform is also the parent of knives in flight and of
// released knives. The pool created last is the Instance.
//
//   objects:
//     Projectiles:
//       components:
//         ProjectileSpawner: {}
#pragma once

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <foundation/pooling/multi_pool.h>
#include <game/combat/weapons/projectile.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class ProjectileSpawner final : public foundation::MultiPool<Projectile> {
public:
    static void Describe(engine::Schema<ProjectileSpawner>& /*schema*/) {}

    static ProjectileSpawner* Instance() noexcept { return s_instance.Get().TryGet(); }

protected:
    void OnCreate() override {
        MultiPool::OnCreate();
        s_instance = engine::Ref<ProjectileSpawner>(this);
    }

private:
    inline static engine::Static<engine::Ref<ProjectileSpawner>> s_instance;
};

} // namespace game::combat
