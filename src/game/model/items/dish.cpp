/*
 * Builds a dish's text; without a recipe the name part is empty and the tier suffix remains.
 */
#include <game/model/items/dish.h>

namespace game::model {

std::string Dish::ToString() const {
    const Recipe* cooked = GetRecipe();
    return (cooked ? cooked->Name() : std::string()) + " - Tier " + std::to_string(tier);
}

} // namespace game::model
