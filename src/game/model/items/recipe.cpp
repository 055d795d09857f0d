/*
 * Binds a recipe's authored keys to its members and gives bounds-checked access to its ingredient
 * entries.
 */
#include <engine/core/errors.h>
#include <game/model/items/recipe.h>

namespace game::model {

void Recipe::Describe(engine::Schema<Recipe>& schema) {
    DescribeDefinition(schema);
    schema.Field("recipeLevel", &Recipe::_recipeLevel);
    schema.Field("recipeName", &Recipe::_recipeName);
    schema.Field("value", &Recipe::_value);
    // This time and the two below may be 0 but not negative.
    schema.Field("cookingTime", &Recipe::_cookingTime).AtLeast(0.f);
    schema.Field("seasoningTime", &Recipe::_seasoningTime).AtLeast(0.f);
    schema.Field("sellingTime", &Recipe::_sellingTime).AtLeast(0.f);
    schema.Field("spice", &Recipe::_spice);
    schema.Field("ingredients", &Recipe::_ingredients);
}

const Recipe::Entry& Recipe::operator[](std::int32_t index) const {
    // Both ends are tested while the index is still signed; cast first, -1 would become a huge
    // position. With three entries, 0 to 2 pass.
    if (index < 0 || index >= Count()) throw engine::IndexOutOfRangeError();
    return _ingredients[static_cast<std::size_t>(index)];
}

} // namespace game::model
