// ViewPlayerInventory: binds a bank view to the persistent bank (the kitchen's
// row across the top) and keeps its ingredients to the biome of the recipe
// chosen in the recipe book, at most `_maxVisibleIngredients` of them. A
// recipe of no gameplay biome, or no book, shows every ingredient.
//
//   components:
//     ViewPlayerInventory: { _viewer: Bank, _maxVisibleIngredients: 4 }
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::kitchen {
class RecipeSelector;
}

namespace game::model {
class Recipe;
}

namespace game::ui {

class ResourceBankViewer;

class ViewPlayerInventory final : public engine::Component {
public:
    static void Describe(engine::Schema<ViewPlayerInventory>& schema);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SubscribeToRecipeSelector();
    void Unsubscribe();
    void OnRecipeChanged(const model::Recipe* recipe);

    engine::Ref<ResourceBankViewer> _viewer;
    std::int32_t _maxVisibleIngredients = 4;
    engine::Ref<kitchen::RecipeSelector> _recipeSelector;
};

} // namespace game::ui
