// KitchenManager: the recipes in the order they unlock. Position 0 is unlocked
// from the start; the save's `latestUnlockedRecipeIndex` names the last
// unlocked position. Always active, also during a run (a room's recipe reward
// can unlock before the kitchen has ever shown).
//
//   components:
//     KitchenManager: { _recipes: [recipes/tomato_soup, recipes/mushroom_stew, ...] }
#pragma once

#include <span>
#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {
class Recipe;
}

namespace game::kitchen {

class KitchenManager final : public engine::SceneSingleton<KitchenManager> {
public:
    static void Describe(engine::Schema<KitchenManager>& schema);

    /// In unlock order.
    std::span<const engine::Ref<const model::Recipe>> Recipes() const noexcept { return _recipes; }

    /// Unlocks the next recipe: raises the save's index, marks the book and saves at once. False (and none)
    /// when everything is unlocked, the list is empty or no save handler exists.
    bool TryUnlockNextRecipe(const model::Recipe*& unlockedRecipe);

private:
    std::vector<engine::Ref<const model::Recipe>> _recipes;
};

} // namespace game::kitchen
