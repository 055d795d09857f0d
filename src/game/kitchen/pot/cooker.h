// Cooker: the cooking pot. Whenever its store holds every ingredient of the
// current recipe it cooks one plain dish, taking the recipe's cooking time
// divided by `cooking.potCookingRateMultiplier` in real seconds (so it cooks
// while the game is paused), and consumes the ingredients only at the end. A
// finished dish flies onto the output tower and joins Output once it has
// landed, in cooking order. The cook loop keeps running while the kitchen is
// hidden during a run: dishes then appear on the tower without flights. The
// player feeds it through CookerInteractionBinder and takes dishes out through
// its own zone; the book chooses its recipe. Nothing of the pot is saved.
#pragma once

#include <cstdint>
#include <deque>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <game/model/inventory/inventory.h>
#include <game/model/items/dish.h>
#include <game/model/items/item_union.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::effects {
class Item;
}

namespace game::model {
class Recipe;
class Resource;
} // namespace game::model

namespace game::kitchen {

class Cooker final : public engine::Component {
public:
    enum class CookingStopTrigger : std::int32_t {
        OnRecipePanelOpen = 0,         ///< Opening the book stops the running cook loop.
        OnDifferentRecipeSelected = 1, ///< Only a new recipe request stops it.
    };

    static void Describe(engine::Schema<Cooker>& schema);

    model::Inventory<model::ItemUnion>& Input() noexcept { return _input; }
    /// Landed dishes waiting to be taken, oldest first.
    const std::deque<model::Dish>& Output() const noexcept { return _output; }
    bool IsCooking() const noexcept { return _isCooking; }
    const model::Recipe* CurrentRecipe() const noexcept;

    /// A recipe request; fire and forget. Of requests close together only the last starts a loop.
    void SetRecipe(const model::Recipe* recipe, engine::CancellationToken token = {});
    /// The book opens.
    void OnStartRecipeSelection();
    bool ConsumePendingRecipeBookAutoCenter();

    bool TryAddIngredientToPot(const model::Resource& ingredient, std::uint64_t amount,
                               engine::Vector2 startPosition);
    bool TryAddIngredientToPot(const model::Resource& ingredient, engine::Vector2 startPosition) {
        return TryAddIngredientToPot(ingredient, 1, startPosition);
    }
    bool CanAddIngredientToPot(const model::Resource& ingredient) const;
    bool CanDepositInventoryToPot(const model::Inventory<model::ItemUnion>& inventory) const;
    bool CanCook(const model::Recipe& recipe) const;
    /// The recipe's cooking time over `cooking.potCookingRateMultiplier`, unclamped.
    static float GetCookingTime(const model::Recipe& recipe);
    /// Takes the oldest landed dish with the bottom sprite of the tower (none when the tower is empty).
    bool TryDequeue(model::Dish& dish, engine::Ref<effects::Item>& visuals);

    engine::Event<const model::Resource&> IngredientAdded;
    engine::Event<> StartedCooking;
    engine::Event<> DishCooked;
    engine::Event<const model::Recipe*> RecipeChanged;

    // The owner adds the rest of the pot.

private:
    model::Inventory<model::ItemUnion> _input;
    std::deque<model::Dish> _output;
    bool _isCooking = false;
};

namespace CookerExtensions {
/// The current recipe's summed need of the ingredient against the pot's store; false without a recipe.
bool HasEnoughOfIngredient(const Cooker& cooker, const model::Resource& ingredient,
                           std::uint64_t& neededStacks);
} // namespace CookerExtensions

} // namespace game::kitchen
