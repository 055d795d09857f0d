#include <engine/content/schema.h>
#include <game/effects/items/items_visuals_pool.h>

namespace game::effects {

void ItemsVisualsPool::Describe(engine::Schema<ItemsVisualsPool>& schema) {
    schema.Field("_dishPrefab", &ItemsVisualsPool::_dishPrefab).Required();
}

void ItemsVisualsPool::OnCreate() {
    MultiPool::OnCreate();
    s_instance = engine::Ref<ItemsVisualsPool>(this);
    // The template's pool is made now, so that it is the first one.
    if (_dishPrefab) (*this)[_dishPrefab];
}

namespace DishesVisualsPoolExtensions {
Item& Get(ItemsVisualsPool& pool) {
    return pool.At(0).Get();
}
} // namespace DishesVisualsPoolExtensions

} // namespace game::effects
