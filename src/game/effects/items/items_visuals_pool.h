// ItemsVisualsPool: the scene's one pool of item visuals. Every resource and
// dish shown in the kitchen is an instance of its one template, `_dishPrefab`,
// whose pool is made first (position 0) when the pool is created. The pool
// created last is the Instance, without a duplicate test.
//
//   Item& visual = DishesVisualsPoolExtensions::Get(*ItemsVisualsPool::Instance());
//   ItemExtensions::Init(visual, dish, layer, order);
//   ...
//   visual.Release();   // or foundation::PoolableExtensions::Release
#pragma once

#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <foundation/pooling/multi_pool.h>
#include <game/effects/items/item.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::effects {

class ItemsVisualsPool final : public foundation::MultiPool<Item> {
public:
    static void Describe(engine::Schema<ItemsVisualsPool>& schema);

    /// None before any pool exists and after the latest one is gone.
    static ItemsVisualsPool* Instance() noexcept { return s_instance.Get().TryGet(); }

protected:
    void OnCreate() override;

private:
    engine::TemplateRef<Item> _dishPrefab;
    inline static engine::Static<engine::Ref<ItemsVisualsPool>> s_instance;
};

namespace DishesVisualsPoolExtensions {
/// A visual of the pool's first template at the world origin, unrotated; the caller sets the icon
/// and places it.
Item& Get(ItemsVisualsPool& pool);
} // namespace DishesVisualsPoolExtensions

} // namespace game::effects
