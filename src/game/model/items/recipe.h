// Recipe: authored content that the pot cooks into dishes. Its ingredient
// entries are read in authored order; one ingredient may stand in several
// entries, and its requirement is then the sum of their counts.
//
//   type: Recipe
//   fields:
//     id: 5b0c...
//     recipeLevel: 2          # unlocked once the save's latest unlocked recipe index reaches 1
//     recipeName: Recipes/Stew
//     value: 12               # sale value of a plain dish
//     cookingTime: 1.5        # seconds, as are seasoningTime and sellingTime
//     spice: resources/pepper # none: its dishes cannot be seasoned
//     ingredients: [{ obj: resources/goo, stacks: 2 }, { obj: resources/bone, stacks: 1 }]
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <engine/core/ref.h>
#include <engine/text/localized_string.h>
#include <game/model/inventory/stacked_object.h>
#include <game/model/items/resource.h>

namespace game::model {

class Recipe final : public ContentDefinition {
public:
    using Entry = StackedObject<engine::Ref<const Resource>>; // ResourceStack

    static void Describe(engine::Schema<Recipe>& schema);

    ContentKind Kind() const noexcept override { return ContentKind::Recipe; }

    std::int32_t RecipeLevel() const noexcept { return _recipeLevel; }
    const engine::LocalizedString& RecipeName() const noexcept { return _recipeName; }
    std::uint64_t Value() const noexcept { return _value; }
    float CookingTime() const noexcept { return _cookingTime; }
    float SeasoningTime() const noexcept { return _seasoningTime; }
    float SellingTime() const noexcept { return _sellingTime; }
    /// The spice that seasons this recipe's dishes, or nullptr.
    const Resource* Spice() const noexcept { return _spice.TryGet(); }

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(_ingredients.size()); }
    /// Raises engine::IndexOutOfRangeError outside 0 .. Count() - 1.
    const Entry& operator[](std::int32_t index) const;
    std::span<const Entry> Entries() const noexcept { return _ingredients; }
    auto begin() const noexcept { return _ingredients.begin(); }
    auto end() const noexcept { return _ingredients.end(); }

private:
    std::int32_t _recipeLevel = 1;
    engine::LocalizedString _recipeName;
    std::uint64_t _value = 5;
    float _cookingTime = 1.f;
    float _seasoningTime = 1.f;
    float _sellingTime = 1.f;
    engine::Ref<const Resource> _spice;
    std::vector<Entry> _ingredients;
};

} // namespace game::model
